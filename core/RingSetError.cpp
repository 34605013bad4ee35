// SPDX-License-Identifier: MIT
#include <string>
#include <utility>

#include "PathText.h"
#include "RingSet.h"

namespace tornela {

namespace {

class RingSetCategory final : public std::error_category {
public:
    [[nodiscard]] const char* name() const noexcept override { return "tornela.ring_set"; }

    [[nodiscard]] std::string message(int condition) const override {
        switch (static_cast<RingSetErrc>(condition)) {
            case RingSetErrc::NotARegularFile:
                return "not a regular file";
            case RingSetErrc::LinkLeadsNowhere:
                return "symbolic link to nothing";
            case RingSetErrc::PastByteLimit:
                return "longer than " + std::to_string(kRingSetByteLimit) + " bytes";
            case RingSetErrc::ReadWouldBlock:
                return "reading would block";
        }
        return "unknown ring set error " + std::to_string(condition);
    }
};

}  // namespace

std::error_code make_error_code(RingSetErrc errc) noexcept {
    static const RingSetCategory category;
    return {static_cast<int>(errc), category};
}

RingSetFileError::RingSetFileError(std::filesystem::path path, std::error_code reason)
    : std::runtime_error(PathText(path) + ": " + reason.message()), path_(std::move(path)), reason_(reason) {}

// The file itself is opened by the name it was given, relative to the working directory, which
// works at any depth; only the player's text needs the full path. On Linux current_path() asks
// getcwd to allocate the text, and glibc then walks the folders itself when the kernel cannot
// return a path longer than a page, so even a very deep folder is named.
RingSetFileError RingSetFileError::ForFile(const std::filesystem::path& file, std::error_code reason) {
    std::error_code failure;
    const std::filesystem::path shown = std::filesystem::absolute(file, failure);
    return {failure ? file : shown, reason};
}

}  // namespace tornela
