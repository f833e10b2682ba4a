// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/walk/glyphs.h"

#include <string>
#include <vector>

namespace tochkomer {

// A glyph as a task shows it: its dots, its caption ("3", "принято"), and the dots to frame
// (those a task's code changed from the program's font).
struct CaptionedGlyph {
    Glyph dots{};
    std::string caption;
    Glyph framed{};
};

// The size of a picture of `count` glyphs, in CSS pixels: six to a row.
struct PictureSize {
    int width = 0;
    int height = 0;
};
PictureSize glyphPictureSize(int count);

// Glyphs as an SVG picture, six to a row, each grid with its row and column numbers (as the texts
// name dots, "3.2"), lit dots dark, framed dots in a red square. The same glyphs give the
// same bytes on every machine.
std::string glyphPictureSvg(const std::vector<CaptionedGlyph>& glyphs);

} // namespace tochkomer
