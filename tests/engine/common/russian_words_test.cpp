// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/common/russian_words.h"

#include <gtest/gtest.h>

namespace tochkomer {
namespace {

// "1 точка" with the no-break space the texts use, written here with a plain one.
std::string plain(std::string text)
{
    // U+00A0 takes two bytes in UTF-8, hence the 2; every pass removes one, so the search from the
    // start comes to an end.
    for (std::size_t at; (at = text.find("\u00A0")) != std::string::npos;)
        text.replace(at, 2, " ");
    return text;
}

TEST(RussianWords, EveryNounAndVerbAgreesWithItsNumber)
{
    struct Case {
        const NumberForms& forms;
        const char* name;
        const char* expected; // the form for each of `numbers`: one, few or many
    };
    // The letter at place i of `shape` belongs to the number at place i here, so the two must stay
    // equally long: 14 of each. 11, 12, 14 and 111 are the traps, taking the third form in spite
    // of their last digit.
    const long long numbers[] = {0, 1, 2, 4, 5, 11, 12, 14, 21, 22, 25, 101, 111, 121};
    // One, few, many: 1 21 101 121 take the first; 2 4 22 take the second; the rest the third.
    const char* const shape = "moffmmmmofmomo";
    const Case cases[] = {
        {Dots, "точка", shape},       {DotsAccusative, "точку", shape}, {DotsLocative, "точке", shape},
        {Pairs, "пара", shape},       {Words, "слово", shape},          {Errors, "ошибка", shape},
        {ErrorsGenitive, "ошибки", shape}, {Changes, "изменение", shape}, {ChangesGenitive, "изменения", shape},
        {Digits, "цифра", shape},     {Tasks, "задание", shape},        {Points, "балл", shape}, {PointsGenitive, "балла", shape},
        {Students, "ученик", shape},  {Files, "файл", shape},           {Flipped, "исказилась", shape},
        {Changed, "изменена", shape},
    };
    for (const Case& c : cases)
        for (std::size_t i = 0; i < std::size(numbers); ++i) {
            const char* wanted = c.expected[i] == 'o' ? c.forms.one : c.expected[i] == 'f' ? c.forms.few : c.forms.many;
            EXPECT_STREQ(formFor(numbers[i], c.forms), wanted) << c.name << " with " << numbers[i];
        }
}

TEST(RussianWords, CountsReadAsATeacherWritesThem)
{
    const std::pair<long long, std::string> dots[] = {
        {0, "0 точек"},   {1, "1 точка"},   {2, "2 точки"},    {4, "4 точки"},    {5, "5 точек"},
        {11, "11 точек"}, {12, "12 точек"}, {14, "14 точек"},  {21, "21 точка"},  {22, "22 точки"},
        {25, "25 точек"}, {101, "101 точка"}, {111, "111 точек"}, {121, "121 точка"},
    };
    for (const auto& [n, text] : dots)
        EXPECT_EQ(plain(countOf(n, Dots)), text);
    // The noun follows the last digits of the whole number: 1 001 ends in 01 and takes the
    // singular.
    EXPECT_EQ(plain(countOf(1001, Words)), "1 001 слово");
    EXPECT_EQ(plain(countOf(10'000'000, Words)), "10 000 000 слов");
    // Looked for in the raw text, before plain(): neither the space between the thousands nor the
    // one before the noun may be an ordinary one.
    EXPECT_EQ(countOf(1001, Words).find(' '), std::string::npos) << "a number and its noun must not break across lines";
    EXPECT_EQ(plain(groupedNumber(999)), "999");
    EXPECT_EQ(plain(groupedNumber(100'000)), "100 000");
}

// A list knows two forms where a count knows three: one item takes the singular, two or more the
// second form, so five dots are «точки 1, 2, 3, 4 и 5» though a count of five says «5 точек». An
// empty list gives the third argument as it stands.
TEST(RussianWords, ListsTakeTheNounOfTheirLength)
{
    struct Case {
        std::vector<std::string> items;
        std::string listedText, labelled;
    };
    const Case cases[] = {
        {{}, "", "ни одной точки"},
        {{"6"}, "6", "точка 6"},
        {{"6", "9"}, "6 и 9", "точки 6 и 9"},
        {{"6", "9", "12"}, "6, 9 и 12", "точки 6, 9 и 12"},
        {{"1", "2", "3", "4", "5"}, "1, 2, 3, 4 и 5", "точки 1, 2, 3, 4 и 5"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(listed(c.items), c.listedText);
        EXPECT_EQ(labelledList(c.items, Dots, "ни одной точки"), c.labelled);
    }
    EXPECT_EQ(labelledList({"5–6"}, Pairs, "ни одной пары"), "пара 5–6");
    EXPECT_EQ(labelledList({"5–6", "6–8"}, Pairs, "ни одной пары"), "пары 5–6 и 6–8");
}

} // namespace
} // namespace tochkomer
