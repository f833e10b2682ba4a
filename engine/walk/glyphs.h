// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace tochkomer {

inline constexpr int DigitCount = 10;
inline constexpr int GlyphRows = 7;
inline constexpr int GlyphColumns = 5;
inline constexpr int GlyphDots = GlyphRows * GlyphColumns;

// One digit's 35 dots, row by row from the top, each row left to right; 1 = lit.
using Glyph = std::array<std::uint8_t, GlyphDots>;

// A dot's 1-based number in the same row-major order: 1 is top left, 35 bottom right.
using DotIndex = int;

constexpr DotIndex dotIndex(int row, int column) { return row * GlyphColumns + column + 1; }
constexpr int rowOf(DotIndex k) { return (k - 1) / GlyphColumns; }
constexpr int columnOf(DotIndex k) { return (k - 1) % GlyphColumns; }

namespace detail {
constexpr Glyph glyphFromBits(std::string_view bits)
{
    Glyph glyph{};
    for (int i = 0; i < GlyphDots; ++i)
        glyph[i] = bits[i] == '1' ? 1 : 0;
    return glyph;
}
} // namespace detail

// The 5x7 dot-matrix font of the ten digits, one row of five dots per group.
inline constexpr std::array<Glyph, DigitCount> Glyphs = {
    detail::glyphFromBits("01110" "10001" "10001" "10001" "10001" "10001" "01110"),
    detail::glyphFromBits("00100" "01100" "00100" "00100" "00100" "00100" "11111"),
    detail::glyphFromBits("01110" "10001" "00001" "00010" "00100" "01000" "11111"),
    detail::glyphFromBits("01110" "10001" "00001" "00110" "00001" "10001" "01110"),
    detail::glyphFromBits("10001" "10001" "10001" "01111" "00001" "00001" "00001"),
    detail::glyphFromBits("11111" "10000" "10000" "11110" "00001" "00001" "11110"),
    detail::glyphFromBits("01110" "10001" "10000" "11110" "10001" "10001" "01110"),
    detail::glyphFromBits("11111" "00001" "00001" "00001" "00001" "00001" "00001"),
    detail::glyphFromBits("01110" "10001" "10001" "01110" "10001" "10001" "01110"),
    detail::glyphFromBits("01110" "10001" "10001" "01111" "00001" "10001" "01110"),
};
static_assert(sizeof(Glyphs) == DigitCount * GlyphDots, "the ten glyphs lie back to back");

constexpr std::uint8_t dotOf(int digit, int row, int column)
{
    return Glyphs[digit][row * GlyphColumns + column];
}

constexpr std::uint8_t dotOf(int digit, DotIndex k) { return Glyphs[digit][k - 1]; }

constexpr bool digitsDifferAt(int first, int second, int row, int column)
{
    return dotOf(first, row, column) != dotOf(second, row, column);
}

} // namespace tochkomer
