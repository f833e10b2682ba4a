// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace tochkomer {

// A 24-bit colour, 0xRRGGBB.
using TColor = std::uint32_t;

// Each component must be 0 to 255: nothing is masked, so a larger value would spill into the next
// channel. rgb(128, 0, 128) packs to 0x800080.
constexpr TColor rgb(int red, int green, int blue)
{
    return TColor(red) << 16 | TColor(green) << 8 | TColor(blue);
}

inline constexpr TColor clWhite = rgb(255, 255, 255);
inline constexpr TColor clMedGray = rgb(160, 160, 164);
inline constexpr TColor clPurple = rgb(128, 0, 128);
inline constexpr TColor clRed = rgb(255, 0, 0);
inline constexpr TColor clBlue = rgb(0, 0, 255);
inline constexpr TColor clCream = rgb(255, 251, 240);

} // namespace tochkomer
