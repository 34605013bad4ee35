// SPDX-License-Identifier: MIT
#pragma once

// Every element of the window, from the back to the front: what each front end makes, in this
// order, with these names, boxes, borders, colours and type. A front end adds no element of its
// own and keeps the order, which is the stacking: an element covers those before it.

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "Board.h"
#include "ColorCode.h"
#include "RingSet.h"
#include "Twips.h"

namespace tornela {

/// An element's place in the table, counted from the back.
using ElementId = std::size_t;

enum class ElementKind {
    /// A rectangle of one colour with an optional picture; a platform's reports press and release.
    Picture,
    /// A text on the window's surface, centred in its box.
    Label,
    /// The move log: one entry a row, in the order of the moves.
    List,
    Button,
};

/// What a button does when clicked.
enum class Command { NewGame, Hint, About, Exit };

struct Element {
    /// The element's name, which the toolkit's object carries too: "Stolva_0", "Ring3_1", "CmdNew".
    std::string name{};
    ElementKind kind = ElementKind::Picture;
    /// The box the element is made with; only ring elements ever move.
    TwipBox box{};
    /// A thin black line round a picture, a single line round a label.
    bool bordered = false;
    /// Nothing: the toolkit's own surface for the kind, which for pictures and labels is the
    /// window's face.
    std::optional<ColorValue> background{};
    /// Nothing: the toolkit's own text colour.
    std::optional<ColorValue> textColour{};
    std::string_view text{};
    /// The size of the window's bold face for the element's text.
    double fontPoints = 0;
    /// The platform whose press and release the element reports; nothing for the others.
    std::optional<PlatformIndex> platform{};
    /// A button's command.
    std::optional<Command> command{};
    /// Shows the peg picture at its corner.
    bool pegPicture = false;

    /// Whether a press on the element is reported: those of the platforms, which start a move.
    [[nodiscard]] bool ReportsPresses() const { return platform.has_value(); }
};

namespace element {

/// Label_j, the caption under platform j.
[[nodiscard]] constexpr ElementId Caption(PlatformIndex platform) { return static_cast<ElementId>(platform); }
/// Stolva_j, the base area of platform j, its hit area at the back.
[[nodiscard]] constexpr ElementId BaseArea(PlatformIndex platform) { return kPlatforms + Caption(platform); }
/// Peg_j.
[[nodiscard]] constexpr ElementId Peg(PlatformIndex platform) { return kPlatforms + BaseArea(platform); }
/// lblTime, the clock.
inline constexpr ElementId kTime = Peg(kPlatforms);
/// List1, the move log.
inline constexpr ElementId kMoveList = kTime + 1;
/// CmdNew, CmdRefer, CmdAbout and CmdEnd.
inline constexpr ElementId kNewButton = kMoveList + 1;
inline constexpr ElementId kReferButton = kNewButton + 1;
inline constexpr ElementId kAboutButton = kReferButton + 1;
inline constexpr ElementId kEndButton = kAboutButton + 1;
/// Ring_k, the preview column's element of ring k (1, the widest, at the bottom, to 10); the upper
/// ones cover the lower.
[[nodiscard]] constexpr ElementId Preview(int ring) { return kEndButton + static_cast<ElementId>(ring); }
/// RingK_j, ring K's element on platform j: every ring has one on each platform, of no height
/// where the ring is not.
[[nodiscard]] constexpr ElementId BoardRing(int ring, PlatformIndex platform) {
    return Preview(kMaxRings) + kPlatforms * static_cast<ElementId>(ring - 1) +
           static_cast<ElementId>(platform) + 1;
}
inline constexpr ElementId kCount = BoardRing(kMaxRings, kPlatforms - 1) + 1;

}  // namespace element

/// The table, indexed by ElementId.
[[nodiscard]] const std::array<Element, element::kCount>& WindowElements();

/// The platform of the element, given what a front end found under the pointer: nothing for the
/// elements of no platform, and where the pointer is over nothing of the window's.
[[nodiscard]] std::optional<PlatformIndex> PlatformOf(std::optional<ElementId> element);

/// The element whose toolkit object is `handle`, in a front end's objects kept by ElementId; nothing
/// for a null handle or one that is not the window's.
template <typename Handle>
[[nodiscard]] std::optional<ElementId> FindElement(const std::array<Handle, element::kCount>& elements,
                                                   Handle handle) {
    if (handle == nullptr) {
        return std::nullopt;
    }
    const auto found = std::find(elements.begin(), elements.end(), handle);
    if (found == elements.end()) {
        return std::nullopt;
    }
    return static_cast<ElementId>(found - elements.begin());
}

}  // namespace tornela
