// SPDX-License-Identifier: MIT
#pragma once

// A fresh directory for a test's own files, removed with everything in it when the test ends.

#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <system_error>

namespace tornela::test {

class ScratchDirectory {
public:
    // A name no other test has taken: create_directory tells a new folder from one that was there,
    // on every system.
    ScratchDirectory() {
        std::random_device seed;
        std::mt19937_64 names(seed());
        for (int attempt = 0; attempt < kAttempts; ++attempt) {
            path_ = std::filesystem::temp_directory_path() / ("tornela-core-" + std::to_string(names()));
            if (std::filesystem::create_directory(path_)) {
                return;
            }
        }
        throw std::runtime_error("cannot make a scratch directory in " +
                                 std::filesystem::temp_directory_path().string());
    }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;
    ScratchDirectory(ScratchDirectory&&) = delete;
    ScratchDirectory& operator=(ScratchDirectory&&) = delete;
    ~ScratchDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    [[nodiscard]] const std::filesystem::path& Path() const noexcept { return path_; }

    /// Writes a file of exactly these bytes and returns its path.
    [[nodiscard]] std::filesystem::path Write(const std::string& name, const std::string& bytes) const {
        std::filesystem::path file = path_ / name;
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }

private:
    static constexpr int kAttempts = 100;
    std::filesystem::path path_;
};

}  // namespace tornela::test
