// SPDX-License-Identifier: MIT
#include "ElementTable.h"

#include "Captions.h"
#include "Colours.h"
#include "Fonts.h"
#include "WindowLayout.h"

namespace tornela {

namespace {

std::string Indexed(std::string_view name, int index) {
    return std::string(name) + "_" + std::to_string(index);
}

Element Picture(std::string name, TwipBox box, std::optional<ColorValue> background,
                std::optional<PlatformIndex> platform, bool bordered = true) {
    return {.name = std::move(name),
            .kind = ElementKind::Picture,
            .box = box,
            .bordered = bordered,
            .background = background,
            .fontPoints = font::kPoints,
            .platform = platform};
}

Element Button(std::string name, TwipBox box, std::string_view caption, Command command,
               double points = font::kPoints) {
    return {.name = std::move(name),
            .kind = ElementKind::Button,
            .box = box,
            .text = caption,
            .fontPoints = points,
            .command = command};
}

std::array<Element, element::kCount> MakeTable() {
    std::array<Element, element::kCount> table;
    // The captions are drawn on the window's surface, behind everything; each base area lies at the
    // very back of its platform as a hit area of the window's colour, its peg in front of it.
    static constexpr std::array<std::string_view, kPlatforms> kCaptionTexts{"1", "2", "3"};
    for (PlatformIndex j = 0; j < kPlatforms; ++j) {
        table.at(element::Caption(j)) = {.name = Indexed("Label", j),
                                         .kind = ElementKind::Label,
                                         .box = layout::PlatformCaption(j),
                                         .textColour = colour::kPurple,
                                         .text = kCaptionTexts.at(j),
                                         .fontPoints = font::kPoints};
        table.at(element::BaseArea(j)) =
            Picture(Indexed("Stolva", j), layout::BaseArea(j), std::nullopt, j, /*bordered=*/false);
        table.at(element::Peg(j)) = Picture(Indexed("Peg", j), layout::PegBox(j), colour::kLightYellow, j);
        table.at(element::Peg(j)).pegPicture = true;
    }
    table.at(element::kTime) = {.name = "lblTime",
                                .kind = ElementKind::Label,
                                .box = layout::kTimeLabel,
                                .bordered = true,
                                .background = colour::kLightYellow,
                                .textColour = colour::Rgb(0, 0, 0),
                                .fontPoints = font::kPoints};
    table.at(element::kMoveList) = {.name = "List1",
                                    .kind = ElementKind::List,
                                    .box = layout::kMoveList,
                                    .textColour = colour::kDarkRed,
                                    .fontPoints = font::kPoints};
    table.at(element::kNewButton) =
        Button("CmdNew", layout::kNewButton, caption::kNewButton, Command::NewGame);
    table.at(element::kReferButton) =
        Button("CmdRefer", layout::kReferButton, caption::kReferButton, Command::Hint);
    // The longest caption, in the smaller type.
    table.at(element::kAboutButton) =
        Button("CmdAbout", layout::kAboutButton, caption::kAboutButton, Command::About, font::kSmallPoints);
    table.at(element::kEndButton) = Button("CmdEnd", layout::kEndButton, caption::kEndButton, Command::Exit);
    // The preview column takes no part in moves and wears the window's colour until a game
    // colours it.
    for (int ring = 1; ring <= kMaxRings; ++ring) {
        table.at(element::Preview(ring)) =
            Picture(Indexed("Ring", ring), layout::PreviewBox(ring), std::nullopt, std::nullopt);
    }
    // In front of everything, so that rings cover the pegs; each is made standing in a full stack.
    for (int ring = 1; ring <= kMaxRings; ++ring) {
        for (PlatformIndex j = 0; j < kPlatforms; ++j) {
            table.at(element::BoardRing(ring, j)) =
                Picture(Indexed("Ring" + std::to_string(ring), j), layout::RingBox(ring, j, ring, true),
                        colour::kLightCyan, j);
        }
    }
    return table;
}

}  // namespace

const std::array<Element, element::kCount>& WindowElements() {
    static const std::array<Element, element::kCount> kTable = MakeTable();
    return kTable;
}

std::optional<PlatformIndex> PlatformOf(std::optional<ElementId> element) {
    if (!element || *element >= element::kCount) {
        return std::nullopt;
    }
    return WindowElements().at(*element).platform;
}

}  // namespace tornela
