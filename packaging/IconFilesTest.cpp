// SPDX-License-Identifier: MIT
// The desktop's bitmap icons are files in the source tree, so that a build, a cross build too, only
// copies them. They must stay the window icon's own drawing: each is redrawn at its size and
// compared pixel for pixel. When the drawing changes on purpose, the test leaves the new pictures
// in its working folder, to be copied over the old ones.

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QString>
#include <cstdlib>

#include "WindowIcon.h"

namespace {

// Qt's raster engine blends with the widest vector instructions the processor has, and their
// roundings differ by one step of a channel from one processor to another.
bool SameDrawing(const QImage& drawn, const QImage& kept) {
    if (drawn.size() != kept.size()) {
        return false;
    }
    constexpr int kRoundingSteps = 1;
    for (int y = 0; y < kept.height(); ++y) {
        for (int x = 0; x < kept.width(); ++x) {
            const QColor a = drawn.pixelColor(x, y);
            const QColor b = kept.pixelColor(x, y);
            if (std::abs(a.red() - b.red()) > kRoundingSteps ||
                std::abs(a.green() - b.green()) > kRoundingSteps ||
                std::abs(a.blue() - b.blue()) > kRoundingSteps ||
                std::abs(a.alpha() - b.alpha()) > kRoundingSteps) {
                return false;
            }
        }
    }
    return true;
}

TEST(IconFiles, AreTheWindowIconDrawnAtTheirSize) {
    const QDir icons(QStringLiteral(TORNELA_ICON_FOLDER));
    QDirIterator files(icons.path(), {QStringLiteral("tornela.png")}, QDir::Files,
                       QDirIterator::Subdirectories);
    int compared = 0;
    while (files.hasNext()) {
        const QString file = files.next();
        const QString name = icons.relativeFilePath(file);
        const QImage kept(file);
        ASSERT_FALSE(kept.isNull()) << qPrintable(name) << " is no picture";
        ASSERT_EQ(kept.width(), kept.height()) << qPrintable(name) << " is not square";
        EXPECT_EQ(name, QStringLiteral("%1x%1/apps/tornela.png").arg(kept.width()))
            << "the icon theme looks for an icon of its size in its size's folder";
        // Saved as PNG, the drawing loses its premultiplied alpha; compare it the way it is kept.
        const QImage drawn = tornela::WindowIconImage(kept.width()).convertToFormat(kept.format());
        if (!SameDrawing(drawn, kept)) {
            const QString redrawn =
                QFileInfo(QStringLiteral("drawn-%1.png").arg(kept.width())).absoluteFilePath();
            drawn.save(redrawn, "PNG");
            ADD_FAILURE() << qPrintable(name) << " is not the window icon's drawing; the drawing is in "
                          << qPrintable(redrawn);
        }
        ++compared;
    }
    EXPECT_GE(compared, 3) << "the menus and panels need the icon at 16, 32 and 48 pixels";
}

}  // namespace
