// SPDX-License-Identifier: MIT
#pragma once

// The window's type in both its sizes and the peg picture, made for one density: a change of
// density makes a new set, which the controls take before the old one is deleted.

#include <windows.h>

namespace tornela {

class DensityResources {
public:
    explicit DensityResources(int dpi);
    DensityResources(const DensityResources&) = delete;
    DensityResources& operator=(const DensityResources&) = delete;
    DensityResources(DensityResources&&) = delete;
    DensityResources& operator=(DensityResources&&) = delete;
    ~DensityResources();

    /// The font of an element whose type the table sizes at `points`.
    [[nodiscard]] HFONT FontOf(double points) const noexcept;
    [[nodiscard]] HBITMAP PegPicture() const noexcept { return pegPicture_; }

private:
    HFONT font_;
    HFONT smallFont_;
    HBITMAP pegPicture_;
};

}  // namespace tornela
