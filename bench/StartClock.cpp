// SPDX-License-Identifier: MIT
#include "StartClock.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>

// The atomic flag lets only the first call in the process go on, even when several threads reach
// it together. Both clocks are read before the environment and the file are looked at, so that
// time is not counted.
void WriteStartClockOnce() {
    static std::atomic_flag called = ATOMIC_FLAG_INIT;
    if (called.test_and_set()) {
        return;
    }
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const long long nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    constexpr long long kNanosecondsPerSecond = 1'000'000'000;
    // For example, 1 s and 250,000,000 ns give 1,250,000,000.
    const long long usedNanoseconds = (used.tv_sec * kNanosecondsPerSecond) + used.tv_nsec;
    const char* const path = std::getenv("FIRST_FRAME_CLOCK_FILE");
    if (path == nullptr) {
        return;
    }
    // O_EXCL makes open fail when the file already exists, which leaves the first process's
    // figures in place.
    const int file = open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (file < 0) {
        return;
    }
    const std::string line = std::to_string(nanoseconds) + " " + std::to_string(usedNanoseconds) + "\n";
    // A clock that cannot be written shows as a program that never drew.
    [[maybe_unused]] const ssize_t written = write(file, line.data(), line.size());
    close(file);
}
