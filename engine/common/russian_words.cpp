// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/common/russian_words.h"

namespace tochkomer {

namespace {

// Builds Russian phrases around numbers and lists: countOf joins groupedNumber with the noun that
// formFor picks, and labelledList puts a noun before the text from listed.
constexpr const char* NoBreakSpace = "\u00A0";

} // namespace

const char* formFor(long long n, const NumberForms& forms)
{
    const long long magnitude = n < 0 ? -n : n;
    const long long lastTwo = magnitude % 100;
    const long long last = magnitude % 10;
    // Tested before the last digit: 111 ends in 1 but takes the form for many.
    if (lastTwo >= 11 && lastTwo <= 14)
        return forms.many;
    if (last == 1)
        return forms.one;
    if (last >= 2 && last <= 4)
        return forms.few;
    return forms.many;
}

std::string groupedNumber(long long n)
{
    const std::string digits = std::to_string(n < 0 ? -n : n);
    std::string text = n < 0 ? "−" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // Groups are counted from the right: 10000 is split before index 2, where three digits
        // remain.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text += NoBreakSpace;
        text += digits[i];
    }
    return text;
}

std::string countOf(long long n, const NumberForms& forms)
{
    return groupedNumber(n) + NoBreakSpace + formFor(n, forms);
}

std::string listed(const std::vector<std::string>& items)
{
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            text += i + 1 == items.size() ? " и " : ", ";
        text += items[i];
    }
    return text;
}

std::string labelledList(const std::vector<std::string>& items, const NumberForms& forms, const std::string& none)
{
    if (items.empty())
        return none;
    // The noun names the items and is not counted by them, so five items still take the form few.
    return std::string(items.size() == 1 ? forms.one : forms.few) + " " + listed(items);
}

} // namespace tochkomer
