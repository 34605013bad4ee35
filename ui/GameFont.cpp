// SPDX-License-Identifier: MIT
#include "GameFont.h"

#include <QGuiApplication>
#include <QStringList>

#include "Fonts.h"
#include "QtValues.h"
#include "Twips.h"

namespace tornela {

namespace {

const QString kFamily = ToQString(font::kFamily);

QFont InTheGameFamily(QFont font) {
    // Liberation Sans first: its widths are closest to the classic face, so captions fit as designed.
    static const bool substituted = [] {
        QFont::insertSubstitutions(kFamily,
                                   QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                                               QStringLiteral("DejaVu Sans")});
        return true;
    }();
    static_cast<void>(substituted);
    font.setFamily(kFamily);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

}  // namespace

QFont GameFont(double points) {
    QFont font = InTheGameFamily({});
    font.setBold(true);
    font.setPixelSize(TwipsToPixels(PointsToTwips(points)));
    return font;
}

QFont MessageFont() { return InTheGameFamily(QGuiApplication::font()); }

}  // namespace tornela
