// SPDX-License-Identifier: MIT
#include "MaximiseRefusal.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

#include "EveryWindow.h"
#include "OnWayland.h"

namespace tornela {

namespace {

// A compositor that maximises a window sends it the maximised size in answer to the request,
// within milliseconds. Only one that will never answer is waited for this long; one that answered
// later than this would find the size held again and end the game.
constexpr int kNoAnswerMilliseconds = 2000;

}  // namespace

void RefuseMaximisingFixedWindows() {
    if (RunsNativelyOnWayland()) {
        GiveEveryWindow<MaximiseRefusal>([](const QWidget& /*window*/) { return true; });
    }
}

MaximiseRefusal::MaximiseRefusal(QWidget& window)
    : QObject(&window), window_(window), handle_(window.windowHandle()) {
    if (handle_ == nullptr) {
        return;
    }
    noAnswer_.setSingleShot(true);
    noAnswer_.setInterval(kNoAnswerMilliseconds);
    connect(&noAnswer_, &QTimer::timeout, this, &MaximiseRefusal::GiveUpWaiting);
    // Emitted at once when the title bar asks for the maximised state, before the compositor
    // has seen the request.
    connect(handle_, &QWindow::windowStateChanged, this, &MaximiseRefusal::OnStateChanged);
    handle_->installEventFilter(this);
    window_.installEventFilter(this);
}

bool MaximiseRefusal::eventFilter(QObject* watched, QEvent* event) {
    // Spontaneous state changes are the states the compositor has configured.
    if (watched == handle_ && event->type() == QEvent::WindowStateChange && event->spontaneous()) {
        OnCompositorState();
    } else if (watched == &window_ && event->type() == QEvent::Paint && phase_ == Phase::Maximised) {
        // Weston takes the maximised state for granted only once a frame of the maximised size
        // has come; a request for the normal state before that is lost. The frame goes out
        // right after this paint.
        phase_ = Phase::Restoring;
        QMetaObject::invokeMethod(this, &MaximiseRefusal::AskForNormalState, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

void MaximiseRefusal::OnStateChanged(Qt::WindowState state) {
    if (state == Qt::WindowMaximized && phase_ == Phase::Fixed &&
        window_.minimumSize() == window_.maximumSize()) {
        phase_ = Phase::Requested;
        fixedSize_ = window_.minimumSize();
        // Qt bounds every size the compositor configures by the window's own limits.
        LetGoOfTheSize();
        noAnswer_.start();
    }
}

void MaximiseRefusal::OnCompositorState() {
    if (handle_->windowStates() & Qt::WindowMaximized) {
        noAnswer_.stop();
        if (phase_ != Phase::Restoring) {
            phase_ = Phase::Maximised;
        }
    } else if (phase_ == Phase::Restoring) {
        // The compositor has configured the normal state, in which Qt returns to the size the
        // window had before.
        phase_ = Phase::Fixed;
        HoldTheSize();
    }
}

void MaximiseRefusal::GiveUpWaiting() {
    if (phase_ == Phase::Requested) {
        phase_ = Phase::Fixed;
        HoldTheSize();
        // The compositor never maximised the window, so Qt sends it nothing; Qt's title bar
        // stops showing the window as maximised.
        AskForNormalState();
    }
}

void MaximiseRefusal::LetGoOfTheSize() {
    window_.setMinimumSize(0, 0);
    window_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void MaximiseRefusal::HoldTheSize() { window_.setFixedSize(fixedSize_); }

void MaximiseRefusal::AskForNormalState() {
    handle_->setWindowStates(handle_->windowStates() & ~Qt::WindowMaximized);
}

}  // namespace tornela
