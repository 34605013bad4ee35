// SPDX-License-Identifier: MIT
#pragma once

// The game's one window, in Qt's widgets: one widget for each row of the element table, the
// elements the player pressed, released over and clicked forwarded to the game's presenter, and
// what the presenter hands back shown in the widgets.

#include <QWidget>
#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "ElementTable.h"
#include "Game.h"
#include "GamePresenter.h"
#include "GameView.h"
#include "TickSchedule.h"

class QLabel;
class QTimer;

namespace tornela {

class MoveLogModel;
class MoveLogView;

class TornelaWindow : public QWidget, private GameView {
    Q_OBJECT

public:
    /// Shows a modal message with one OK button and returns when the player has closed it.
    using MessagePresenter = std::function<void(const QString& caption, const QString& text)>;

    /// Makes every element and starts the clock, read from `time`; the window shows itself once
    /// the first task box is closed.
    explicit TornelaWindow(TimeSource time = SteadyTime(), QWidget* parent = nullptr);

    /// Reads the ring set and starts the first game; the game reads pr.ini from its working
    /// directory. Throws RingSetFileError.
    void Load(const std::filesystem::path& ringSetFile = "pr.ini");

    /// Lets tests watch the messages instead of answering real message boxes: each is closed when
    /// `presenter` returns.
    void SetMessagePresenter(MessagePresenter presenter);

    [[nodiscard]] const Game& CurrentGame() const { return presenter_.CurrentGame(); }

public slots:
    /// The clock's timer came.
    void TimerFired();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void SetBackground(ElementId element, ColorValue colour) override;
    void SetShown(ElementId element, bool shown) override;
    void Place(std::span<const Placement> moved) override;
    void ClearLog() override;
    void AddLogEntry(std::string_view entry) override;
    void ShowClock(std::string_view text) override;
    BoxState ShowMessage(std::string_view boxCaption, std::string_view text) override;
    void ShowWindow() override;
    void Close() override;

    [[nodiscard]] QWidget* CreateElement(const Element& row, const QPixmap& pegPicture);
    [[nodiscard]] QWidget* CreatePicture(const Element& row, const QPixmap& pegPicture);
    [[nodiscard]] QWidget* CreateLabel(const Element& row);
    [[nodiscard]] QWidget* CreateList(const Element& row);
    [[nodiscard]] QWidget* CreateButton(const Element& row);

    /// Tells the presenter of the presses, releases and clicks on `widget`, the element `id`.
    void ForwardInput(QWidget* widget, ElementId id);
    /// Finds the element under a release, whichever element was pressed.
    void FinishDrag(QPointF globalPosition);

    /// Moves the elements to where the window's contents now start, and sizes the window to hold
    /// them: a title bar the game draws itself takes the top margin.
    void FollowContentsRect();

    /// Where the layout's origin lies in the window: the top left of contentsRect().
    QPoint origin_;

    GamePresenter presenter_;

    /// The elements, by their place in the table; their object names are the table's names.
    std::array<QWidget*, element::kCount> elements_{};
    QLabel* lblTime = nullptr;
    MoveLogView* List1 = nullptr;
    QTimer* tmr = nullptr;
    /// What List1 shows: the game's log.
    MoveLogModel* moveLog_ = nullptr;

    MessagePresenter presentMessage_;
};

}  // namespace tornela
