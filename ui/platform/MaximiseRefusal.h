// SPDX-License-Identifier: MIT
#pragma once

// Workaround: Qt draws its own title bar on a Wayland compositor that leaves title bars to its
// clients (weston, GNOME), and that title bar has a maximise box whatever the window's flags say.
// A click on it asks the compositor to maximise a window of one fixed size, which the compositor
// then holds at the maximised size, and ends the game if it draws another.
// Seen in: Qt 6.4.2 as Debian 12 ships it (qt6-wayland, the bradient decoration).
// Shown by: the e2e_wayland test (tests/e2e/wayland.sh), which clicks the maximise box on weston
// for the game's window and its task box.
// To delete: when Qt's title bar leaves out the maximise box of a window whose minimum and
// maximum sizes are equal, take out the call of RefuseMaximisingFixedWindows in app/main.cpp and
// these two files; e2e_wayland then shows whether the windows keep their size without them.

#include <QObject>
#include <QSize>
#include <QTimer>

class QWidget;
class QWindow;

namespace tornela {

/// Lets a click on that maximise box pass and undoes it. Qt asks the compositor to maximise at
/// once; a compositor that agrees holds the client to the maximised size until it has confirmed
/// a return to the normal state, and ends a client that draws another size. So from the request
/// on the window may take any size; once it has been drawn maximised it asks for the normal state
/// and holds its fixed size again as soon as the compositor has granted that. A compositor that
/// never answers (one may refuse to maximise a window of one fixed size) leaves the window as it
/// was, and the size is held again after a while.
/// The window must have been made on the screen (shown, or in its show event); it owns the
/// refusal, which is made with new. Only a window of one fixed size, when the click comes, is
/// held to it.
class MaximiseRefusal : public QObject {
    Q_OBJECT

public:
    explicit MaximiseRefusal(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Phase {
        Fixed,      ///< The window holds its size.
        Requested,  ///< Maximising was asked for; the compositor has not answered.
        Maximised,  ///< The compositor has maximised the window.
        Restoring,  ///< The window was drawn maximised and has asked for the normal state.
    };

    void OnStateChanged(Qt::WindowState state);
    void OnCompositorState();
    void GiveUpWaiting();
    void LetGoOfTheSize();
    void HoldTheSize();
    void AskForNormalState();

    QWidget& window_;
    QWindow* handle_;
    /// The size the window had when maximising was asked for.
    QSize fixedSize_;
    Phase phase_ = Phase::Fixed;
    QTimer noAnswer_;
};

/// Gives every window of the program, as it is first shown, its MaximiseRefusal. Call once, after
/// the application is made and before any window is shown. Does nothing unless the game runs
/// natively on Wayland.
void RefuseMaximisingFixedWindows();

}  // namespace tornela
