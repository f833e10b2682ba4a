// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/walk/step_commands.h"
#include "support/recording_output.h"
#include "support/walk.h"

#include <gtest/gtest.h>

#include <string>

namespace tochkomer {
namespace {

using testing::RecordingOutput;
using testing::Walk;
using Kind = RecordingOutput::Kind;

// Spells the status line out by itself instead of calling StatusText, so the commands are checked
// against fixed wording. Left out, the minimum is the undefined one.
std::string status(int count, int minimum = UndefinedDistance)
{
    std::string text = "Расстояние между данными элементами " + std::to_string(count);
    if (minimum == UndefinedDistance)
        return text + "       Минимальное расстояние неопределено";
    return text + "       Минимальное расстояние " + std::to_string(minimum);
}

// Counts the differences among the first dots in the order the dot step visits them. With 0 it
// gives 0, and with GlyphDots the whole distance of the pair.
int differingAmongFirstDots(int a, int b, int dots)
{
    int n = 0;
    for (int i = 0; i < dots; ++i)
        n += Glyphs[a][i] != Glyphs[b][i];
    return n;
}

TEST(StepDot, FirstPressComparesTheTopLeftDot)
{
    Walk w;
    w.dot();
    EXPECT_EQ(w.state.StepPos, 1);
    // The first dot is dark in both 0 and 1, so the press moves the position on but marks nothing.
    EXPECT_EQ(w.state.PairDistance, 0);
    EXPECT_EQ(w.marked(), 0);
    ASSERT_EQ(w.out.events.size(), 1u);
    EXPECT_EQ(w.out.events[0].text, status(0));
}

TEST(StepDot, StatusTrailsTheBoardByOneDotThroughAWholePair)
{
    Walk w;
    for (int press = 1; press <= 35; ++press) {
        w.dot();
        EXPECT_EQ(w.state.StepPos, press);
        // The line shows the count from before this press, while the state already includes it.
        // Press 1 shows the count over no dots, and press 35 the count over 34.
        EXPECT_EQ(w.out.lastStatus(), status(differingAmongFirstDots(0, 1, press - 1))) << press;
        EXPECT_EQ(w.state.PairDistance, differingAmongFirstDots(0, 1, press)) << press;
        EXPECT_EQ(w.marked(), w.state.PairDistance);
    }

    w.dot(); // 36th: compares nothing, catches the status line up
    EXPECT_EQ(w.state.StepPos, 36);
    EXPECT_EQ(w.out.lastStatus(), status(20));
    EXPECT_EQ(w.state.PairDistance, 20);
    EXPECT_EQ(w.marked(), 20);

    // A pair takes 37 presses: 35 comparisons, one to catch the line up and one to close. Only the
    // closing press folds the distance into the minimum, so the line goes from undefined to 20
    // there.
    w.dot(); // 37th: closes the pair
    EXPECT_EQ(w.out.lastStatus(), status(0, 20));
    EXPECT_EQ(w.state.MinDistance, 20);
    EXPECT_EQ(w.state.FirstDigit, 0);
    EXPECT_EQ(w.state.SecondDigit, 2);
    EXPECT_EQ(w.state.StepPos, 0);
    EXPECT_EQ(w.state.PairDistance, 0);
    EXPECT_EQ(w.marked(), 0);
    EXPECT_EQ(w.out.count(Kind::Status), 37);
}

TEST(StepDot, ThirdPairByDotsMarksSixAndFoldsThem)
{
    Walk w;
    // Two full pairs of 37 presses, 0-1 at 20 and 0-2 at 12, leave the walk at 0-3 with a minimum
    // of 12.
    w.dot(2 * 37);
    ASSERT_EQ(w.state.SecondDigit, 3);
    EXPECT_EQ(w.state.MinDistance, 12);

    // After 36 presses all six differences are counted and shown, but the minimum still reads 12;
    // the next press folds them in.
    w.dot(36);
    EXPECT_EQ(w.out.lastStatus(), status(6, 12));
    EXPECT_EQ(w.marked(), 6);
    for (int r = 0; r < GlyphRows; ++r)
        for (int c = 0; c < GlyphColumns; ++c)
            EXPECT_EQ(w.state.DiffMatrix.at(r, c), digitsDifferAt(0, 3, r, c) ? 1 : 0);

    w.dot();
    EXPECT_EQ(w.state.MinDistance, 6);
    EXPECT_EQ(w.out.lastStatus(), status(0, 6));
}

TEST(StepPair, ShowsAPairWholeThenMovesOn)
{
    Walk w;
    w.pair();
    // Unlike the dot step, the pair step folds the minimum at once, so the count and the minimum
    // appear together.
    EXPECT_EQ(w.out.lastStatus(), status(20, 20));
    EXPECT_EQ(w.state.MinDistance, 20);
    // The position is the one 36 dot presses would reach, which lets a dot step carry on from here
    // by closing the pair.
    EXPECT_EQ(w.state.StepPos, 36);
    EXPECT_TRUE(w.state.PairShown);
    EXPECT_EQ(w.marked(), 20);
    for (int r = 0; r < GlyphRows; ++r)
        for (int c = 0; c < GlyphColumns; ++c)
            EXPECT_EQ(w.state.DiffMatrix.at(r, c), digitsDifferAt(0, 1, r, c) ? 1 : 0);

    // With the pair already shown, the second press compares nothing: it clears the board and
    // moves to the next pair, keeping the minimum.
    w.pair();
    EXPECT_EQ(w.state.SecondDigit, 2);
    EXPECT_EQ(w.marked(), 0);
    EXPECT_EQ(w.state.StepPos, 0);
    EXPECT_FALSE(w.state.PairShown);
    EXPECT_EQ(w.out.lastStatus(), status(0, 20));
}

TEST(StepPair, AfterDotStepsComparesThePairAfresh)
{
    Walk w;
    // Twelve dots leave a partial count and some marks. The pair step has to drop both, or the
    // differences among those dots would be counted twice and the result would pass 20.
    w.dot(12);
    ASSERT_GT(w.state.PairDistance, 0);
    w.pair();
    EXPECT_EQ(w.state.PairDistance, 20);
    EXPECT_EQ(w.out.lastStatus(), status(20, 20));
    EXPECT_EQ(w.marked(), 20);
}

TEST(StepDot, RightAfterAPairStepClosesThePair)
{
    Walk w;
    w.pair();
    // The pair step left the position at 36, so a single dot press closes the pair. It must also
    // clear PairShown, or the next pair step would skip 0-2.
    w.dot();
    EXPECT_EQ(w.state.SecondDigit, 2);
    EXPECT_EQ(w.state.MinDistance, 20);
    EXPECT_EQ(w.state.StepPos, 0);
    EXPECT_FALSE(w.state.PairShown);
    EXPECT_EQ(w.marked(), 0);
    EXPECT_EQ(w.out.lastStatus(), status(0, 20));

    // The pair step then compares the new pair rather than skipping it.
    w.pair();
    EXPECT_EQ(w.out.lastStatus(), status(12, 12));
}

TEST(StepPair, NinetyPressesWalkTheCodeWithTheRunningMinimum)
{
    Walk w;
    std::vector<int> minima;
    // Each of the 45 pairs takes two presses, one to show it and one to move on, which makes 90;
    // the bound also stops a walk that fails to finish.
    for (int press = 0; press < 90 && !w.out.finished(); ++press) {
        w.pair();
        // Only changes of the minimum are kept, so the list shows it falling from 20 at pair 0-1
        // to 2, without repeats.
        if (minima.empty() || minima.back() != w.state.MinDistance)
            minima.push_back(w.state.MinDistance);
    }
    EXPECT_EQ(minima, (std::vector<int>{20, 12, 6, 5, 3, 2}));
    EXPECT_TRUE(w.out.finished());
    EXPECT_EQ(w.out.count(Kind::FinalMessage), 1);
}

TEST(StepRow, FromTheStartComparesZeroWithEveryDigit)
{
    Walk w;
    w.pair(); // a shown pair must not make the row step skip anything
    // The pair step's own status is dropped, so that the events below are the row step's alone.
    w.out.events.clear();
    w.row();

    EXPECT_EQ(w.state.MinDistance, 5);
    EXPECT_EQ(w.state.FirstDigit, 1);
    EXPECT_EQ(w.state.SecondDigit, 2);
    EXPECT_EQ(w.state.StepPos, 0);
    EXPECT_EQ(w.state.PairDistance, 0);
    EXPECT_FALSE(w.state.PairShown);
    EXPECT_EQ(w.marked(), 0);
    // One status comes for each pair from 0-1 to 0-9. The minimum falls at 0-2 to 12, at 0-3 to 6
    // and at 0-6 to 5, and holds in between.
    const std::vector<int> minimumAfterEach = {20, 12, 6, 6, 6, 5, 5, 5, 5};
    ASSERT_EQ(w.out.events.size(), minimumAfterEach.size());
    for (std::size_t i = 0; i < minimumAfterEach.size(); ++i)
        EXPECT_EQ(w.out.events[i].text, status(0, minimumAfterEach[i])) << "pair 0-" << i + 1;
}

TEST(StepRow, ComparesAgainThePairsOfTheFirstDigitAlreadyDone)
{
    Walk w;
    // Two presses a pair, so eight presses finish four pairs.
    w.pair(8); // pairs 0-1 to 0-4 done; now at 0-5
    ASSERT_EQ(w.state.SecondDigit, 5);
    w.out.events.clear();
    w.row();
    // Nine lines and not five: the row starts again from 0-1 instead of going on from 0-5. Folding
    // a pair twice does no harm, since a minimum does not change when the same distance comes
    // again.
    EXPECT_EQ(w.out.count(Kind::Status), 9);
    EXPECT_EQ(w.out.lastStatus(), status(0, 5));
}

TEST(StepRow, PairStepAfterItComparesTheNewPair)
{
    Walk w;
    w.pair();
    w.row();
    // The row step has to leave PairShown false; otherwise this press would skip 1-2 instead of
    // comparing it.
    w.pair();
    EXPECT_EQ(w.state.FirstDigit, 1);
    EXPECT_EQ(w.state.SecondDigit, 2);
    EXPECT_TRUE(w.state.PairShown);
    const int distance12 = differingAmongFirstDots(1, 2, GlyphDots);
    EXPECT_EQ(w.state.PairDistance, distance12);
    EXPECT_EQ(w.marked(), distance12);
}

TEST(StepRow, NinePressesFinishTheWalk)
{
    Walk w;
    // Eight rows cover the first digits 0 to 7 and leave the walk at 8-9. The ninth compares that
    // one pair and ends the walk.
    w.row(8);
    EXPECT_FALSE(w.out.finished());
    EXPECT_EQ(w.state.FirstDigit, 8);
    w.row();
    EXPECT_EQ(w.out.count(Kind::FinalMessage), 1);
    EXPECT_EQ(w.out.events.back().kind, Kind::EndWalk);
    EXPECT_EQ(w.out.events[w.out.events.size() - 2].text,
              "Минимальное расстояние между элементами в этом наборе 2");
}

TEST(Finish, EachCommandEmitsItsOutputsInItsOwnOrder)
{
    struct Case {
        const char* name;
        // Each case drives the walk to its end by itself; the lambdas capture nothing, so they
        // convert to plain function pointers.
        void (*finish)(Walk&);
        std::vector<Kind> lastEvents;
    };
    // After 89 pair presses 44 pairs are done (88 presses) and 8-9 is shown, so one dot press
    // closes the last pair. The 90th pair press would do the same in its own order.
    const Case cases[] = {
        // The dot step shows the closing status, then finishes.
        {"dot", [](Walk& w) { w.pair(89); w.dot(); }, {Kind::Status, Kind::FinalMessage, Kind::EndWalk}},
        // The pair step finishes first, then shows its status.
        {"pair", [](Walk& w) { w.pair(90); }, {Kind::FinalMessage, Kind::EndWalk, Kind::Status}},
        {"row", [](Walk& w) { w.row(9); }, {Kind::Status, Kind::FinalMessage, Kind::EndWalk}},
    };
    for (const Case& c : cases) {
        Walk w;
        c.finish(w);
        ASSERT_GE(w.out.events.size(), 3u) << c.name;
        std::vector<Kind> last;
        // Only the last three events are compared, as the statuses before them differ in number
        // from command to command.
        for (auto it = w.out.events.end() - 3; it != w.out.events.end(); ++it)
            last.push_back(it->kind);
        EXPECT_EQ(last, c.lastEvents) << c.name;
        // The state is recorded when the message is sent, because a check after the command would
        // miss a matrix cleared too late.
        ASSERT_TRUE(w.out.stateAtFinalMessage) << c.name;
        // While the message is up the board shows a blank difference matrix.
        EXPECT_EQ(w.out.stateAtFinalMessage->DiffMatrix.entries, DifferenceMatrix{}.entries) << c.name;
    }
}

} // namespace
} // namespace tochkomer
