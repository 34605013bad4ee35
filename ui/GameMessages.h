#pragma once

// The texts of the game's message boxes. Lines inside them are broken by a lone carriage return.

#include <QString>

namespace tornela {

class RingSetFileError;

namespace message {

inline const QString kTaskCaption = QStringLiteral("Задание");
inline const QString kHintCaption = QStringLiteral("Подсказка");
inline const QString kAboutCaption = QStringLiteral("О программе");
inline const QString kErrorCaption = QStringLiteral("Ошибка запуска");

[[nodiscard]] QString TaskText(int ringCount);
[[nodiscard]] QString HintText(int ringCount);
[[nodiscard]] QString AboutText();

/// What a player who started the game from a launcher needs to know when pr.ini is unusable.
[[nodiscard]] QString RingSetErrorText(const RingSetFileError& error);

}  // namespace message
}  // namespace tornela
