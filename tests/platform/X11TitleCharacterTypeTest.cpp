// SPDX-License-Identifier: MIT
// The character type Xlib reads window titles in, whatever locale the test itself runs under.

#include <gtest/gtest.h>
#include <langinfo.h>

#include <clocale>
#include <string>

#include "X11TitleCharacterType.h"

namespace tornela::platform {
namespace {

class X11TitleCharacterTypeTest : public ::testing::Test {
protected:
    void TearDown() override { std::setlocale(LC_ALL, started_.c_str()); }

private:
    std::string started_ = std::setlocale(LC_ALL, nullptr);
};

TEST_F(X11TitleCharacterTypeTest, CLocaleGetsAUtf8CharacterTypeAndNothingElse) {
    ASSERT_NE(std::setlocale(LC_ALL, "C"), nullptr);
    UseUtf8CharacterTypeForX11Titles();
    EXPECT_STREQ(nl_langinfo(CODESET), "UTF-8");
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    EXPECT_STREQ(std::setlocale(LC_MESSAGES, nullptr), "C");
}

}  // namespace
}  // namespace tornela::platform
