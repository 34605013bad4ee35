// SPDX-License-Identifier: MIT
#pragma once

// A reason the ring set reader gives, or one a test expects of it, as the tests compare and print
// it. GoogleTest prints the standard error types as raw bytes and would look for a printer of
// theirs only in namespace std, where a program may add nothing; so the reader's tests compare
// reasons as this type, which prints its category, number and words, and for a system's own code
// the portable condition it stands for.

#include <ostream>
#include <system_error>
#include <type_traits>
#include <variant>

#include "RingSet.h"

namespace tornela::test {

class Reason {
public:
    /// What the reader gave.
    Reason(std::error_code given) : reason_(given) {}
    /// What a test expects: a portable condition or one of the reader's own reasons.
    Reason(std::error_condition expected) : reason_(expected) {}
    Reason(std::errc expected) : reason_(std::make_error_condition(expected)) {}
    Reason(RingSetErrc expected) : reason_(make_error_code(expected).default_error_condition()) {}

    /// A code and a condition are equal when the code stands for the condition; two codes or two
    /// conditions when they are the same.
    friend bool operator==(const Reason& left, const Reason& right) {
        return std::visit([](const auto& one, const auto& other) { return one == other; }, left.reason_,
                          right.reason_);
    }
    /// Compared with anything but another Reason, one side would print as raw bytes.
    template <typename Other>
    requires(!std::is_same_v<Other, Reason>) friend bool operator==(const Reason&, const Other&) = delete;

    /// "generic 13 "Permission denied"", or for a system's code "tornela.windows 32 "…", standing for
    /// generic 16 "Device or resource busy"".
    friend void PrintTo(const Reason& reason, std::ostream* out) {
        if (const auto* given = std::get_if<std::error_code>(&reason.reason_)) {
            Print(given->category(), given->value(), out);
            const std::error_condition meant = given->default_error_condition();
            if (meant.category() != given->category() && given->category() != std::system_category()) {
                *out << ", standing for ";
                Print(meant.category(), meant.value(), out);
            }
        } else {
            const auto& expected = std::get<std::error_condition>(reason.reason_);
            Print(expected.category(), expected.value(), out);
        }
    }

private:
    static void Print(const std::error_category& category, int value, std::ostream* out) {
        *out << category.name() << ' ' << value << " \"" << category.message(value) << '"';
    }

    std::variant<std::error_code, std::error_condition> reason_;
};

}  // namespace tornela::test
