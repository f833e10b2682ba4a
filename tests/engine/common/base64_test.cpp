// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/common/base64.h"

#include <gtest/gtest.h>

namespace tochkomer {
namespace {

// RFC 4648's examples, each taken from a longer text, so that nothing past the bytes given is read.
TEST(Base64, EncodesTheStandardsExamplesAndReadsNothingPastTheBytes)
{
    const std::string_view text = "foobar\xFF\xFF\xFF";
    const struct {
        std::size_t length;
        const char* encoded;
    } cases[] = {{0, ""}, {1, "Zg=="}, {2, "Zm8="}, {3, "Zm9v"}, {4, "Zm9vYg=="}, {5, "Zm9vYmE="}, {6, "Zm9vYmFy"}};
    for (const auto& c : cases)
        EXPECT_EQ(base64(text.substr(0, c.length)), c.encoded) << "the first " << c.length << " bytes";
    EXPECT_EQ(base64(std::string_view("\xFF\xFE\x00\x80", 4)), "//4AgA==") << "bytes above 127, and a zero, are bytes";
}

} // namespace
} // namespace tochkomer
