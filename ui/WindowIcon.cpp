// SPDX-License-Identifier: MIT
#include "WindowIcon.h"

#include <QPainter>
#include <QPolygonF>

namespace tornela {

namespace {

// The solid on a 32-unit grid: an apex over a triangular base seen slightly from above.
constexpr QPointF kApex(16.0, 2.0);
constexpr QPointF kLeft(2.0, 24.0);
constexpr QPointF kFront(17.0, 29.0);
constexpr QPointF kRight(30.0, 21.0);
constexpr QPointF kBaseDepth(0.0, 2.5);

}  // namespace

QImage WindowIconImage(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 32.0, size / 32.0);
    painter.setPen(Qt::NoPen);

    painter.setBrush(QColor(128, 128, 128));  // the base's rim, below both faces
    painter.drawPolygon(
        QPolygonF{kLeft, kFront, kRight, kRight + kBaseDepth, kFront + kBaseDepth, kLeft + kBaseDepth});
    painter.setBrush(QColor(192, 192, 192));
    painter.drawPolygon(QPolygonF{kApex, kLeft, kFront});
    painter.setBrush(Qt::black);
    painter.drawPolygon(QPolygonF{kApex, kFront, kRight});
    return image;
}

QIcon WindowIcon() {
    QIcon icon;
    for (const int size : {16, 32}) {
        icon.addPixmap(QPixmap::fromImage(WindowIconImage(size)));
    }
    return icon;
}

}  // namespace tornela
