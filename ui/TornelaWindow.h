// SPDX-License-Identifier: MIT
#pragma once

// The game's one window, in Qt's widgets: one widget for each row of the element table, the
// player's presses, releases and clicks forwarded to the game's presenter, and what the presenter
// hands back shown in the widgets.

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

    /// Makes every element and starts the clock; the window is not shown yet.
    explicit TornelaWindow(QWidget* parent = nullptr);

    /// Reads the ring set and starts the first game; the game reads pr.ini from its working
    /// directory. Throws RingSetFileError.
    void Load(const std::filesystem::path& ringSetFile = "pr.ini");

    /// Lets tests watch the messages instead of answering real message boxes.
    void SetMessagePresenter(MessagePresenter presenter);

    [[nodiscard]] const Game& CurrentGame() const { return presenter_.CurrentGame(); }

public slots:
    /// One second of the clock.
    void Tick();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void SetBackground(ElementId element, ColorValue colour) override;
    void SetShown(ElementId element, bool shown) override;
    void Place(std::span<const Placement> moved) override;
    void ClearLog() override;
    void LogEntryAdded(std::size_t row) override;
    void ShowClock(std::string_view text) override;
    void ShowMessage(std::string_view boxCaption, std::string_view text) override;
    void Close() override;

    [[nodiscard]] QWidget* CreateElement(const Element& row, const QPixmap& pegPicture);
    [[nodiscard]] QWidget* CreatePicture(const Element& row, const QPixmap& pegPicture);
    [[nodiscard]] QWidget* CreateLabel(const Element& row);
    [[nodiscard]] QWidget* CreateList(const Element& row);
    [[nodiscard]] QWidget* CreateButton(const Element& row);

    /// Finds the platform element under a release, whichever element was pressed.
    void FinishDrag(QPointF globalPosition);

    /// Moves the elements to where the window's contents now start, and sizes the window to hold
    /// them: a title bar the game draws itself takes the top margin.
    void FollowContentsRect();

    /// Where the layout's origin lies in the window: the top left of contentsRect().
    QPoint origin_;

    GamePresenter presenter_{*this};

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
