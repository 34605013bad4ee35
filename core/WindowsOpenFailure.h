// SPDX-License-Identifier: MIT
#pragma once

// Why Windows would not open pr.ini, told as the player sees the folder: some of Windows' own
// reasons mislead, since they speak of what a name leads to, not of the name the player sees.

#include <optional>
#include <system_error>

namespace tornela {

/// What a folder lists under a name: the entry's own attributes (FILE_ATTRIBUTE_*, those of a link
/// itself, not of what it leads to), or nothing where the folder has no such entry.
using ListedAttributes = std::optional<unsigned long>;

/// The reason for the player when opening a name failed with Windows' `failure` and its folder
/// lists `listed` under it:
/// - a folder, which Windows refuses for want of access, is a folder;
/// - a symbolic link whose target is missing, which Windows reports as a missing file, is a link
///   that leads nowhere;
/// - an entry that Windows cannot open as a file at all (a socket, or a link of a kind it does not
///   follow) is no regular file.
[[nodiscard]] std::error_code WindowsOpenFailure(std::error_code failure, ListedAttributes listed);

}  // namespace tornela
