// SPDX-License-Identifier: MIT
#pragma once

// A box in twips as a failing test prints it, each number named.

#include <ostream>

#include "Twips.h"

namespace tornela {

/// "{ left 8400, top 3800, width 1400, height 495 }"
inline void PrintTo(const TwipBox& box, std::ostream* out) {
    *out << "{ left " << box.left << ", top " << box.top << ", width " << box.width << ", height "
         << box.height << " }";
}

}  // namespace tornela
