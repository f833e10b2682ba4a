// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tochkomer {

// Whether a text is UTF-8 as the standard has it: no overlong forms, no surrogates, nothing
// above U+10FFFF. A letter begun at the very end and not finished is told apart, since it
// means a file cut short rather than one in another encoding.
enum class Utf8Check { Valid, CutShort, Invalid };
Utf8Check checkUtf8(std::string_view text);

// The start of a text to quote in a message: at most `letters` letters, cut between letters,
// then "…" when anything was left out. Bytes that are not UTF-8 become "?", so the quote is
// always UTF-8 whatever it was cut from.
std::string quotedStart(std::string_view text, std::size_t letters = 20);

} // namespace tochkomer
