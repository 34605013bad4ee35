// SPDX-License-Identifier: MIT
#include "GuiObjects.h"

#include <winternl.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "WindowsHandle.h"

namespace tornela::probe {

namespace {

// Where a 64-bit process's PEB points at its GDI handle table, and the table's entries, laid out
// alike by Windows and Wine; an entry in use has a type.
constexpr std::size_t kGdiHandleTableInPeb = 0xF8;
// 0x10000 entries of 24 bytes each, so the whole table is read in one go as 1,572,864 bytes.
constexpr std::size_t kGdiHandles = 0x10000;
struct GdiHandleEntry {
    std::uint64_t object;
    std::uint32_t owner;
    std::uint16_t unique;
    std::uint8_t type;
    std::uint8_t flags;
    std::uint64_t userPointer;
};
// The fields take 8 + 4 + 2 + 1 + 1 + 8 bytes, and userPointer already falls on an 8-byte
// boundary, so there is no padding; any other size would misread every entry after the first.
static_assert(sizeof(GdiHandleEntry) == 24);

class Process {
public:
    // The process is opened only for querying and reading memory. Opened is false when the process
    // refuses even that, and CountGuiObjects then gives up.
    explicit Process(DWORD id)
        : handle_(OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, id)) {}

    [[nodiscard]] bool Opened() const { return handle_.Valid(); }
    [[nodiscard]] HANDLE Get() const { return handle_.Get(); }

    template <typename Value>
    bool Read(const void* address, Value* into, std::size_t count = 1) const {
        SIZE_T got = 0;
        // Succeeds only when every requested byte was copied, so a partial read of the table
        // counts as a failure rather than leaving zeroed entries behind.
        return ReadProcessMemory(handle_.Get(), address, into, sizeof(Value) * count, &got) != 0 &&
               got == sizeof(Value) * count;
    }

private:
    WindowsHandle handle_;
};

std::optional<unsigned long> GdiObjectsInTable(const Process& process) {
    PROCESS_BASIC_INFORMATION basics{};
    if (NtQueryInformationProcess(process.Get(), ProcessBasicInformation, &basics, sizeof basics, nullptr) !=
        0) {
        return std::nullopt;
    }
    const void* table = nullptr;
    const auto* peb = reinterpret_cast<const char*>(basics.PebBaseAddress);
    // A null table pointer means there is no table, not that the process holds zero objects.
    if (!process.Read(peb + kGdiHandleTableInPeb, &table) || table == nullptr) {
        return std::nullopt;
    }
    std::vector<GdiHandleEntry> entries(kGdiHandles);
    if (!process.Read(table, entries.data(), entries.size())) {
        return std::nullopt;
    }
    unsigned long inUse = 0;
    for (const GdiHandleEntry& entry : entries) {
        inUse += entry.type != 0 ? 1 : 0;
    }
    return inUse;
}

// The window and all the windows inside it.
unsigned long WindowsWithin(HWND window) {
    // Counts the window itself plus each child's whole subtree: a window with two children, one of
    // which has a child of its own, gives 1 + 1 + (1 + 1) = 4.
    unsigned long count = 1;
    for (HWND child = GetWindow(window, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        count += WindowsWithin(child);
    }
    return count;
}

unsigned long WindowsOf(DWORD processId) {
    unsigned long count = 0;
    // Walks the top-level windows and counts the whole tree under each one that the process owns.
    for (HWND window = FindWindowExW(nullptr, nullptr, nullptr, nullptr); window != nullptr;
         window = FindWindowExW(nullptr, window, nullptr, nullptr)) {
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        count += owner == processId ? WindowsWithin(window) : 0;
    }
    return count;
}

}  // namespace

bool CountGuiObjects(HWND window, GuiObjectCount& count) {
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    const Process process(processId);
    if (!process.Opened()) {
        return false;
    }
    // An answer of 0 is taken as unsupported, so the slower count runs; a process that truly held
    // no objects would be handled the same way.
    count.gdi = GetGuiResources(process.Get(), GR_GDIOBJECTS);
    if (count.gdi == 0) {
        const std::optional<unsigned long> inTable = GdiObjectsInTable(process);
        if (!inTable) {
            return false;
        }
        count.gdi = *inTable;
    }
    count.user = GetGuiResources(process.Get(), GR_USEROBJECTS);
    // The window count cannot fail, so only the GDI fallback can make the whole call return false.
    if (count.user == 0) {
        count.user = WindowsOf(processId);
    }
    return true;
}

}  // namespace tornela::probe
