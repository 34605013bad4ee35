// SPDX-License-Identifier: MIT
#pragma once

// The game's one window, in Qt's widgets: the player's presses, releases and clicks go to the
// game's presenter, and what the presenter hands back is shown in the elements.

#include <QWidget>
#include <array>
#include <filesystem>
#include <functional>
#include <string_view>

#include "Board.h"
#include "Game.h"
#include "GamePresenter.h"
#include "GameView.h"
#include "PictureBox.h"
#include "RingSet.h"

class QLabel;
class QPushButton;
class QTimer;

namespace tornela {

class MoveLogModel;
class MoveLogView;

class TornelaWindow : public QWidget, private GameView {
    Q_OBJECT

public:
    /// Shows a modal message with one OK button and returns when the player has closed it.
    using MessagePresenter = std::function<void(const QString& caption, const QString& text)>;

    /// Lays out every element and starts the clock; the window is not shown yet.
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

private:
    void ColourRings(const RingColours& colours) override;
    void DrawRings(const RingPlaces& places) override;
    void ClearLog() override;
    void LogEntryAdded(std::size_t row) override;
    void ShowClock(std::string_view text) override;
    void ShowMessage(std::string_view boxCaption, std::string_view text) override;

    /// Finds the platform element under a release, whichever element was pressed.
    void FinishDrag(QPointF globalPosition);

    void CreatePlatforms();
    void CreateSidePanel();
    void CreateRings();
    PictureBox* CreatePlatformElement(PictureBox::Border border, const QString& name, PlatformIndex platform,
                                      const QColor& background);

    GamePresenter presenter_{*this};

    // The elements.
    QLabel* lblTime = nullptr;
    MoveLogView* List1 = nullptr;
    QPushButton* CmdNew = nullptr;
    QPushButton* CmdRefer = nullptr;
    QPushButton* CmdAbout = nullptr;
    QPushButton* CmdEnd = nullptr;
    QTimer* tmr = nullptr;
    std::array<PictureBox*, kPlatforms> Stolva{};
    std::array<PictureBox*, kPlatforms> Peg{};
    std::array<QLabel*, kPlatforms> Label{};
    /// boardRings_[K][j] is RingK_j, the element of ring K on platform j; index 0 is unused.
    std::array<std::array<PictureBox*, kPlatforms>, kMaxRings + 1> boardRings_{};
    /// The preview column, Ring[1] (widest, at the bottom) to Ring[10]; index 0 is unused.
    std::array<PictureBox*, kMaxRings + 1> Ring{};

    /// What List1 shows: the game's log.
    MoveLogModel* moveLog_ = nullptr;

    MessagePresenter presentMessage_;
};

}  // namespace tornela
