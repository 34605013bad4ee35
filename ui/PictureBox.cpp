#include "PictureBox.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPen>

namespace tornela {

PictureBox::PictureBox(Border border, QWidget* parent, const QString& objectName,
                       std::optional<PlatformIndex> platform)
    : QWidget(parent), border_(border), platform_(platform) {
    setObjectName(objectName);
    // Every pixel is painted here, so Qt need not clear the background first.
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

void PictureBox::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), background_);
    if (!picture_.isNull()) {
        painter.drawPixmap(0, 0, picture_);
    }
    if (border_ == Border::Thin) {
        // Half a pixel in, so the one-pixel line lies inside the element at any device pixel ratio.
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    if (!platform_) {
        event->ignore();
        return;
    }
    emit Pressed(*platform_);
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    if (!platform_) {
        event->ignore();
        return;
    }
    emit Released(event->globalPosition());
}

}  // namespace tornela
