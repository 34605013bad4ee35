// SPDX-License-Identifier: MIT
#pragma once

// Environment variables set or unset for one test and put back as they were when it ends.

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

namespace tornela::test {

class EnvironmentScope {
public:
    EnvironmentScope() = default;
    EnvironmentScope(const EnvironmentScope&) = delete;
    EnvironmentScope& operator=(const EnvironmentScope&) = delete;
    EnvironmentScope(EnvironmentScope&&) = delete;
    EnvironmentScope& operator=(EnvironmentScope&&) = delete;
    ~EnvironmentScope() {
        for (const auto& [name, value] : saved_) {
            Put(name, value);
        }
    }

    /// Sets `name` to `value`, or unsets it for nothing.
    void Set(const std::string& name, const std::optional<std::string>& value) {
        if (!saved_.contains(name)) {
            const char* const old = std::getenv(name.c_str());
            saved_[name] = old != nullptr ? std::optional<std::string>(old) : std::nullopt;
        }
        Put(name, value);
    }

private:
    static void Put(const std::string& name, const std::optional<std::string>& value) {
        if (value) {
            ::setenv(name.c_str(), value->c_str(), 1);
        } else {
            ::unsetenv(name.c_str());
        }
    }

    std::map<std::string, std::optional<std::string>> saved_;
};

}  // namespace tornela::test
