// SPDX-License-Identifier: MIT
#pragma once

// The ring set: how many rings every game of this run has and the colour code of each.
// It is read once from pr.ini, a text file in Windows-1251, UTF-8 or UTF-16, and never written.

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <istream>
#include <stdexcept>
#include <string>
#include <system_error>

namespace tornela {

inline constexpr int kMaxRings = 10;
/// Every ring code holds exactly this many characters.
inline constexpr std::size_t kCodeCharacters = 2;

/// A ring's colour code: exactly two decoded characters (padded with spaces), held as UTF-8.
using RingCode = std::string;

struct RingSet {
    std::int16_t RingCount = 0;
    /// Element i is the code of ring i; element 0 is unused so ring numbers index directly.
    std::array<RingCode, kMaxRings + 1> RingCodes{};
};

/// Why pr.ini could not be read, with the full path the player would look for.
class RingSetFileError : public std::runtime_error {
public:
    RingSetFileError(std::filesystem::path path, std::error_code reason);
    /// The error for `file` as it was opened, by a name that may be relative, named by its full
    /// path where the system can tell it. Take `reason` first: finding the path may overwrite the
    /// system's last error.
    [[nodiscard]] static RingSetFileError ForFile(const std::filesystem::path& file, std::error_code reason);
    [[nodiscard]] const std::filesystem::path& Path() const noexcept { return path_; }
    [[nodiscard]] std::error_code Reason() const noexcept { return reason_; }

private:
    std::filesystem::path path_;
    std::error_code reason_;
};

/// Reasons of our own that the system has no error number for.
enum class RingSetErrc {
    NotARegularFile = 1,
    /// A symbolic link whose target does not exist, which the system reports as a missing file.
    LinkLeadsNowhere,
    /// The file goes on past kRingSetByteLimit, as a device or a /proc file may for ever.
    PastByteLimit,
    /// Reading would wait for bytes that may never come.
    ReadWouldBlock,
};

/// No ring set is anywhere near this long (ten codes take a few dozen bytes); a longer file is
/// refused rather than read on, since it may never end.
inline constexpr std::size_t kRingSetByteLimit = std::size_t{1} << 20U;
[[nodiscard]] std::error_code make_error_code(RingSetErrc errc) noexcept;

/// Reads the items of a ring set file from its raw bytes, in Windows-1251, UTF-8 or UTF-16 (with
/// its byte-order mark): the first ten items become the codes of rings 1 to 10 and nothing after
/// them is read. How items are told apart and how the encoding is told are set out where they are
/// read, in RingSet.cpp. The bytes must let the first one be put back, as a file's buffer does.
[[nodiscard]] RingSet ReadRingSet(std::istream& bytes);

/// Reads pr.ini (by default from the working directory) without ever waiting on it. Throws
/// RingSetFileError when the file is missing, is not a regular file, is longer than
/// kRingSetByteLimit, would block, or cannot be opened or read.
[[nodiscard]] RingSet LoadRingSet(const std::filesystem::path& file = "pr.ini");

}  // namespace tornela

template <>
struct std::is_error_code_enum<tornela::RingSetErrc> : std::true_type {};
