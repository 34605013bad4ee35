#pragma once

// Ring sets the benchmarks play with, as the Windows-1251 bytes of a pr.ini.

#include <string>

namespace tornela::bench {

/// Ten rings, one code a line: Кр Ор Жл Зл Гл Сн Фл Бл Ср Чр.
inline const std::string kTenRings =
    "\xCA\xF0\r\n\xCE\xF0\r\n\xC6\xEB\r\n\xC7\xEB\r\n\xC3\xEB\r\n"
    "\xD1\xED\r\n\xD4\xEB\r\n\xC1\xEB\r\n\xD1\xF0\r\n\xD7\xF0\r\n";

}  // namespace tornela::bench
