// SPDX-License-Identifier: MIT
#include "GameFont.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>
#include <algorithm>

#include "Fonts.h"
#include "QtValues.h"

namespace tornela {

namespace {

// The classic face where it is installed, else the first of its stand-ins that is. Picked from
// Qt's list of installed families once, rather than named to Qt as a family it lacks with
// stand-ins to try: Qt then asks fontconfig for the fallbacks of the missing family on every font
// it makes, which start-up would pay for.
const QString& FamilyOfTheGame() {
    static const QString family = [] {
        const QStringList installed = QFontDatabase::families();
        QStringList candidates{ToQString(font::kFamily)};
        for (const std::string_view standIn : font::kStandIns) {
            candidates << ToQString(standIn);
        }
        for (const QString& candidate : candidates) {
            // Qt names a family that more than one foundry makes with the foundry after it.
            const auto isCandidate = [&candidate](const QString& name) {
                return name == candidate || name.startsWith(candidate + QStringLiteral(" ["));
            };
            if (std::ranges::any_of(installed, isCandidate)) {
                return candidate;
            }
        }
        return ToQString(font::kFamily);
    }();
    return family;
}

QFont InTheGameFamily(QFont font) {
    font.setFamily(FamilyOfTheGame());
    font.setStyleHint(QFont::SansSerif);
    return font;
}

}  // namespace

QFont GameFont(double points) {
    QFont font = InTheGameFamily({});
    font.setBold(true);
    font.setPixelSize(font::Pixels(points));
    return font;
}

QFont MessageFont() { return InTheGameFamily(QGuiApplication::font()); }

}  // namespace tornela
