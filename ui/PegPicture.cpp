// SPDX-License-Identifier: MIT
#include "PegPicture.h"

#include <QLinearGradient>
#include <QPainter>

#include "PegShade.h"
#include "QtValues.h"
#include "WindowLayout.h"

namespace tornela {

QPixmap PegPicture(qreal devicePixelRatio) {
    const QSizeF logical(layout::kPegPictureWidth, layout::kPegPictureHeight);
    // The pixmap is sized in device pixels: at ratio 2, each side is doubled. Setting the ratio
    // lets the painter below work in logical units.
    QPixmap picture((logical * devicePixelRatio).toSize());
    picture.setDevicePixelRatio(devicePixelRatio);

    // The gradient runs across the width only, so every row of the rod gets the same shading.
    QLinearGradient shade(0, 0, logical.width(), 0);
    for (const ShadeStop& stop : kPegShade) {
        shade.setColorAt(stop.at, ToQColor(stop.colour));
    }

    QPainter painter(&picture);
    painter.fillRect(QRectF(QPointF(0, 0), logical), shade);
    return picture;
}

}  // namespace tornela
