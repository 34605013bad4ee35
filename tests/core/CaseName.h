// SPDX-License-Identifier: MIT
#pragma once

// Names the instances of a table-driven test after the `name` of each case.

#include <gtest/gtest.h>

#include <string>

namespace tornela::test {

struct CaseName {
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& instance) const {
        return instance.param.name;
    }
};

}  // namespace tornela::test
