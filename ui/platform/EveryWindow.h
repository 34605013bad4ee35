// SPDX-License-Identifier: MIT
#pragma once

// What two workarounds share: a part of their own for every window of the program, made as the
// window is first shown.

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace tornela {

/// Watches every object of the program for the first showing of a window, and gives each window
/// that `wanted` accepts a `Part`, made with `new Part(window)` as a child of the window, before
/// the window's own show event. A window that has one already gets no other.
template <typename Part>
class PartForEveryWindow : public QObject {
public:
    using Wanted = bool (*)(const QWidget& window);

    PartForEveryWindow(QObject* parent, Wanted wanted) : QObject(parent), wanted_(wanted) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && !event->spontaneous()) {
            auto* window = qobject_cast<QWidget*>(watched);
            if (window != nullptr && window->isWindow() && wanted_(*window) &&
                window->findChild<Part*>(QString(), Qt::FindDirectChildrenOnly) == nullptr) {
                new Part(*window);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    Wanted wanted_;
};

/// Gives every window `wanted` accepts, from now on, its `Part`. Call after the application is
/// made and before any window is shown.
template <typename Part>
void GiveEveryWindow(typename PartForEveryWindow<Part>::Wanted wanted) {
    qApp->installEventFilter(new PartForEveryWindow<Part>(qApp, wanted));
}

}  // namespace tornela
