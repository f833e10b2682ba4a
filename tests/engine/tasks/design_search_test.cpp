// SPDX-License-Identifier: GPL-3.0-or-later
// The fewest flips of a design task against a plain search of every set of up to four dots: a
// search that misses the least number would mark a student's right answer wrong.
#include "engine/tasks/design_search.h"

#include "engine/code/code_analysis.h"
#include "engine/common/random_source.h"
#include "engine/tasks/exercise.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

namespace tochkomer {
namespace {

int codeDistance(const Font& font, const std::vector<int>& digits)
{
    int least = GlyphDots + 1;
    for (std::size_t a = 0; a < digits.size(); ++a)
        for (std::size_t b = a + 1; b < digits.size(); ++b)
            least = std::min(least, wordDistance(font[digits[a]], font[digits[b]]));
    return least;
}

// The dots at which the designed word agrees with every other word of the code.
int dotsAgreeingWithAll(const Font& font, const std::vector<int>& digits, int designDigit)
{
    int agreeing = 0;
    for (int dot = 0; dot < GlyphDots; ++dot)
        agreeing += std::all_of(digits.begin(), digits.end(),
                                [&](int digit) { return font[digit][dot] == font[designDigit][dot]; });
    return agreeing;
}

// The fewest flips found by trying every set of dots of that size, smallest first; none of up to
// `most` dots: -1.
int fewestByTrying(Font font, const std::vector<int>& digits, int designDigit, int target, int most)
{
    std::vector<int> chosen;
    const auto tryFrom = [&](auto&& self, int from, int left) -> bool {
        if (left == 0)
            return codeDistance(font, digits) >= target;
        for (int dot = from; dot <= GlyphDots - left; ++dot) {
            font[designDigit][dot] ^= 1;
            const bool found = self(self, dot + 1, left - 1);
            font[designDigit][dot] ^= 1;
            if (found)
                return true;
        }
        return false;
    };
    for (int size = 0; size <= most; ++size)
        if (tryFrom(tryFrom, 0, size))
            return size;
    return -1;
}

// The kinds of code searched. The program's font has dots blank in every digit, and lighting
// those alone raises every distance, so its answers never combine dots of different kinds; a
// font drawn dot by dot has almost no such dots, and its answers must.
struct FontKind {
    const char* name;
    Font (*draw)(RandomSource& random);
    int rounds;
    bool designInEveryClosestPair;   // as the tasks choose: a word whose change alone can do it
    int leastCompared;   // cases with an answer of up to four flips, enough to tell anything
    int leastCombined;   // of them, answers needing more flips than the dots where all words agree
};

Font programFontPerhapsChanged(RandomSource& random)
{
    Font font = programFont();
    for (int flip = int(random.below(2)) * int(random.below(12)); flip > 0; --flip)
        font[random.below(DigitCount)][random.below(GlyphDots)] ^= 1;
    return font;
}

Font fontAtRandom(RandomSource& random)
{
    Font font{};
    for (Glyph& glyph : font)
        for (auto& dot : glyph)
            dot = std::uint8_t(random.below(2));
    return font;
}

TEST(DesignSearch, TheFewestFlipsAreTheFewestThatTryingEverySetFinds)
{
    const FontKind kinds[] = {
        {"the program's font, or one with a few of its dots flipped", programFontPerhapsChanged, 300, false, 100, 0},
        {"a font drawn dot by dot at random", fontAtRandom, 300, true, 100, 20},
    };
    RandomSource random(2027);
    for (const FontKind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        int compared = 0;
        int combined = 0;
        for (int round = 0; round < kind.rounds; ++round) {
            const Font program = kind.draw(random);
            std::vector<int> all(DigitCount);
            std::iota(all.begin(), all.end(), 0);
            std::vector<int> digits;
            const int size = 3 + int(random.below(3));
            while (int(digits.size()) < size) {
                const int digit = all[random.below(std::uint32_t(all.size()))];
                all.erase(std::find(all.begin(), all.end(), digit));
                digits.push_back(digit);
            }
            std::vector<int> designable = digits;
            if (kind.designInEveryClosestPair) {
                const SubcodeAnalysis analysis = analyseSubcode(program, digits);
                std::erase_if(designable, [&](int digit) {
                    return std::any_of(analysis.closest.begin(), analysis.closest.end(),
                                       [digit](DigitPair p) { return p.first != digit && p.second != digit; });
                });
            }
            if (designable.empty())
                continue;
            const int designDigit = designable[random.below(std::uint32_t(designable.size()))];
            const int target = codeDistance(program, digits) + 1 + int(random.below(4));
            const std::string what = "digits " + std::to_string(digits.size()) + " from " +
                                     std::to_string(digits.front()) + ", the word of " + std::to_string(designDigit) +
                                     " to distance " + std::to_string(target);
            SCOPED_TRACE(what);
            const int tried = fewestByTrying(program, digits, designDigit, target, 4);
            const std::optional<Glyph> flips = fewestDesignFlips(program, digits, designDigit, target);
            if (tried < 0) {
                if (flips) {
                    EXPECT_GT(std::count(flips->begin(), flips->end(), 1), 4) << "fewer flips than trying found";
                }
                continue;
            }
            ++compared;
            ASSERT_TRUE(flips.has_value()) << tried << " flips do it, the search found none";
            EXPECT_EQ(std::count(flips->begin(), flips->end(), 1), tried)
                << "the search's fewest flips are not the fewest: a student's right answer would be marked wrong";
            Font designed = program;
            for (int dot = 0; dot < GlyphDots; ++dot)
                designed[designDigit][dot] ^= (*flips)[dot];
            EXPECT_GE(codeDistance(designed, digits), target) << "the flips found do not reach the distance";
            if (tried > dotsAgreeingWithAll(program, digits, designDigit))
                ++combined;
        }
        EXPECT_GE(compared, kind.leastCompared) << "too few cases with an answer of up to four flips to tell anything";
        EXPECT_GE(combined, kind.leastCombined) << "too few answers that need more than the dots where all words agree";
    }
}

} // namespace
} // namespace tochkomer
