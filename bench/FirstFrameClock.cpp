// SPDX-License-Identifier: MIT
// Preloaded into the game by bench/wayland.sh (LD_PRELOAD), so that start-up is timed to the same
// event on every display server: the first frame Qt hands to it. Qt's widgets hand every frame
// over through QBackingStore::flush, which this library defines in front of Qt's own. The first
// call writes two figures in nanoseconds into the file that FIRST_FRAME_CLOCK_FILE names: the
// time since the epoch (CLOCK_REALTIME, as `date +%s%N` gives) and the processor time the game
// has used so far, all its threads together, which other work on the machine hardly changes.
// Every call then goes on to Qt's flush. The game itself has no part in it.

#include <dlfcn.h>

#include <QBackingStore>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

void WriteTheTime() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const long long nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    constexpr long long kNanosecondsPerSecond = 1'000'000'000;
    const long long usedNanoseconds = (used.tv_sec * kNanosecondsPerSecond) + used.tv_nsec;
    const char* const path = std::getenv("FIRST_FRAME_CLOCK_FILE");
    if (path == nullptr) {
        return;
    }
    if (std::FILE* const file = std::fopen(path, "we")) {
        std::fprintf(file, "%lld %lld\n", nanoseconds, usedNanoseconds);
        std::fclose(file);
    }
}

}  // namespace

void QBackingStore::flush(const QRegion& region, QWindow* window, const QPoint& offset) {
    static std::atomic_flag timed = ATOMIC_FLAG_INIT;
    if (!timed.test_and_set()) {
        WriteTheTime();
    }
    // Qt's own flush, the next definition after this library's. On this ABI a member function
    // is called as a function whose first argument is the object.
    using Flush = void (*)(QBackingStore*, const QRegion&, QWindow*, const QPoint&);
    static const auto qtFlush =
        reinterpret_cast<Flush>(dlsym(RTLD_NEXT, "_ZN13QBackingStore5flushERK7QRegionP7QWindowRK6QPoint"));
    qtFlush(this, region, window, offset);
}
