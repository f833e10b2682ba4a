// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/tasks/design_search.h"

#include <algorithm>

namespace tochkomer {

namespace {

// The designed word's dots fall into classes by which other words they differ from it at:
// flipping a dot moves the designed word one dot away from the words it agrees with there and
// one dot nearer to the rest. Which dots of a class are flipped does not matter, only how many,
// so the search runs over counts per class instead of over sets of dots.
struct DotClass {
    unsigned differsFrom = 0;   // bit j: the dot differs from other word j
    std::vector<int> dots;
};

struct Search {
    std::vector<DotClass> classes;
    std::vector<std::vector<int>> raisable;   // [class][j]: how far classes from here on can raise j
    int others = 0;
    std::vector<int> counts;                  // flips chosen per class
    std::vector<int> best;
    int bestTotal = GlyphDots + 1;

    // `shortfall[j]`: how much word j still lacks of the target distance (may be negative).
    void explore(std::size_t at, int used, std::vector<int>& shortfall)
    {
        int largest = 0;
        for (int j = 0; j < others; ++j) {
            largest = std::max(largest, shortfall[j]);
            if (shortfall[j] > raisable[at][j])
                return;
        }
        // Each flip raises each distance by one at most.
        if (used + largest >= bestTotal)
            return;
        if (largest == 0) {
            bestTotal = used;
            best = counts;
            best.resize(classes.size(), 0);
            return;
        }
        if (at == classes.size())
            return;
        const DotClass& dotClass = classes[at];
        const int most = std::min<int>(int(dotClass.dots.size()), bestTotal - 1 - used);
        for (int count = most; count >= 0; --count) {
            for (int j = 0; j < others; ++j)
                shortfall[j] += (dotClass.differsFrom >> j & 1) ? count : -count;
            counts[at] = count;
            explore(at + 1, used + count, shortfall);
            for (int j = 0; j < others; ++j)
                shortfall[j] -= (dotClass.differsFrom >> j & 1) ? count : -count;
        }
        counts[at] = 0;
    }
};

} // namespace

std::optional<Glyph> fewestDesignFlips(const Font& font, const std::vector<int>& digits, int designDigit,
                                       int target)
{
    std::vector<int> others;
    for (const int digit : digits)
        if (digit != designDigit)
            others.push_back(digit);
    for (std::size_t a = 0; a < others.size(); ++a)
        for (std::size_t b = a + 1; b < others.size(); ++b)
            if (wordDistance(font[others[a]], font[others[b]]) < target)
                return std::nullopt;

    Search search;
    search.others = int(others.size());
    const Glyph& designed = font[designDigit];
    std::vector<int> shortfall(others.size());
    for (std::size_t j = 0; j < others.size(); ++j)
        shortfall[j] = target - wordDistance(designed, font[others[j]]);

    for (int dot = 0; dot < GlyphDots; ++dot) {
        unsigned differsFrom = 0;
        for (std::size_t j = 0; j < others.size(); ++j)
            differsFrom |= unsigned(designed[dot] != font[others[j]][dot]) << j;
        // A dot that differs from every other word only ever brings the word nearer.
        if (differsFrom == (1u << others.size()) - 1)
            continue;
        auto found = std::find_if(search.classes.begin(), search.classes.end(),
                                  [&](const DotClass& c) { return c.differsFrom == differsFrom; });
        if (found == search.classes.end())
            found = search.classes.insert(search.classes.end(), DotClass{differsFrom, {}});
        found->dots.push_back(dot);
    }
    // Classes that move away from the most words first: good answers are found early, and
    // they bound the rest of the search.
    std::stable_sort(search.classes.begin(), search.classes.end(), [](const DotClass& a, const DotClass& b) {
        return __builtin_popcount(a.differsFrom) < __builtin_popcount(b.differsFrom);
    });

    search.raisable.assign(search.classes.size() + 1, std::vector<int>(others.size(), 0));
    for (std::size_t at = search.classes.size(); at-- > 0;)
        for (std::size_t j = 0; j < others.size(); ++j)
            search.raisable[at][j] = search.raisable[at + 1][j] +
                ((search.classes[at].differsFrom >> j & 1) ? 0 : int(search.classes[at].dots.size()));
    search.counts.assign(search.classes.size(), 0);
    search.explore(0, 0, shortfall);
    if (search.bestTotal > GlyphDots)
        return std::nullopt;

    Glyph flips{};
    for (std::size_t at = 0; at < search.classes.size(); ++at)
        for (int i = 0; i < search.best[at]; ++i)
            flips[search.classes[at].dots[i]] = 1;
    return flips;
}

} // namespace tochkomer
