// SPDX-License-Identifier: MIT
#include "DrawnTitleBar.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

#include "EveryWindow.h"
#ifdef TORNELA_WAYLAND
#include "WindowMenu.h"
#endif

namespace tornela {

namespace {

// The light bar of the desktops that leave title bars to their programs, GNOME's first.
constexpr QRgb kActiveBar = 0xebebeb;
constexpr QRgb kInactiveBar = 0xfafafa;
constexpr QRgb kActiveTitle = 0x2e3436;
constexpr QRgb kInactiveTitle = 0x929595;
constexpr QRgb kEdge = 0xd0d0d0;
constexpr QRgb kLitCloseBox = 0xd6d6d6;
constexpr QRgb kPressedCloseBox = 0xc0c0c0;

constexpr int kCloseBoxSide = 24;
constexpr int kCloseBoxGap = 4;
constexpr qreal kCrossHalf = 4.5;

}  // namespace

void DrawTitleBarsOnEveryWindow() {
    // Windows and message boxes, not menus or tooltips.
    GiveEveryWindow<DrawnTitleBar>([](const QWidget& window) {
        return window.windowType() == Qt::Window || window.windowType() == Qt::Dialog;
    });
}

DrawnTitleBar::DrawnTitleBar(QWidget& window) : QWidget(&window), window_(window) {
    setObjectName(QStringLiteral("DrawnTitleBar"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    QMargins margins = window.contentsMargins();
    margins.setTop(margins.top() + kHeight);
    window.setContentsMargins(margins);
    setGeometry(0, 0, window.width(), kHeight);
    window.installEventFilter(this);
    // Made while its window is being shown, after Qt has shown the window's children.
    show();
}

QRect DrawnTitleBar::CloseBox() const {
    const int gap = (kHeight - kCloseBoxSide) / 2;
    return {width() - kCloseBoxSide - kCloseBoxGap - gap, gap, kCloseBoxSide, kCloseBoxSide};
}

bool DrawnTitleBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_) {
        switch (event->type()) {
            case QEvent::Resize:
                setGeometry(0, 0, window_.width(), kHeight);
                break;
            case QEvent::WindowTitleChange:
            case QEvent::ActivationChange:
                update();
                break;
            default:
                break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void DrawnTitleBar::paintEvent(QPaintEvent* /*event*/) {
    const bool active = window_.isActiveWindow();
    const QColor text(active ? kActiveTitle : kInactiveTitle);
    QPainter painter(this);
    painter.fillRect(rect(), QColor(active ? kActiveBar : kInactiveBar));
    painter.fillRect(0, height() - 1, width(), 1, QColor(kEdge));

    // The title stays in the middle of the bar, clear of the close box on either side.
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    painter.setFont(titleFont);
    painter.setPen(text);
    const int clear = width() - CloseBox().left();
    const QRect titleBox = rect().adjusted(clear, 0, -clear, -1);
    painter.drawText(
        titleBox, Qt::AlignCenter,
        painter.fontMetrics().elidedText(window_.windowTitle(), Qt::ElideRight, titleBox.width()));

    painter.setRenderHint(QPainter::Antialiasing);
    const QRect box = CloseBox();
    if (closeBoxLit_ || closeBoxPressed_) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(closeBoxPressed_ && closeBoxLit_ ? kPressedCloseBox : kLitCloseBox));
        painter.drawEllipse(box);
    }
    painter.setPen(QPen(text, 1.5, Qt::SolidLine, Qt::RoundCap));
    const QPointF middle = QRectF(box).center();
    painter.drawLine(middle + QPointF(-kCrossHalf, -kCrossHalf), middle + QPointF(kCrossHalf, kCrossHalf));
    painter.drawLine(middle + QPointF(-kCrossHalf, kCrossHalf), middle + QPointF(kCrossHalf, -kCrossHalf));
}

void DrawnTitleBar::mousePressEvent(QMouseEvent* event) {
#ifdef TORNELA_WAYLAND
    if (event->button() == Qt::RightButton) {
        OpenWindowMenu(window_, mapTo(&window_, event->position().toPoint()));
        return;
    }
#endif
    if (event->button() != Qt::LeftButton) {
        return;
    }
    if (CloseBox().contains(event->position().toPoint())) {
        closeBoxPressed_ = true;
        update();
    } else if (QWindow* handle = window_.windowHandle()) {
        // The compositor moves the window; only it knows where the window is on Wayland.
        handle->startSystemMove();
    }
}

void DrawnTitleBar::mouseMoveEvent(QMouseEvent* event) {
    SetCloseBoxLit(CloseBox().contains(event->position().toPoint()));
}

void DrawnTitleBar::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !closeBoxPressed_) {
        return;
    }
    closeBoxPressed_ = false;
    update();
    // As the compositor's close box: the window is asked to close and may refuse.
    if (CloseBox().contains(event->position().toPoint())) {
        window_.close();
    }
}

void DrawnTitleBar::leaveEvent(QEvent* /*event*/) { SetCloseBoxLit(false); }

void DrawnTitleBar::SetCloseBoxLit(bool lit) {
    if (lit != closeBoxLit_) {
        closeBoxLit_ = lit;
        update();
    }
}

}  // namespace tornela
