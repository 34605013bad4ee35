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

/// Follows RingSetErrorText in an installed game: where the sample ring set is and how a player
/// makes their own in the folder the menu entry starts the game in.
[[nodiscard]] QString SampleRingSetHint(const QString& sampleFile, const QString& ownFolder);

}  // namespace message
}  // namespace tornela
