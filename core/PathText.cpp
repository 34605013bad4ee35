// SPDX-License-Identifier: MIT
#include "PathText.h"

#include <iterator>
#include <sstream>
#include <type_traits>

#include "Utf16Buffer.h"

namespace tornela {

namespace {

template <typename Native>
std::string Utf8Of(const Native& name) {
    if constexpr (std::is_same_v<typename Native::value_type, char>) {
        // POSIX names are bytes, taken as they are.
        return name;
    } else {
        // The standard conversion throws on a lone surrogate; the ring set file's own UTF-16 reader
        // turns it into a replacement character.
        constexpr unsigned kByteBits = 8;
        constexpr unsigned kLowByte = 0xFF;
        std::string bytes;
        bytes.reserve(name.size() * 2);
        for (const auto unit : name) {
            const auto value = static_cast<unsigned>(unit);
            bytes.push_back(static_cast<char>(value & kLowByte));
            bytes.push_back(static_cast<char>((value >> kByteBits) & kLowByte));
        }
        std::stringbuf source(bytes);
        Utf16Buffer utf8(source, ByteOrder::LittleEndian);
        return {std::istreambuf_iterator<char>(&utf8), std::istreambuf_iterator<char>()};
    }
}

}  // namespace

std::string PathText(const std::filesystem::path& path) { return Utf8Of(path.native()); }

}  // namespace tornela
