// SPDX-License-Identifier: MIT
#pragma once

// A rectangular picture element: a background colour, an optional thin border and an optional
// picture at its top-left corner. An element that reports presses reports them and the releases
// that follow; the others let the mouse pass to the window.

#include <QColor>
#include <QPixmap>
#include <QWidget>

namespace tornela {

class PictureBox : public QWidget {
    Q_OBJECT

public:
    enum class Border { None, Thin };

    PictureBox(Border border, QWidget* parent, const QString& objectName, bool reportsPresses = false);

    [[nodiscard]] QColor Background() const { return background_; }
    void SetBackground(const QColor& colour);
    void SetPicture(const QPixmap& picture);

signals:
    void Pressed();
    /// Qt reports a release to the element that was pressed; the window hit-tests this position.
    void Released(QPointF globalPosition);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    /// The element's rectangle with each edge moved to the nearest device pixel, counted from the
    /// window: at a fractional scale logical edges fall between device pixels, and rounding each
    /// one from the same origin keeps touching elements touching and every border inside its
    /// element.
    [[nodiscard]] QRectF DevicePixelArea() const;

    QColor background_;
    QPixmap picture_;
    Border border_;
    bool reportsPresses_;
};

}  // namespace tornela
