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

#include "WindowIcon.h"

namespace {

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
        if (drawn != kept) {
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
