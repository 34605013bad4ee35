// SPDX-License-Identifier: MIT
#pragma once

// What the tests of the POSIX and the Windows ring set file reader share: the check of pr.ini in
// the working folder, and the table of files that LoadRingSet must refuse, which each system
// instantiates with the files it can make, the ones every system has among them.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <system_error>

#include "ReaderReason.h"
#include "RingSet.h"
#include "ScratchDirectory.h"

namespace tornela::test {

/// In a working folder whose pr.ini is `expected` in full: LoadRingSet() names a missing pr.ini so,
/// and reads one written there.
void ExpectReadsPrIniInWorkingFolder(const std::filesystem::path& expected);

/// The reason LoadRingSet gave for refusing a file, after checking that it names the file in full.
Reason RefusalOf(const std::filesystem::path& file);

inline const Reason kNotARegularFile = RingSetErrc::NotARegularFile;
inline const Reason kPastByteLimit = RingSetErrc::PastByteLimit;

struct RefusalCase {
    std::string name;
    std::filesystem::path (*make)(const ScratchDirectory&);
    Reason reason;
};

inline void PrintTo(const RefusalCase& refusal, std::ostream* out) { *out << refusal.name; }

class RingSetFileRefusal : public ::testing::TestWithParam<RefusalCase> {
protected:
    ScratchDirectory scratch;
};

// Files every system can make, each named pr.ini in the scratch folder.
std::filesystem::path Missing(const ScratchDirectory& scratch);
std::filesystem::path Folder(const ScratchDirectory& scratch);
std::filesystem::path JustPastTheLimit(const ScratchDirectory& scratch);
std::filesystem::path EightGibibytes(const ScratchDirectory& scratch);

}  // namespace tornela::test
