// SPDX-License-Identifier: GPL-3.0-or-later
// Names in the order of a class register, whatever their case: Latin letters before Cyrillic, Ё
// with Е, a small letter where its capital stands, in either half of the Cyrillic alphabet (а–п
// and р–я are encoded apart in UTF-8).
#include "engine/common/alphabetical_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tochkomer {
namespace {

std::string joined(const std::vector<std::string>& names)
{
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ", ") + name;
    return text;
}

TEST(AlphabeticalOrder, NamesStandAsInAClassRegisterWhateverTheirCase)
{
    const std::vector<std::string> expected = {"adams", "Baker",  "clark", "Dale",    "Абрамов", "егоров", "Ёлкин",
                                               "Ершов", "Рыбин",  "рябов", "савин",   "яблоков", "Ясин"};
    std::vector<std::string> names = expected;
    std::reverse(names.begin(), names.end());
    std::stable_sort(names.begin(), names.end(),
                     [](const std::string& a, const std::string& b) { return alphabeticalKey(a) < alphabeticalKey(b); });
    EXPECT_EQ(names, expected) << "sorted: " << joined(names);
}

TEST(AlphabeticalOrder, OneNameInTwoCasesIsTwoStudentsSideBySide)
{
    EXPECT_NE(alphabeticalKey("Рябов"), alphabeticalKey("рябов")) << "two spellings kept apart";
    EXPECT_LT(alphabeticalKey("Рябов"), alphabeticalKey("Рябова"));
    EXPECT_LT(alphabeticalKey("рябов"), alphabeticalKey("Рябова")) << "the case decides only between equal letters";
}

} // namespace
} // namespace tochkomer
