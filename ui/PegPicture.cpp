// SPDX-License-Identifier: MIT
#include "PegPicture.h"

#include <QLinearGradient>
#include <QPainter>

#include "Colours.h"
#include "QtValues.h"
#include "WindowLayout.h"

namespace tornela {

QPixmap PegPicture(qreal devicePixelRatio) {
    const QSizeF logical(layout::kPegPictureWidth, layout::kPegPictureHeight);
    QPixmap picture((logical * devicePixelRatio).toSize());
    picture.setDevicePixelRatio(devicePixelRatio);

    const QColor edge = ToQColor(colour::kPegEdge);
    const QColor middle = ToQColor(colour::kPegMiddle);
    QLinearGradient shade(0, 0, logical.width(), 0);
    shade.setColorAt(0.0, edge);
    shade.setColorAt(0.5, middle);
    shade.setColorAt(1.0, edge);

    QPainter painter(&picture);
    painter.fillRect(QRectF(QPointF(0, 0), logical), shade);
    return picture;
}

}  // namespace tornela
