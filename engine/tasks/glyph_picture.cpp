// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/tasks/glyph_picture.h"

#include "engine/tasks/xml_text.h"

#include <algorithm>

namespace tochkomer {

namespace {

constexpr int Pitch = 20; // from one dot's centre to the next
constexpr int Radius = 8;
constexpr int Margin = 8;
constexpr int CaptionHeight = 22;
constexpr int Gap = 16; // between two glyphs
constexpr int Labels = 14; // the row numbers on the left of a grid, the column numbers above it
constexpr int GridWidth = GlyphColumns * Pitch;
constexpr int GridHeight = GlyphRows * Pitch;
constexpr int GlyphWidth = Labels + GridWidth;
constexpr int MostInARow = 6; // more glyphs go on to another row, so that a narrow page shows them larger
constexpr int RowHeight = CaptionHeight + Labels + GridHeight + Gap;

std::string number(int n)
{
    return std::to_string(n);
}

// The parts every glyph repeats, defined once a picture: the grid of dark discs with its row and
// column numbers (the texts name a dot "3.2", row 3, column 2), a lit disc and the frame of a
// changed dot.
std::string definitions()
{
    std::string grid = "<g id=\"grid\" fill=\"#e8e8e8\" stroke=\"#b0b0b0\">";
    for (int dot = 1; dot <= GlyphDots; ++dot) {
        const int cx = columnOf(dot) * Pitch + Pitch / 2, cy = rowOf(dot) * Pitch + Pitch / 2;
        grid += "<circle cx=\"" + number(cx) + "\" cy=\"" + number(cy) + "\" r=\"" + number(Radius) + "\"/>";
    }
    std::string numbers = "<g id=\"numbers\" font-size=\"11\" text-anchor=\"middle\" fill=\"#444444\">";
    for (int row = 0; row < GlyphRows; ++row)
        numbers += "<text x=\"" + number(-Labels / 2) + "\" y=\"" + number(row * Pitch + Pitch / 2 + 4) + "\">" +
                   number(row + 1) + "</text>";
    for (int column = 0; column < GlyphColumns; ++column)
        numbers += "<text x=\"" + number(column * Pitch + Pitch / 2) + "\" y=\"-4\">" + number(column + 1) + "</text>";
    return "<defs>" + grid + "</g>" + numbers + "</g><circle id=\"lit\" r=\"" + number(Radius) +
           "\" fill=\"#1a1a1a\"/><rect id=\"changed\" x=\"" + number(-Pitch / 2 + 1) + "\" y=\"" + number(-Pitch / 2 + 1) +
           "\" width=\"" + number(Pitch - 2) + "\" height=\"" + number(Pitch - 2) +
           "\" fill=\"none\" stroke=\"#c00000\" stroke-width=\"2\"/></defs>";
}

std::string used(const char* id, int x, int y)
{
    return "<use xlink:href=\"#" + std::string(id) + "\" x=\"" + number(x) + "\" y=\"" + number(y) + "\"/>";
}

} // namespace

PictureSize glyphPictureSize(int count)
{
    if (count <= 0)
        return {};
    const int columns = std::min(count, MostInARow), rows = (count + MostInARow - 1) / MostInARow;
    return {2 * Margin + columns * GlyphWidth + (columns - 1) * Gap, 2 * Margin + rows * RowHeight - Gap};
}

std::string glyphPictureSvg(const std::vector<CaptionedGlyph>& glyphs)
{
    const PictureSize size = glyphPictureSize(int(glyphs.size()));
    const std::string width = number(size.width), height = number(size.height);
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"" +
                      width + "\" height=\"" + height + "\" viewBox=\"0 0 " + width + " " + height +
                      "\" font-family=\"DejaVu Sans, Arial, sans-serif\">" + definitions() +
                      "<rect width=\"" + width + "\" height=\"" + height + "\" fill=\"#ffffff\"/>";
    for (std::size_t g = 0; g < glyphs.size(); ++g) {
        const CaptionedGlyph& glyph = glyphs[g];
        const int left = Margin + int(g) % MostInARow * (GlyphWidth + Gap) + Labels;
        const int captionTop = Margin + int(g) / MostInARow * RowHeight, top = captionTop + CaptionHeight + Labels;
        svg += "<text x=\"" + number(left + GridWidth / 2) + "\" y=\"" + number(captionTop + 15) +
               "\" font-size=\"16\" font-weight=\"bold\" text-anchor=\"middle\">" + xmlEscaped(glyph.caption) + "</text>";
        svg += "<g class=\"glyph\" transform=\"translate(" + number(left) + "," + number(top) + ")\">";
        svg += used("grid", 0, 0);
        for (int dot = 1; dot <= GlyphDots; ++dot) {
            const int cx = columnOf(dot) * Pitch + Pitch / 2, cy = rowOf(dot) * Pitch + Pitch / 2;
            if (glyph.dots[dot - 1])
                svg += used("lit", cx, cy);
            if (glyph.framed[dot - 1])
                svg += used("changed", cx, cy);
        }
        svg += used("numbers", 0, 0) + "</g>";
    }
    return svg + "</svg>";
}

} // namespace tochkomer
