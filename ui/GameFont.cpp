#include "GameFont.h"

#include <QGuiApplication>
#include <QStringList>
#include <cmath>

#include "Twips.h"

namespace tornela {

namespace {

constexpr int kTwipsPerPoint = 20;
const QString kFamily = QStringLiteral("MS Sans Serif");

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
    font.setPixelSize(TwipsToPixels(static_cast<int>(std::lround(points * kTwipsPerPoint))));
    return font;
}

QFont MessageFont() { return InTheGameFamily(QGuiApplication::font()); }

}  // namespace tornela
