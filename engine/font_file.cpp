// SPDX-License-Identifier: GPL-3.0-or-later
#include "font_file.h"

#include <array>
#include <optional>
#include <vector>

namespace tochkomer {

namespace {

constexpr std::string_view Blanks = " \t\r";

// The length of the UTF-8 sequence that starts at text[at], or 0 where it is not one.
std::size_t utf8SequenceLength(std::string_view text, std::size_t at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    // The smallest code point that needs a sequence this long; anything below it is an overlong
    // form. C0 80 has length 2 but decodes to 0, under 0x80, so it is refused.
    unsigned minimum = 0;
    unsigned codePoint = 0;
    if (lead < 0x80)
        return 1;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, minimum = 0x80, codePoint = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, minimum = 0x800, codePoint = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, minimum = 0x10000, codePoint = lead & 0x07;
    } else {
        return 0;
    }
    // Must come before the loop, which reads length - 1 bytes past the lead.
    if (at + length > text.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return 0;
        codePoint = codePoint << 6 | (byte(at + i) & 0x3F);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    // The lead test lets F5 to F7 through, so the upper limit can only be checked on the decoded
    // value.
    return codePoint < minimum || codePoint > 0x10FFFF || surrogate ? 0 : length;
}

// The line of the first byte that is not UTF-8, if any.
std::optional<int> firstLineNotUtf8(std::string_view text)
{
    int line = 1;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = utf8SequenceLength(text, at);
        if (length == 0)
            return line;
        // A newline is counted once it has been passed, so a bad byte is reported on the line it
        // stands in.
        line += text[at] == '\n';
        at += length;
    }
    return std::nullopt;
}

// '\r' is among the blanks, so lines ending in CR LF parse like those ending in LF. A line of
// blanks alone gives an empty view, which parseFontFile skips.
std::string_view trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::vector<std::string_view> words(std::string_view text)
{
    std::vector<std::string_view> result;
    for (std::size_t at = 0;;) {
        at = text.find_first_not_of(Blanks, at);
        if (at == std::string_view::npos)
            return result;
        // The last word has no blank after it: find_first_of then gives npos, and the minimum
        // turns that into the end of the text.
        const std::size_t end = std::min(text.find_first_of(Blanks, at), text.size());
        result.push_back(text.substr(at, end - at));
        at = end;
    }
}

// Reads one digit's line into the font; an error message, or nothing when it is sound.
std::optional<std::string> parseLine(std::string_view line, Font& font, std::array<int, DigitCount>& seenOn,
                                     int lineNumber)
{
    if (line.size() < 2 || line[0] < '0' || line[0] > '9' || line[1] != ':')
        return "ожидается цифра с двоеточием и семь групп по пять точек, например «0: 01110 10001 10001 "
               "10001 10001 10001 01110».";
    const int digit = line[0] - '0';
    if (seenOn[digit] != 0)
        return "цифра " + std::to_string(digit) + " уже задана в строке " + std::to_string(seenOn[digit]) + ".";

    const std::string_view dots = line.substr(2);
    // Steps by whole characters, so that a stray letter is quoted whole in the message. The step
    // is never 0 only because parseFontFile has checked the encoding and cuts lines at ASCII
    // characters; on unchecked text this loop might not end.
    for (std::size_t at = 0; at < dots.size(); at += utf8SequenceLength(dots, at)) {
        if (dots[at] != '0' && dots[at] != '1' && Blanks.find(dots[at]) == std::string_view::npos)
            return "недопустимый символ «" + std::string(dots.substr(at, utf8SequenceLength(dots, at))) +
                   "»: точки задаются только цифрами 0 и 1.";
    }
    const std::vector<std::string_view> rows = words(dots);
    if (rows.size() != GlyphRows)
        return "нужно 7 групп по 5 точек, а их " + std::to_string(rows.size()) + ".";
    // Filled apart from the font, so a line that fails halfway leaves the font and seenOn as they
    // were.
    Glyph glyph{};
    for (int row = 0; row < GlyphRows; ++row) {
        if (rows[row].size() != GlyphColumns)
            return "в группе " + std::to_string(row + 1) + " нужно 5 точек, а их " +
                   std::to_string(rows[row].size()) + ".";
        // Dots are stored row by row: with five columns, row 2 and column 3, both from 0, is dot 2
        // * 5 + 3 = 13.
        for (int column = 0; column < GlyphColumns; ++column)
            glyph[row * GlyphColumns + column] = rows[row][column] == '1' ? 1 : 0;
    }
    font[digit] = glyph;
    seenOn[digit] = lineNumber;
    return std::nullopt;
}

} // namespace

std::variant<Font, FontFileError> parseFontFile(std::string_view text)
{
    if (text.size() > MaxFontFileSize)
        return FontFileError{0, "Файл слишком велик для шрифта: больше " + std::to_string(MaxFontFileSize / 1024) +
                                    " КиБ."};
    if (const std::optional<int> line = firstLineNotUtf8(text))
        return FontFileError{*line, "текст не в кодировке UTF-8."};
    // The mark is valid UTF-8 itself, so it passes the check above, but parseLine would take it
    // for a wrong first character.
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);

    Font font{};
    std::array<int, DigitCount> seenOn{};
    int lineNumber = 0;
    // The bound includes text.size(), so empty text or a final newline gives one more, empty line,
    // which is skipped. After the last piece, at is text.size() + 1 and the loop ends.
    for (std::size_t at = 0; at <= text.size(); ++lineNumber) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        // The comment goes before the trimming, so that blanks in front of '#' go too and a line
        // with only a comment becomes empty.
        line = trimmed(line.substr(0, line.find('#')));
        if (line.empty())
            continue;
        if (std::optional<std::string> error = parseLine(line, font, seenOn, lineNumber + 1))
            return FontFileError{lineNumber + 1, std::move(*error)};
    }

    // Gathers all the missing digits, so that one message names them together.
    std::string missing;
    for (int digit = 0; digit < DigitCount; ++digit)
        if (seenOn[digit] == 0)
            missing += (missing.empty() ? "" : ", ") + std::to_string(digit);
    if (!missing.empty())
        return FontFileError{0, "В файле нет строк для цифр: " + missing + "."};
    return font;
}

// The output keeps to what parseFontFile accepts: the heading is a comment, and each digit has its
// colon and its rows parted by single blanks.
std::string writeFontFile(const Font& font)
{
    std::string text = "# Шрифт цифр 5×7: строки точек сверху вниз, 1 — точка горит.\n";
    for (int digit = 0; digit < DigitCount; ++digit) {
        text += std::to_string(digit) + ":";
        for (int row = 0; row < GlyphRows; ++row) {
            text += ' ';
            for (int column = 0; column < GlyphColumns; ++column)
                text += font[digit][row * GlyphColumns + column] ? '1' : '0';
        }
        text += '\n';
    }
    return text;
}

std::string describeFontFileError(const FontFileError& error)
{
    if (error.line == 0)
        return error.message;
    return "Строка " + std::to_string(error.line) + ": " + error.message;
}

} // namespace tochkomer
