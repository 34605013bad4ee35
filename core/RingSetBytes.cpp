// SPDX-License-Identifier: MIT
#include "RingSetBytes.h"

#include <sstream>
#include <string>

namespace tornela {

std::variant<RingSet, std::error_code> ReadRingSetBytes(std::span<const std::byte> bytes) {
    // Checked before copying, so too many bytes are refused without a string of their size being
    // built; within the limit they go to the same reader.
    if (bytes.size() > kRingSetByteLimit) {
        return make_error_code(RingSetErrc::PastByteLimit);
    }
    std::istringstream stream(std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    return ReadRingSet(stream);
}

}  // namespace tornela
