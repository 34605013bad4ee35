#include "GameFont.h"

#include <QStringList>

#include "Fonts.h"
#include "QtValues.h"
#include "Twips.h"

namespace tornela {

namespace {

const QString kFamily = ToQString(font::kFamily);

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
    font.setPixelSize(TwipsToPixels(PointsToTwips(points)));
    return font;
}

}  // namespace tornela
