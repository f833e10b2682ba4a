// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/code/font_file.h"

#include <gtest/gtest.h>

namespace tochkomer {
namespace {

// The text that writeFontFile gives for Glyphs serves as a known good file, read back whole or
// spoilt one row at a time through withLine. parseFontFile answers with a variant, a Font or a
// FontFileError, so each reading is asserted to hold the wanted one before it is taken out. Files
// that must be read are compared with the expected font; refused ones by the line number and by
// how the message starts. The text is built before any test runs, so Glyphs must have its values
// by then.
const std::string ProgramFontFile = writeFontFile(Glyphs);

// An index past the last line changes nothing, and `replacement` comes without its line break,
// which is added here. The written file must end in a line break: otherwise find gives npos, npos
// + 1 wraps round to 0 and the loop starts over for ever.
std::string withLine(int index, const std::string& replacement)
{
    // The written file with its line `index` replaced; index 0 is the comment, so digit d
    // stands at index d + 1, which is the file's line d + 2.
    std::string text;
    int line = 0;
    for (std::size_t at = 0; at < ProgramFontFile.size(); ++line) {
        const std::size_t end = ProgramFontFile.find('\n', at);
        text += (line == index ? replacement : ProgramFontFile.substr(at, end - at)) + '\n';
        at = end + 1;
    }
    return text;
}

TEST(FontFile, WritesTheGlyphTableForm)
{
    // The line breaks on both sides make the match a whole line: nothing before the digit, nothing
    // after the seventh group.
    EXPECT_NE(ProgramFontFile.find("\n0: 01110 10001 10001 10001 10001 10001 01110\n"), std::string::npos);
    EXPECT_NE(ProgramFontFile.find("\n9: 01110 10001 10001 01111 00001 10001 01110\n"), std::string::npos);
    const auto read = parseFontFile(ProgramFontFile);
    ASSERT_TRUE(std::holds_alternative<Font>(read)) << std::get<FontFileError>(read).message;
    EXPECT_EQ(std::get<Font>(read), Glyphs);
}

TEST(FontFile, ReadsCommentsBlankLinesAnyOrderCrLfAndABom)
{
    Font font = Glyphs;
    font[7][0] = 0;
    std::string text = "\xEF\xBB\xBF# my font\r\n\r\n";
    for (int digit = DigitCount - 1; digit >= 0; --digit) {
        std::string line = writeFontFile(font).substr(0);
        // `line` holds the whole written file at this point; the break before the digit ties the
        // match to the start of a row, and + 1 steps past it.
        const std::size_t at = line.find('\n' + std::to_string(digit) + ':') + 1;
        text += "  " + line.substr(at, line.find('\n', at) - at) + "   # digit\r\n";
    }
    const auto read = parseFontFile(text);
    ASSERT_TRUE(std::holds_alternative<Font>(read)) << std::get<FontFileError>(read).message;
    EXPECT_EQ(std::get<Font>(read), font);
}

TEST(FontFile, MalformedFilesNameTheLineAndTheFault)
{
    struct Case {
        const char* what;
        std::string text;
        // Counted from 1; 0 marks a fault of the file as a whole, such as a missing digit or its
        // size.
        int line;
        const char* message;
    };
    const Case cases[] = {
        {"empty", "", 0, "В файле нет строк для цифр: 0, 1, 2, 3, 4, 5, 6, 7, 8, 9."},
        {"a missing digit", withLine(5, "# 4 left out"), 0, "В файле нет строк для цифр: 4."},
        {"a repeated digit", withLine(4, "2: 11111 11111 11111 11111 11111 11111 11111"), 5,
         "цифра 2 уже задана в строке 4."},
        {"no digit and colon", withLine(2, "1 00100 01100 00100 00100 00100 00100 11111"), 3,
         "ожидается цифра с двоеточием"},
        {"a short group", withLine(1, "0: 01110 10001 10001 1000 10001 10001 01110"), 2,
         "в группе 4 нужно 5 точек, а их 4."},
        {"six groups", withLine(1, "0: 01110 10001 10001 10001 10001 10001"), 2, "нужно 7 групп по 5 точек, а их 6."},
        {"a letter O", withLine(3, "2: 0111O 10001 00001 00010 00100 01000 11111"), 4, "недопустимый символ «O»"},
        {"a Cyrillic letter", withLine(3, "2: 01110 10001 0000я 00010 00100 01000 11111"), 4,
         "недопустимый символ «я»"},
        {"a two", withLine(10, "9: 01110 10001 10001 01111 00001 10001 01112"), 11, "недопустимый символ «2»"},
        {"not UTF-8 outside a comment", withLine(6, "5: 11111 10000 1111\xE9 00001 00001 10001 01110"), 7,
         "текст не в кодировке UTF-8."},
        {"a lone continuation byte", "\x80", 1, "текст не в кодировке UTF-8."},
        {"an overlong encoding", "0: \xC0\xB1", 1, "текст не в кодировке UTF-8."},
        {"too big", ProgramFontFile + std::string(MaxFontFileSize, '#'), 0, "Файл слишком велик для шрифта"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto read = parseFontFile(c.text);
        ASSERT_TRUE(std::holds_alternative<FontFileError>(read));
        const FontFileError& error = std::get<FontFileError>(read);
        EXPECT_EQ(error.line, c.line);
        // rfind from position 0 can match only at the start, so this is a prefix test; the rest of
        // the message is free.
        EXPECT_EQ(error.message.rfind(c.message, 0), 0u) << error.message;
    }
}

TEST(FontFile, NamesCharactersThatHideOrPassForOthersByTheirCode)
{
    // Some literals are split in two because a \x escape takes in all the hex digits after it:
    // "\xA0" "10001" must not become one escape.
    const struct {
        const char* what;
        std::string line;
        const char* message;
    } cases[] = {
        {"a no-break space", "2: 01110\xC2\xA0" "10001 00001 00010 00100 01000 11111",
         "недопустимый символ «U+00A0 (неразрывный пробел)»"},
        {"a zero-width space", "2: 01110 1000\xE2\x80\x8B" "1 00001 00010 00100 01000 11111",
         "недопустимый символ «U+200B (пробел нулевой ширины)»"},
        {"a Cyrillic o", "2: \xD0\xBE" "1110 10001 00001 00010 00100 01000 11111",
         "недопустимый символ «о» (U+043E, кириллическая буква «о»)"},
        {"a Latin O", "2: 0111O 10001 00001 00010 00100 01000 11111",
         "недопустимый символ «O» (U+004F, латинская заглавная буква «O»)"},
        {"a control character", "2: 01110\x01" "10001 00001 00010 00100 01000 11111",
         "недопустимый символ «U+0001 (управляющий символ)»"},
        {"a plain letter stays plain", "2: 01110 10001 0000я 00010 00100 01000 11111",
         "недопустимый символ «я»: точки"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto read = parseFontFile(withLine(3, c.line));
        ASSERT_TRUE(std::holds_alternative<FontFileError>(read));
        EXPECT_EQ(std::get<FontFileError>(read).line, 4);
        EXPECT_EQ(std::get<FontFileError>(read).message.rfind(c.message, 0), 0u) << std::get<FontFileError>(read).message;
    }
}

TEST(FontFile, ReadsOldLineEndsASpaceBeforeTheColonAndAnyBytesInComments)
{
    // Going on from behind the inserted text keeps it from being matched again; `from` must not be
    // empty, or the loop would not end.
    const auto replaced = [](std::string text, std::string_view from, std::string_view to) {
        for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
            text.replace(at, from.size(), to);
        return text;
    };
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"CR line ends", replaced(ProgramFontFile, "\n", "\r")},
        {"CR line ends, no last one", replaced(ProgramFontFile, "\n", "\r").substr(0, ProgramFontFile.size() - 1)},
        {"a space before the colon", replaced(ProgramFontFile, "5:", "5 :")},
        // The header comment's "×" and "—" as a one-byte Cyrillic encoding writes them.
        {"a comment in a one-byte encoding", "# \xD8\xF0\xE8\xF4\xF2 5\xD7" "7 \x97 \xEA\xEE\xE4\r\n" + ProgramFontFile},
        {"a Cyrillic comment with no final newline", ProgramFontFile + "# конец"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto read = parseFontFile(c.text);
        ASSERT_TRUE(std::holds_alternative<Font>(read)) << describeFontFileError(std::get<FontFileError>(read));
        EXPECT_EQ(std::get<Font>(read), Glyphs);
    }
    const auto read = parseFontFile("# ok\r\r0 01110\r");
    ASSERT_TRUE(std::holds_alternative<FontFileError>(read));
    EXPECT_EQ(std::get<FontFileError>(read).line, 3) << "a lone CR counts as a line break";
}

TEST(FontFile, DescribesAnErrorWithItsLine)
{
    EXPECT_EQ(describeFontFileError({3, "цифра 2 уже задана в строке 1."}), "Строка 3: цифра 2 уже задана в строке 1.");
    EXPECT_EQ(describeFontFileError({0, "В файле нет строк для цифр: 4."}), "В файле нет строк для цифр: 4.");
}

} // namespace
} // namespace tochkomer
