// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/common/utf8_text.h"

#include <gtest/gtest.h>

namespace tochkomer {
namespace {

// checkUtf8 is held to the borders of well-formed UTF-8 from both sides, with three answers:
// valid, invalid, or cut short when the text ends inside a letter that was good so far.
// quotedStart is then checked on top of it: even from broken bytes, its quote must itself pass
// checkUtf8.
TEST(Utf8Text, OnlyWellFormedUtf8IsValid)
{
    // D0 is the first byte of a two-byte letter: at the end of the text it may still be completed,
    // so it is cut short, but before another letter nothing can mend it.
    const struct {
        const char* what;
        std::string bytes;
        Utf8Check check;
    } cases[] = {
        {"ASCII and Cyrillic", "abc Жж №", Utf8Check::Valid},
        {"the last code point", "\xF4\x8F\xBF\xBF", Utf8Check::Valid},
        {"the last letter before the surrogates", "\xED\x9F\xBF", Utf8Check::Valid},
        {"the first after them", "\xEE\x80\x80", Utf8Check::Valid},
        {"the least three-byte letter", "\xE0\xA0\x80", Utf8Check::Valid},
        {"the least four-byte letter", "\xF0\x90\x80\x80", Utf8Check::Valid},
        {"an overlong slash", "\xC0\xAF", Utf8Check::Invalid},
        {"an overlong two-byte form", "\xC1\xBF", Utf8Check::Invalid},
        {"an overlong three-byte form", "\xE0\x9F\xBF", Utf8Check::Invalid},
        {"an overlong four-byte form", "\xF0\x8F\xBF\xBF", Utf8Check::Invalid},
        {"a high surrogate", "\xED\xA0\x80", Utf8Check::Invalid},
        {"a low surrogate", "\xED\xBF\xBF", Utf8Check::Invalid},
        {"above U+10FFFF", "\xF4\x90\x80\x80", Utf8Check::Invalid},
        {"a five-byte lead", "\xF8\x88\x80\x80\x80", Utf8Check::Invalid},
        {"a lone continuation", "a\x80", Utf8Check::Invalid},
        {"a letter cut by the end", "Ж\xD0", Utf8Check::CutShort},
        {"a four-byte letter cut by the end", "\xF0\x9F\x98", Utf8Check::CutShort},
        {"a letter cut by another", "\xD0Ж", Utf8Check::Invalid},
    };
    for (const auto& c : cases)
        EXPECT_EQ(checkUtf8(c.bytes), c.check) << c.what;
    const std::string text = "ab\xD0\x96";
    EXPECT_EQ(checkUtf8(std::string_view(text).substr(0, 2)), Utf8Check::Valid)
        << "a part of a text is judged by its own bytes, not by the letter after it";
}

TEST(Utf8Text, AQuoteIsAShortUtf8StartOfTheText)
{
    // `letters` counts letters, not bytes, and the ellipsis comes on top of them: five of
    // «длиннее» give «длинн…», while «ровно» fits exactly and gets none. Each bad byte becomes one
    // question mark.
    const struct {
        std::string text;
        std::size_t letters;
        std::string quote;
    } cases[] = {
        {"короткий", 20, "короткий"},
        {"ровно", 5, "ровно"},
        {"длиннее", 5, "длинн…"},
        {std::string(100'000, '9'), 3, "999…"},
        {"a\xFF\xC0z", 20, "a??z"},
        {"ab\xD0", 20, "ab?"},
        {"", 20, ""},
    };
    for (const auto& c : cases) {
        const std::string quote = quotedStart(c.text, c.letters);
        EXPECT_EQ(quote, c.quote) << c.text.substr(0, 40);
        EXPECT_EQ(checkUtf8(quote), Utf8Check::Valid) << quote;
    }
}

} // namespace
} // namespace tochkomer
