// SPDX-License-Identifier: GPL-3.0-or-later
// What the code lab says, as a teacher would say it.
#include "support/windows_fixture.h"

#include "lab/code_lab_texts.h"

namespace tochkomer {
namespace {

// A font whose code distance is `d` (1 to 3): the all-dark word for 0 and, for each other
// digit, d dots of its own, so every pair with 0 is d apart and the others 2d.
Font fontAtDistance(int d)
{
    // Starts all zero, and the loop begins at 1, so digit 0 stays dark.
    Font font{};
    // Digit k gets the dots from (k - 1) * d to k * d - 1: for d = 3, digit 1 has 0 to 2 and digit
    // 9 has 24 to 26. At d = 4 the nine digits would need 36 of the 35 dots, the modulo would
    // wrap, and digits 1 and 9 would share a dot, breaking the 2d between them.
    for (int digit = 1; digit < DigitCount; ++digit)
        for (int i = 0; i < d; ++i)
            font[digit][((digit - 1) * d + i) % GlyphDots] = 1;
    return font;
}

// A text with its no-break places marked: "~" a no-break space, "^" a word joiner, so that a
// formula or a figure never breaks across lines.
QString unbroken(const char* text)
{
    return QString::fromUtf8(text).replace(u'~', QChar(0xA0)).replace(u'^', QChar(0x2060));
}

TEST(CodeLabTexts, TheSummarySaysWhatEachDistanceDetectsAndCorrects)
{
    // Digit 3 becomes a copy of 5, which makes 3 and 5 a pair at distance 0.
    Font same = Glyphs;
    same[3] = same[5];
    // `says` must occur in the summary and `never` must not; null means nothing is ruled out. The
    // ruled-out ", но " is a contrast that fits d = 2, where one error is detected but not
    // corrected. At d = 1 both halves fail and at d = 3 both hold.
    const struct {
        const char* what;
        Font font;
        const char* says;
        const char* never;
    } cases[] = {
        {"d = 0", same, "Расстояние кода d~=~0: одинаковые кодовые слова у цифр 3 и 5", nullptr},
        {"d = 1", fontAtDistance(1),
         "Код не гарантирует обнаружения даже одной ошибки и не гарантирует исправления даже одной ошибки.", ", но "},
        {"d = 2", Glyphs,
         "Расстояние кода d~=~2, оно достигается на парах 6–^8 и 8–^9. Код всегда обнаруживает ошибки не более чем в "
         "1~точке (d~−~1~=~1), но не гарантирует исправления даже одной ошибки.",
         nullptr},
        {"d = 3", fontAtDistance(3),
         "всегда исправляет ошибки не более чем в 1~точке: это половина числа d~−~1, округлённая в меньшую сторону "
         "(⌊(d~−~1)/2⌋~=~1).",
         ", но "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString summary = codeSummary(analyseCode(c.font));
        EXPECT_TRUE(summary.contains(unbroken(c.says))) << summary.toStdString();
        if (c.never) {
            EXPECT_FALSE(summary.contains(QString::fromUtf8(c.never))) << summary.toStdString();
        }
    }
}

TEST(CodeLabTexts, CountsOfDotsAgreeWithTheirNumber)
{
    // Russian picks the form by the last digit, so 21 goes with 1 and 22 with 2, but 11 and 12
    // take the form of 5. The participle changes along with the noun. 35 is a whole glyph changed.
    const struct {
        int n;
        const char* says;
    } cases[] = {{1, "изменена 1 точка"},   {2, "изменены 2 точки"},   {4, "изменены 4 точки"},
                 {5, "изменено 5 точек"},   {11, "изменено 11 точек"}, {12, "изменено 12 точек"},
                 {21, "изменена 21 точка"}, {22, "изменены 22 точки"}, {35, "изменено 35 точек"}};
    for (const auto& c : cases)
        EXPECT_EQ(changedDots(c.n), QString::fromUtf8(c.says));
}

TEST(CodeLabTexts, TheVerdictNamesTheNearestCodeWord)
{
    // Sends the digit `sent`, inverts the listed dots and words the result. An empty list leaves
    // the word as it was sent.
    const auto verdict = [](const Font& font, int sent, std::initializer_list<int> flips) {
        Glyph received = font[sent];
        for (int dot : flips)
            received[dot] ^= 1;
        return receivedVerdict(analyseReceived(font, sent, received), sent);
    };
    // 6 now shares the word of 8, so even an error-free word cannot tell the two apart.
    Font same = Glyphs;
    same[6] = same[8];
    // On Glyphs, dot 0 of 8 flipped leaves 8 as the single nearest word, while dot 14 ties it with
    // 6, and 14 with 15 makes it 6 exactly.
    const struct {
        const char* what;
        QString verdict;
        const char* says;
    } cases[] = {
        {"corrected", verdict(Glyphs, 8, {0}),
         "Ошибка обнаружена: изменена 1 точка, такого кодового слова нет. Ближайшее кодовое слово — у цифры 8 "
         "(расстояние~1): исправлено верно."},
        {"a tie", verdict(Glyphs, 8, {14}), "Ближайших кодовых слов несколько — у цифр 6 и 8 (расстояние~1)"},
        {"undetected", verdict(Glyphs, 8, {14, 15}),
         "Ошибка не обнаружена: изменены 2 точки, и принятое слово оказалось кодовым словом у цифры 6."},
        {"a word two digits share", verdict(same, 8, {}),
         "Принято кодовое слово, общее у цифр 6 и 8: ошибок нет, но приёмник не может узнать, какая из этих цифр "
         "отправлена."},
        {"no error", verdict(Glyphs, 3, {}), "Ошибок нет: принято кодовое слово цифры 3."},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(c.verdict.contains(unbroken(c.says))) << c.what << ": " << c.verdict.toStdString();
}

TEST(CodeLabTexts, TheDistancesEmphasiseTheNearestWords)
{
    // Dot 14 is one of the two where 6 and 8 differ, so both end up at distance 1. 9 is also 2
    // away from 8, but it must not be emphasised: this flip does not bring it as near.
    Glyph received = Glyphs[8];
    received[14] ^= 1;
    const QString text = receivedDistances(analyseReceived(Glyphs, 8, received));
    EXPECT_TRUE(text.contains(unbroken("<b>6:~1</b>")));
    EXPECT_TRUE(text.contains(unbroken("<b>8:~1</b>")));
    EXPECT_EQ(text.count(QStringLiteral("<b>")), 2) << "only the nearest";
}

} // namespace
} // namespace tochkomer
