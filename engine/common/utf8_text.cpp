// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/common/utf8_text.h"

namespace tochkomer {

namespace {

// The length of the well-formed letter at `at`, 0 when the bytes there are not one, and -1
// when they are the start of one that the text's end cuts short.
int letterAt(std::string_view text, std::size_t at)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[at + k]); };
    const unsigned char first = byte(0);
    if (first < 0x80)
        return 1;
    // The second byte's range rules out overlong forms (E0, F0), surrogates (ED) and
    // code points above U+10FFFF (F4), as the standard's table of well-formed bytes does.
    int length = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (first >= 0xC2 && first <= 0xDF)
        length = 2;
    else if (first >= 0xE0 && first <= 0xEF)
        length = 3, low = first == 0xE0 ? 0xA0 : 0x80, high = first == 0xED ? 0x9F : 0xBF;
    else if (first >= 0xF0 && first <= 0xF4)
        length = 4, low = first == 0xF0 ? 0x90 : 0x80, high = first == 0xF4 ? 0x8F : 0xBF;
    else
        return 0;
    for (int k = 1; k < length; ++k) {
        if (at + std::size_t(k) >= text.size())
            return -1;
        const unsigned char next = byte(std::size_t(k));
        if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF))
            return 0;
    }
    return length;
}

} // namespace

Utf8Check checkUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const int length = letterAt(text, i);
        if (length == 0)
            return Utf8Check::Invalid;
        if (length < 0)
            return Utf8Check::CutShort;
        i += std::size_t(length);
    }
    return Utf8Check::Valid;
}

std::string quotedStart(std::string_view text, std::size_t letters)
{
    std::string quote;
    std::size_t i = 0;
    for (std::size_t taken = 0; i < text.size() && taken < letters; ++taken) {
        const int length = letterAt(text, i);
        if (length > 0) {
            quote += text.substr(i, std::size_t(length));
            i += std::size_t(length);
        } else {
            quote += '?';
            ++i;
        }
    }
    return i < text.size() ? quote + "…" : quote;
}

} // namespace tochkomer
