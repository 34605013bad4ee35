// SPDX-License-Identifier: MIT
#include "ReleaseTarget.h"

namespace tornela {

std::optional<PlatformIndex> ReleaseTarget(std::optional<ElementId> under) {
    // An id past the table's last row names no element, so it names no platform.
    if (!under || *under >= element::kCount) {
        return std::nullopt;
    }
    return WindowElements().at(*under).platform;
}

}  // namespace tornela
