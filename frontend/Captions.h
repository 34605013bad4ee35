// SPDX-License-Identifier: MIT
#pragma once

// The captions of the window and its elements, in UTF-8.

#include <string_view>

namespace tornela::caption {

inline constexpr std::string_view kWindow = "Торнела";
inline constexpr std::string_view kNewButton = "Начать заново";
inline constexpr std::string_view kReferButton = "Подсказка";
inline constexpr std::string_view kAboutButton = "О программе";
inline constexpr std::string_view kEndButton = "Выход";

inline constexpr std::string_view kTaskBox = "Задание";
inline constexpr std::string_view kHintBox = "Подсказка";
inline constexpr std::string_view kAboutBox = "О программе";
inline constexpr std::string_view kErrorBox = "Ошибка запуска";

}  // namespace tornela::caption
