#pragma once

// A fixed-size window under a Wayland compositor that leaves title bars to its clients (weston,
// GNOME): Qt then draws the title bar itself, with a maximise box whatever the window's flags say.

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
/// Does nothing unless the game runs natively on Wayland. The window must have been made on the
/// screen (shown, or in its show event); it owns the refusal, which is made with new.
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
    QSize fixedSize_;
    Phase phase_ = Phase::Fixed;
    QTimer noAnswer_;
};

}  // namespace tornela
