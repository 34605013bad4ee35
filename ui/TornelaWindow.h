#pragma once

// The game's one window. It owns the whole game state and turns the player's presses, releases
// and clicks into calls of the puzzle core.

#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>

#include "Board.h"
#include "RingSet.h"

class QLabel;
class QListWidget;
class QPushButton;
class QTimer;

namespace tornela {

class PictureBox;

class TornelaWindow : public QWidget {
    Q_OBJECT

public:
    /// Shows a modal message with one OK button and returns when the player has closed it.
    using MessagePresenter = std::function<void(const QString& caption, const QString& text)>;

    /// Lays out every element and starts the clock; the window is not shown yet.
    explicit TornelaWindow(QWidget* parent = nullptr);

    /// Reads pr.ini from the working directory and starts the first game. Throws RingSetFileError.
    void Load();

    /// Lets tests watch the messages instead of answering real message boxes.
    void SetMessagePresenter(MessagePresenter presenter);

    [[nodiscard]] const RingSet& Rings() const { return ringSet_; }
    [[nodiscard]] const Board& GameBoard() const { return board_; }
    [[nodiscard]] std::int64_t Ticks() const { return TickCount; }

public slots:
    /// One second of the clock.
    void Tick();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void NewGame();
    void ColourRings();
    void DrawRings();
    void BeginMove(PlatformIndex platform);
    void EndMove(PlatformIndex platform);
    /// Finds the platform element under a release, whichever element was pressed.
    void FinishDrag(QPointF globalPosition);
    void ShowMessage(const QString& caption, const QString& text);

    void CreatePlatforms();
    void CreateSidePanel();
    void CreateRings();
    PictureBox* CreatePlatformElement(const QString& name, PlatformIndex platform, const QColor& background,
                                      bool bordered);

    // The game state.
    RingSet ringSet_;
    PlatformIndex SourcePlatform = 0;
    PlatformIndex TargetPlatform = 0;
    /// Wide enough that the clock runs on for longer than anyone plays.
    std::int64_t TickCount = 0;
    std::int64_t ShownSeconds = 0;
    Board board_;

    // The elements.
    QLabel* lblTime = nullptr;
    QListWidget* List1 = nullptr;
    QPushButton* CmdNew = nullptr;
    QPushButton* CmdRefer = nullptr;
    QPushButton* CmdAbout = nullptr;
    QPushButton* CmdEnd = nullptr;
    QTimer* tmr = nullptr;
    std::array<PictureBox*, kPlatforms> Stolva{};
    std::array<PictureBox*, kPlatforms> Peg{};
    std::array<QLabel*, kPlatforms> Label{};
    /// BoardRings[K][j] is the element of ring K on platform j; index 0 is unused.
    std::array<std::array<PictureBox*, kPlatforms>, kMaxRings + 1> BoardRings{};
    /// The preview column, Ring[1] (widest, at the bottom) to Ring[10]; index 0 is unused.
    std::array<PictureBox*, kMaxRings + 1> Ring{};

    MessagePresenter presentMessage_;
};

}  // namespace tornela
