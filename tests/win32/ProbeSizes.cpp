// SPDX-License-Identifier: MIT
#include "ProbeSizes.h"

#include <filesystem>

#include "ElementSizes.h"
#include "Fonts.h"
#include "WindowLayout.h"
#include "WindowsHandle.h"

namespace tornela::probe {

namespace {

// How long the game's thread may take to come to its message loop on a busy machine.
constexpr DWORD kPatienceMilliseconds = 30000;

// probe_hook.dll is expected next to the running executable. GetModuleFileNameW returns the number
// of characters it copied, so the resize trims the buffer to the path.
std::filesystem::path HookLibrary() {
    std::wstring path(MAX_PATH, L'\0');
    path.resize(GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
    return std::filesystem::path(path).replace_filename(L"probe_hook.dll");
}

// The sizes as the hook reads them in the game's thread, after the game's next message.
std::optional<ElementSizes> ReadSizes(HWND game) {
    // The mapping is backed by the paging file, exactly one ElementSizes long, and named so that
    // the hook in the game's process can open it.
    const WindowsHandle memory(CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                                  sizeof(ElementSizes), kSizesMemory));
    // The event is manual-reset and starts unset, so the hook's SetEvent stays visible to the wait
    // below.
    const WindowsHandle read(CreateEventW(nullptr, TRUE, FALSE, kSizesRead));
    // Loaded here only so that SetWindowsHookExW has a module to name; Windows loads the same DLL
    // into the game's process for the hook.
    const HMODULE library = LoadLibraryW(HookLibrary().c_str());
    const auto procedure = reinterpret_cast<HOOKPROC>(
        reinterpret_cast<void*>(library != nullptr ? GetProcAddress(library, kHookProcedure) : nullptr));
    if (!memory.Valid() || !read.Valid() || procedure == nullptr) {
        return std::nullopt;
    }
    const HHOOK hook =
        SetWindowsHookExW(WH_GETMESSAGE, procedure, library, GetWindowThreadProcessId(game, nullptr));
    std::optional<ElementSizes> sizes;
    // Short-circuits: nothing is posted if the hook failed, and nothing is read unless the hook
    // signalled within the patience. The hook answers when the game's thread takes the message
    // from its queue.
    if (hook != nullptr && PostMessageW(game, RegisterWindowMessageW(kReadSizesMessage), 0, 0) != 0 &&
        WaitForSingleObject(read.Get(), kPatienceMilliseconds) == WAIT_OBJECT_0) {
        if (const void* view = MapViewOfFile(memory.Get(), FILE_MAP_READ, 0, 0, 0)) {
            sizes = *static_cast<const ElementSizes*>(view);
            UnmapViewOfFile(view);
        }
    }
    // Unhooked whether or not the read succeeded.
    if (hook != nullptr) {
        UnhookWindowsHookEx(hook);
    }
    return sizes;
}

// The element as the player knows it: its name, and its text where it has one.
std::string Seen(const Element& row) {
    return row.text.empty() ? row.name : row.name + " «" + std::string(row.text) + "»";
}

std::string Size(SIZE size) { return std::to_string(size.cx) + "x" + std::to_string(size.cy) + " px"; }

}  // namespace

// Returns nullopt only when the sizes could not be read at all; an empty string means every
// element agreed.
std::optional<std::string> SizeDifferences(HWND game, int dpi) {
    const auto sizes = ReadSizes(game);
    if (!sizes) {
        return std::nullopt;
    }
    // The peg picture scales with density: a 40-pixel width at 1.5 times the layout density
    // becomes 60.
    const SIZE pegPicture{MulDiv(layout::kPegPictureWidth, dpi, kLayoutDotsPerInch),
                          MulDiv(layout::kPegPictureHeight, dpi, kLayoutDotsPerInch)};
    std::string differences;
    for (ElementId id = 0; id < element::kCount; ++id) {
        const Element& row = WindowElements().at(id);
        const ElementSize& actual = sizes->at(id);
        // Elements other than pictures are checked on their type height. Pictures are checked only
        // when they show a peg, and all other pictures go unchecked.
        if (row.kind != ElementKind::Picture) {
            const int type = font::Pixels(row.fontPoints, dpi);
            if (actual.typePixels != type) {
                differences += Seen(row) + ": type " + std::to_string(actual.typePixels) + " px high, not " +
                               std::to_string(type) + " px\n";
            }
        } else if (row.pegPicture &&
                   (actual.picture.cx != pegPicture.cx || actual.picture.cy != pegPicture.cy)) {
            differences +=
                Seen(row) + ": peg picture " + Size(actual.picture) + ", not " + Size(pegPicture) + "\n";
        }
    }
    return differences;
}

}  // namespace tornela::probe
