// SPDX-License-Identifier: MIT
#include "GuiObjects.h"

#include <winternl.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace tornela::probe {

namespace {

// Where a 64-bit process's PEB points at its GDI handle table, and the table's entries, laid out
// alike by Windows and Wine; an entry in use has a type.
constexpr std::size_t kGdiHandleTableInPeb = 0xF8;
constexpr std::size_t kGdiHandles = 0x10000;
struct GdiHandleEntry {
    std::uint64_t object;
    std::uint32_t owner;
    std::uint16_t unique;
    std::uint8_t type;
    std::uint8_t flags;
    std::uint64_t userPointer;
};
static_assert(sizeof(GdiHandleEntry) == 24);

class Process {
public:
    explicit Process(DWORD id)
        : handle_(OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, id)) {}
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    Process(Process&&) = delete;
    Process& operator=(Process&&) = delete;
    ~Process() {
        if (handle_ != nullptr) {
            CloseHandle(handle_);
        }
    }

    [[nodiscard]] HANDLE Get() const { return handle_; }

    template <typename Value>
    bool Read(std::uintptr_t address, Value* into, std::size_t count = 1) const {
        SIZE_T got = 0;
        return ReadProcessMemory(handle_, reinterpret_cast<const void*>(address), into, sizeof(Value) * count,
                                 &got) != 0 &&
               got == sizeof(Value) * count;
    }

private:
    HANDLE handle_;
};

std::optional<unsigned long> GdiObjectsInTable(const Process& process) {
    PROCESS_BASIC_INFORMATION basics{};
    if (NtQueryInformationProcess(process.Get(), ProcessBasicInformation, &basics, sizeof basics, nullptr) !=
        0) {
        return std::nullopt;
    }
    std::uint64_t table = 0;
    if (!process.Read(reinterpret_cast<std::uintptr_t>(basics.PebBaseAddress) + kGdiHandleTableInPeb,
                      &table) ||
        table == 0) {
        return std::nullopt;
    }
    std::vector<GdiHandleEntry> entries(kGdiHandles);
    if (!process.Read(static_cast<std::uintptr_t>(table), entries.data(), entries.size())) {
        return std::nullopt;
    }
    unsigned long inUse = 0;
    for (const GdiHandleEntry& entry : entries) {
        inUse += entry.type != 0 ? 1 : 0;
    }
    return inUse;
}

struct WindowCount {
    DWORD processId;
    unsigned long windows;
};

BOOL CALLBACK CountChild(HWND /*window*/, LPARAM count) {
    ++reinterpret_cast<WindowCount*>(count)->windows;
    return TRUE;
}

BOOL CALLBACK CountTopLevel(HWND window, LPARAM count) {
    auto* windows = reinterpret_cast<WindowCount*>(count);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == windows->processId) {
        ++windows->windows;
        EnumChildWindows(window, CountChild, count);
    }
    return TRUE;
}

unsigned long WindowsOf(DWORD processId) {
    WindowCount count{processId, 0};
    EnumWindows(CountTopLevel, reinterpret_cast<LPARAM>(&count));
    return count.windows;
}

}  // namespace

bool CountGuiObjects(HWND window, GuiObjectCount& count) {
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    const Process process(processId);
    if (process.Get() == nullptr) {
        return false;
    }
    count.gdi = GetGuiResources(process.Get(), GR_GDIOBJECTS);
    if (count.gdi == 0) {
        const std::optional<unsigned long> inTable = GdiObjectsInTable(process);
        if (!inTable) {
            return false;
        }
        count.gdi = *inTable;
    }
    count.user = GetGuiResources(process.Get(), GR_USEROBJECTS);
    if (count.user == 0) {
        count.user = WindowsOf(processId);
    }
    return true;
}

}  // namespace tornela::probe
