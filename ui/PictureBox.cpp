// SPDX-License-Identifier: MIT
#include "PictureBox.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "WindowLayout.h"

namespace tornela {

PictureBox::PictureBox(Border border, QWidget* parent, const QString& objectName, bool reportsPresses)
    : QWidget(parent), border_(border), reportsPresses_(reportsPresses) {
    setObjectName(objectName);
    // Every pixel of its area is painted here, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::SetBackground(const QColor& colour) {
    if (colour == background_) {
        return;
    }
    background_ = colour;
    update();
}

void PictureBox::SetPicture(const QPixmap& picture) {
    picture_ = picture;
    update();
}

QRectF PictureBox::DevicePixelArea() const {
    const qreal ratio = devicePixelRatioF();
    const QPoint origin = mapTo(window(), QPoint(0, 0));
    const auto onDevicePixel = [ratio](int windowCoordinate) {
        return std::round(windowCoordinate * ratio) / ratio;
    };
    return {QPointF(onDevicePixel(origin.x()) - origin.x(), onDevicePixel(origin.y()) - origin.y()),
            QPointF(onDevicePixel(origin.x() + width()) - origin.x(),
                    onDevicePixel(origin.y() + height()) - origin.y())};
}

void PictureBox::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QRectF area = DevicePixelArea();
    painter.fillRect(area, background_);
    if (!picture_.isNull()) {
        // The picture keeps its natural size and is cut at the element's edge.
        painter.setClipRect(area);
        painter.drawPixmap(area.topLeft(), picture_);
    }
    if (border_ == Border::Thin) {
        // One logical pixel, made a whole number of device pixels, so that every border has the
        // same thickness at any scale.
        const qreal ratio = devicePixelRatioF();
        const qreal line = layout::BorderDevicePixels(ratio) / ratio;
        painter.fillRect(QRectF(area.left(), area.top(), area.width(), line), Qt::black);
        painter.fillRect(QRectF(area.left(), area.bottom() - line, area.width(), line), Qt::black);
        painter.fillRect(QRectF(area.left(), area.top(), line, area.height()), Qt::black);
        painter.fillRect(QRectF(area.right() - line, area.top(), line, area.height()), Qt::black);
    }
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    if (!reportsPresses_) {
        event->ignore();
        return;
    }
    emit Pressed();
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    if (!reportsPresses_) {
        event->ignore();
        return;
    }
    emit Released(event->globalPosition());
}

}  // namespace tornela
