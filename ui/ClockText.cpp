/*
 * Turns a count of elapsed seconds into the clock's text of hours, zero-padded minutes and
 * zero-padded seconds.
 */
#include "ClockText.h"

namespace tornela {

QString ClockText(std::int64_t seconds) {
    constexpr std::int64_t kSecondsPerHour = 3600;
    constexpr std::int64_t kSecondsPerMinute = 60;
    const auto twoDigits = [](std::int64_t value) {
        return QStringLiteral("%1").arg(value, 2, 10, QChar(u'0'));
    };
    // For 3725 seconds: 3725 / 3600 gives 1 hour; 3725 % 3600 = 125, and 125 / 60 gives 2 minutes;
    // 3725 % 60 gives 5 seconds; so the text is "1 ч. 02 мин. 05 с.".
    return QString::number(seconds / kSecondsPerHour) + QStringLiteral(" ч. ") +
           twoDigits(seconds % kSecondsPerHour / kSecondsPerMinute) + QStringLiteral(" мин. ") +
           twoDigits(seconds % kSecondsPerMinute) + QStringLiteral(" с.");
}

}  // namespace tornela
