// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/code/code_analysis.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

namespace tochkomer {

// A font as a small UTF-8 text file: one line per digit in the form of the glyph table,
//   0: 01110 10001 10001 10001 10001 10001 01110
// the seven rows from the top, each read left to right, 1 = lit; '#' starts a comment, blank
// lines are skipped, and the lines may come in any order.

// Far above any font with comments; a larger file is no font.
inline constexpr std::size_t MaxFontFileSize = 64 * 1024;

struct FontFileError {
    int line; // 1-based; 0 for the file as a whole
    std::string message;
};

std::variant<Font, FontFileError> parseFontFile(std::string_view text);
std::string writeFontFile(const Font& font);

// "Строка N: ..." for an error on a line, the message alone otherwise.
std::string describeFontFileError(const FontFileError& error);

} // namespace tochkomer
