#include "GameFont.h"

#include <QStringList>
#include <cmath>

#include "Twips.h"

namespace tornela {

namespace {

constexpr int kTwipsPerPoint = 20;
const QString kFamily = QStringLiteral("MS Sans Serif");

}  // namespace

QFont GameFont(double points) {
    // Liberation Sans first: its widths are closest to the classic face, so captions fit as designed.
    static const bool substituted = [] {
        QFont::insertSubstitutions(kFamily,
                                   QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                                               QStringLiteral("DejaVu Sans")});
        return true;
    }();
    static_cast<void>(substituted);
    QFont font(kFamily);
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    font.setPixelSize(TwipsToPixels(static_cast<int>(std::lround(points * kTwipsPerPoint))));
    return font;
}

}  // namespace tornela
