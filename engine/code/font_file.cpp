// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/code/font_file.h"

#include <array>
#include <cstdio>
#include <optional>
#include <vector>

namespace tochkomer {

namespace {

// Turns a digit font into text and back. parseFontFile checks the size and the encoding first,
// then cuts the text into lines and hands each one that holds more than a comment to parseLine,
// which fills the font and notes in seenOn where each digit was set. The first fault ends the
// reading, while digits still unset at the end are reported together. The encoding check has to
// come first, because parseLine steps through the dots by whole UTF-8 characters. What
// writeFontFile produces, parseFontFile reads back.
constexpr std::string_view Blanks = " \t\r";

// The length of the UTF-8 sequence that starts at text[at], or 0 where it is not one.
std::size_t utf8SequenceLength(std::string_view text, std::size_t at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    // The smallest code point that needs this many bytes. A smaller one is an overlong form and is
    // refused at the end: C0 80 decodes to 0, below 0x80.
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
    // Must precede the loop, which would otherwise read past the end of a sequence cut short.
    if (at + length > text.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return 0;
        codePoint = codePoint << 6 | (byte(at + i) & 0x3F);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    return codePoint < minimum || codePoint > 0x10FFFF || surrogate ? 0 : length;
}

// The code point of a sound UTF-8 sequence.
char32_t codePointOf(std::string_view sequence)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(sequence[i]); };
    if (sequence.size() == 1)
        return byte(0);
    // The shift leaves the lead byte's payload bits: 0xFF >> 3 is 0x1F for two bytes, then 0x0F
    // for three and 0x07 for four.
    char32_t codePoint = byte(0) & (0xFF >> (sequence.size() + 1));
    for (std::size_t i = 1; i < sequence.size(); ++i)
        codePoint = codePoint << 6 | (byte(i) & 0x3F);
    return codePoint;
}

// What a reader cannot see, or would take for a 0 or a 1 (or a space), named in words.
std::string_view confusableName(char32_t c)
{
    switch (c) {
    case 0x00A0: return "неразрывный пробел";
    case 0x00AD: return "мягкий перенос";
    case 0x2007: return "цифровой пробел";
    case 0x2009: return "тонкий пробел";
    case 0x200B: return "пробел нулевой ширины";
    case 0x200C: return "разъединитель нулевой ширины";
    case 0x200D: return "соединитель нулевой ширины";
    case 0x202F: return "узкий неразрывный пробел";
    case 0x2060: return "соединитель слов";
    case 0x3000: return "широкий пробел";
    case 0xFEFF: return "неразрывный пробел нулевой ширины";
    case 0x043E: return "кириллическая буква «о»";
    case 0x041E: return "кириллическая заглавная буква «О»";
    case 0x03BF: return "греческая буква «омикрон»";
    case 0x039F: return "греческая заглавная буква «омикрон»";
    case 'o': return "латинская буква «o»";
    case 'O': return "латинская заглавная буква «O»";
    case 'l': return "латинская буква «l»";
    case 'I': return "латинская заглавная буква «I»";
    case '|': return "вертикальная черта";
    case 0x0406: return "кириллическая заглавная буква «І»";
    case 0x0456: return "кириллическая буква «і»";
    case 0xFF10: return "полноширинная цифра 0";
    case 0xFF11: return "полноширинная цифра 1";
    default: break;
    }
    // The ranges come after the switch, so a character with a name of its own, such as U+2007,
    // keeps it.
    if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0))
        return "управляющий символ";
    if (c >= 0x2000 && c <= 0x200A)
        return "пробел особой ширины";
    if (c == 0x2028 || c == 0x2029)
        return "разделитель строк";
    return {};
}

// «x», or for a character that hides or passes for another, «x» with its code and name:
// «U+00A0 (неразрывный пробел)».
std::string describedCharacter(std::string_view sequence)
{
    const char32_t c = codePointOf(sequence);
    const std::string_view name = confusableName(c);
    // An empty name means the character can be shown as it is.
    if (name.empty())
        return "«" + std::string(sequence) + "»";
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", unsigned(c));
    // The range up to U+2060 also spans visible signs such as the dash U+2014, but those have no
    // name above and have already returned.
    const bool invisible = c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0xA0) || c == 0xAD ||
                           (c >= 0x2000 && c <= 0x2060) || c == 0x3000 || c == 0xFEFF;
    if (invisible)
        return "«" + std::string(code) + " (" + std::string(name) + ")»";
    return "«" + std::string(sequence) + "» (" + code + ", " + std::string(name) + ")";
}

// The line of the first byte that is not UTF-8, if any. Comments may hold anything: a file
// re-saved by an editor in a one-byte encoding still reads.
std::optional<int> firstLineNotUtf8(std::string_view text)
{
    int line = 1;
    bool inComment = false;
    for (std::size_t at = 0; at < text.size();) {
        if (text[at] == '\n' || text[at] == '\r') {
            // "\r\n" is one break; a lone "\r" is one too.
            line += !(text[at] == '\n' && at > 0 && text[at - 1] == '\r');
            inComment = false;
            ++at;
            continue;
        }
        // Bytes of a comment need not form sequences, so they are passed one at a time.
        // parseFontFile cuts comments off before parseLine sees the line, so they never reach the
        // code that relies on sound UTF-8.
        if (inComment) {
            ++at;
            continue;
        }
        inComment = text[at] == '#';
        const std::size_t length = utf8SequenceLength(text, at);
        if (length == 0)
            return line;
        at += length;
    }
    return std::nullopt;
}

std::string_view trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos)
        return {};
    // A character that is not blank exists here, so the search from the end cannot fail.
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::vector<std::string_view> words(std::string_view text)
{
    std::vector<std::string_view> result;
    for (std::size_t at = 0;;) {
        at = text.find_first_not_of(Blanks, at);
        if (at == std::string_view::npos)
            return result;
        // The last word has no blank after it; the search then gives npos, which is brought down
        // to the end of the text.
        const std::size_t end = std::min(text.find_first_of(Blanks, at), text.size());
        result.push_back(text.substr(at, end - at));
        at = end;
    }
}

// Reads one digit's line into the font; an error message, or nothing when it is sound.
std::optional<std::string> parseLine(std::string_view line, Font& font, std::array<int, DigitCount>& seenOn,
                                     int lineNumber)
{
    // "0:" or "0 :", as someone typing it by hand may write.
    const std::size_t colon = line.find_first_not_of(Blanks, 1);
    // The line arrives trimmed and not empty, so the digit must be its first character. "12: ..."
    // fails here, because the search from index 1 meets the 2 and not a colon.
    if (line.size() < 2 || line[0] < '0' || line[0] > '9' || colon == std::string_view::npos || line[colon] != ':')
        return "ожидается цифра с двоеточием и семь групп по пять точек, например «0: 01110 10001 10001 "
               "10001 10001 10001 01110».";
    const int digit = line[0] - '0';
    // Line numbers in seenOn count from 1, which leaves 0 free to mean that the digit has not been
    // set.
    if (seenOn[digit] != 0)
        return "цифра " + std::to_string(digit) + " уже задана в строке " + std::to_string(seenOn[digit]) + ".";

    const std::string_view dots = line.substr(colon + 1);
    // Moves by whole characters so that a wrong one is quoted entire. The step is never 0, which
    // would loop for ever, because firstLineNotUtf8 has already accepted these bytes.
    for (std::size_t at = 0; at < dots.size(); at += utf8SequenceLength(dots, at)) {
        if (dots[at] != '0' && dots[at] != '1' && Blanks.find(dots[at]) == std::string_view::npos)
            return "недопустимый символ " + describedCharacter(dots.substr(at, utf8SequenceLength(dots, at))) +
                   ": точки задаются только цифрами 0 и 1.";
    }
    // Only 0, 1 and blanks are left by now, so the size of a group in bytes is its number of dots.
    const std::vector<std::string_view> rows = words(dots);
    if (rows.size() != GlyphRows)
        return "нужно 7 групп по 5 точек, а их " + std::to_string(rows.size()) + ".";
    Glyph glyph{};
    for (int row = 0; row < GlyphRows; ++row) {
        if (rows[row].size() != GlyphColumns)
            return "в группе " + std::to_string(row + 1) + " нужно 5 точек, а их " +
                   std::to_string(rows[row].size()) + ".";
        // Dots are stored row by row: row 2, column 3 is index 2 * 5 + 3 = 13.
        for (int column = 0; column < GlyphColumns; ++column)
            glyph[row * GlyphColumns + column] = rows[row][column] == '1' ? 1 : 0;
    }
    // Written only after every check has passed, so a faulty line changes neither the font nor
    // seenOn.
    font[digit] = glyph;
    seenOn[digit] = lineNumber;
    return std::nullopt;
}

} // namespace

std::variant<Font, FontFileError> parseFontFile(std::string_view text)
{
    // Checked before any scan, so an oversized file costs no more than this comparison.
    if (text.size() > MaxFontFileSize)
        return FontFileError{0, "Файл слишком велик для шрифта: больше " + std::to_string(MaxFontFileSize / 1024) +
                                    " КиБ."};
    if (const std::optional<int> line = firstLineNotUtf8(text))
        return FontFileError{*line, "текст не в кодировке UTF-8."};
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);

    Font font{};
    std::array<int, DigitCount> seenOn{};
    int lineNumber = 0;
    // lineNumber counts from 0 and grows for skipped lines too, so messages give the line as an
    // editor shows it. Text that ends in a break yields one last empty line, which is skipped.
    for (std::size_t at = 0; at <= text.size(); ++lineNumber) {
        // Lines end in "\n", "\r\n" or, in old files, a lone "\r".
        const std::size_t end = std::min(text.find_first_of("\r\n", at), text.size());
        std::string_view line = text.substr(at, end - at);
        // Steps over one break, or over both bytes of "\r\n". On a last line without a break, at
        // becomes size + 1 and ends the loop; the size test comes first so that text[end] is not
        // read there.
        at = end + 1 + (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n');
        // Without a '#', find gives npos and substr keeps the whole line. Trimming comes after the
        // cut, to remove the blanks before a comment as well.
        line = trimmed(line.substr(0, line.find('#')));
        if (line.empty())
            continue;
        if (std::optional<std::string> error = parseLine(line, font, seenOn, lineNumber + 1))
            return FontFileError{lineNumber + 1, std::move(*error)};
    }

    // Gathers all the absent digits into one message, such as "3, 7", so they can be added in one
    // go.
    std::string missing;
    for (int digit = 0; digit < DigitCount; ++digit)
        if (seenOn[digit] == 0)
            missing += (missing.empty() ? "" : ", ") + std::to_string(digit);
    if (!missing.empty())
        return FontFileError{0, "В файле нет строк для цифр: " + missing + "."};
    return font;
}

std::string writeFontFile(const Font& font)
{
    // The heading starts with '#', so parseFontFile skips it.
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
