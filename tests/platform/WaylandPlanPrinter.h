// SPDX-License-Identifier: MIT
#pragma once

// A Wayland plan as a failing test prints it: each decision by its name.

#include <ostream>

#include "DisplayChoice.h"

namespace tornela::platform {

/// "{ askCompositor: true, mayLeaveTitleBars: false, mayFallBackToX11: true }"
inline void PrintTo(const WaylandPlan& plan, std::ostream* out) {
    const auto text = [](bool decision) { return decision ? "true" : "false"; };
    *out << "{ askCompositor: " << text(plan.askCompositor)
         << ", mayLeaveTitleBars: " << text(plan.mayLeaveTitleBars)
         << ", mayFallBackToX11: " << text(plan.mayFallBackToX11) << " }";
}

}  // namespace tornela::platform
