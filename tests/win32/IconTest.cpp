// SPDX-License-Identifier: MIT
// The program's icon as Windows draws it from the resources of the built tornela.exe: every image
// of it, drawn over a black and over a white background, shows that background around the emblem
// (title bar, taskbar and Alt+Tab use the small ones), and the 16-colour images, which can only
// leave a pixel out through their AND mask, show each other pixel in one colour over both.

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

// The icon group as it is stored in the resources; entries are packed on two bytes.
#pragma pack(push, 2)
struct GroupHeader {
    WORD reserved;
    WORD type;
    WORD count;
};
struct GroupEntry {
    BYTE width;
    BYTE height;
    BYTE colourCount;
    BYTE reserved;
    WORD planes;
    WORD bitCount;
    DWORD bytes;
    WORD id;
};
#pragma pack(pop)

constexpr WORD kIconResource = 1;
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kWhite = 0xFFFFFF;

struct IconImage {
    int size;
    int bitsPerPixel;
    WORD id;
};

std::string Describe(const IconImage& image) {
    return std::to_string(image.size) + " px, " + std::to_string(image.bitsPerPixel) + " bits";
}

class Program {
public:
    explicit Program(const char* path)
        : module_(LoadLibraryExA(path, nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE)) {}
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    Program(Program&&) = delete;
    Program& operator=(Program&&) = delete;
    ~Program() {
        if (module_ != nullptr) {
            FreeLibrary(module_);
        }
    }

    [[nodiscard]] HMODULE Module() const { return module_; }

    // The bytes of one resource, which live as long as the module.
    [[nodiscard]] std::pair<const BYTE*, DWORD> Resource(WORD id, LPCWSTR type) const {
        const HRSRC found = FindResourceW(module_, MAKEINTRESOURCEW(id), type);
        if (found == nullptr) {
            return {nullptr, 0};
        }
        return {static_cast<const BYTE*>(LockResource(LoadResource(module_, found))),
                SizeofResource(module_, found)};
    }

    [[nodiscard]] std::vector<IconImage> IconImages() const {
        const auto [bytes, size] = Resource(kIconResource, RT_GROUP_ICON);
        std::vector<IconImage> images;
        if (bytes == nullptr || size < sizeof(GroupHeader)) {
            return images;
        }
        const auto* header = reinterpret_cast<const GroupHeader*>(bytes);
        const auto* entries = reinterpret_cast<const GroupEntry*>(bytes + sizeof(GroupHeader));
        for (WORD index = 0; index < header->count; ++index) {
            const GroupEntry& entry = entries[index];
            // A width of 0 stands for 256.
            images.push_back({entry.width == 0 ? 256 : entry.width, entry.bitCount, entry.id});
        }
        return images;
    }

    [[nodiscard]] HICON Icon(const IconImage& image) const {
        const auto [bytes, size] = Resource(image.id, RT_ICON);
        constexpr DWORD kIconFormat = 0x00030000;
        return bytes == nullptr ? nullptr
                                : CreateIconFromResourceEx(const_cast<BYTE*>(bytes), size, TRUE, kIconFormat,
                                                           image.size, image.size, LR_DEFAULTCOLOR);
    }

private:
    HMODULE module_;
};

// The icon's pixels (0xRRGGBB) drawn at its own size over a background of one colour.
std::vector<std::uint32_t> DrawnOver(HICON icon, int size, std::uint32_t background) {
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = size;
    format.bmiHeader.biHeight = -size;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    const HDC device = CreateCompatibleDC(nullptr);
    const HBITMAP canvas = CreateDIBSection(device, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ previous = SelectObject(device, canvas);
    auto* pixels = static_cast<std::uint32_t*>(bits);
    const auto count = static_cast<std::size_t>(size) * static_cast<std::size_t>(size);
    std::fill(pixels, pixels + count, background);
    DrawIconEx(device, 0, 0, icon, size, size, 0, nullptr, DI_NORMAL);
    GdiFlush();
    std::vector<std::uint32_t> drawn(pixels, pixels + count);
    for (std::uint32_t& pixel : drawn) {
        pixel &= 0xFFFFFFU;
    }
    SelectObject(device, previous);
    DeleteObject(canvas);
    DeleteDC(device);
    return drawn;
}

TEST(Icon, EveryImageHasATransparentBackground) {
    const Program program(TORNELA_EXE);
    ASSERT_NE(program.Module(), nullptr) << "cannot open " << TORNELA_EXE;
    const std::vector<IconImage> images = program.IconImages();
    std::vector<std::string> found;
    found.reserve(images.size());
    for (const IconImage& image : images) {
        found.push_back(Describe(image));
    }
    EXPECT_EQ(found, (std::vector<std::string>{"16 px, 4 bits", "32 px, 4 bits", "48 px, 32 bits",
                                               "256 px, 32 bits"}));

    for (const IconImage& image : images) {
        SCOPED_TRACE(Describe(image));
        const HICON icon = program.Icon(image);
        ASSERT_NE(icon, nullptr);
        const std::vector<std::uint32_t> overBlack = DrawnOver(icon, image.size, kBlack);
        const std::vector<std::uint32_t> overWhite = DrawnOver(icon, image.size, kWhite);
        DestroyIcon(icon);

        std::size_t transparent = 0;
        std::size_t mixed = 0;
        for (std::size_t pixel = 0; pixel < overBlack.size(); ++pixel) {
            if (overBlack[pixel] == kBlack && overWhite[pixel] == kWhite) {
                ++transparent;
            } else if (overBlack[pixel] != overWhite[pixel]) {
                ++mixed;
            }
        }
        const auto last = static_cast<std::size_t>(image.size) - 1;
        for (const std::size_t corner :
             std::array<std::size_t, 4>{0, last, last * image.size, last * image.size + last}) {
            EXPECT_EQ(overBlack[corner], kBlack) << "corner pixel " << corner;
            EXPECT_EQ(overWhite[corner], kWhite) << "corner pixel " << corner;
        }
        // The emblem covers less than half of its square.
        EXPECT_GT(transparent * 2, overBlack.size())
            << transparent << " of " << overBlack.size() << " transparent";
        if (image.bitsPerPixel < 32) {
            EXPECT_EQ(mixed, 0U) << "pixels neither left out nor in their own colour";
        }
    }
}

}  // namespace
