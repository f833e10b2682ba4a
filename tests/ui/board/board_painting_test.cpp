// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/board_painting.h"
#include "support/recording_canvas.h"
#include "support/walk.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace tochkomer {
namespace {

using testing::RecordingCanvas;
using testing::Walk;
using Shape = RecordingCanvas::Shape;

// At this width the panel's right edge is at 646 - 33 = 613.
constexpr int DesignWidth = 646;

// The fills of one 5x7 matrix of the board, row by row, as letters:
// P purple, W white, R red, B blue.
using MatrixFills = std::string;

// Any other colour becomes '?', so a wrong fill shows in the compared string at its own place.
char letter(TColor c)
{
    switch (c) {
    case clPurple: return 'P';
    case clWhite: return 'W';
    case clRed: return 'R';
    case clBlue: return 'B';
    default: return '?';
    }
}

// Reads the recorded drawing calls by position, so it depends on the painting order: the panel at
// 0, ten digits from 1, then the first digit, the second and the difference matrix from 351, 386
// and 421. Each matrix takes 35 calls, which makes 456 in all.
struct PaintedBoard {
    std::vector<RecordingCanvas::Op> ops;

    // Section 0 is the row of digits (digit d's matrix is section 0 with an offset of d),
    // 1 the first digit of the pair, 2 the second, 3 the difference matrix.
    MatrixFills matrix(int firstOp) const
    {
        MatrixFills fills;
        for (int i = 0; i < GlyphDots; ++i)
            fills += letter(ops[firstOp + i].brush);
        return fills;
    }
    // Digit 9 starts at 316 and ends at 350, just before the first digit of the pair.
    MatrixFills rowDigit(int d) const { return matrix(1 + 35 * d); }
    MatrixFills first() const { return matrix(351); }
    MatrixFills second() const { return matrix(386); }
    MatrixFills diff() const { return matrix(421); }
};

PaintedBoard paint(const ComparisonState& state, int W = DesignWidth)
{
    RecordingCanvas canvas;
    PaintBoard(canvas, state, W);
    return {canvas.ops};
}

// What a matrix should look like with no dot marked: lit dots purple, dark ones white.
MatrixFills glyphFills(int digit)
{
    MatrixFills fills;
    for (std::uint8_t dot : Glyphs[digit])
        fills += dot ? 'P' : 'W';
    return fills;
}

// The 455 discs are 13 matrices of 35 dots. Their places are worked out anew here from each
// section's corner and compared with the recorded ones.
TEST(PaintBoard, OneRectangleThenFourHundredFiftyFiveDiscsAtTheirPlaces)
{
    const PaintedBoard board = paint(ComparisonState{});
    // Stops here on a wrong count, because the sections below index up to 455.
    ASSERT_EQ(board.ops.size(), 456u);

    const RecordingCanvas::Op& panel = board.ops[0];
    EXPECT_EQ(panel.shape, Shape::Rectangle);
    EXPECT_EQ((std::array{panel.x1, panel.y1, panel.x2, panel.y2}), (std::array{33, 77, 613, 255}));
    EXPECT_EQ(panel.brush, clWhite);

    struct Section {
        // digitPitch is the distance between neighbouring digits. It is 0 for the sections that
        // hold a single matrix, where digit stays 0.
        int firstOp, count, left, top, digitPitch;
    };
    const Section sections[] = {
        {1, 350, 40, 82, 57}, {351, 35, 40, 159, 0}, {386, 35, 97, 159, 0}, {421, 35, 154, 159, 0}};
    for (const Section& s : sections) {
        for (int i = 0; i < s.count; ++i) {
            const RecordingCanvas::Op& op = board.ops[s.firstOp + i];
            // For i = 60 in the first section, digit is 1, row is 25 / 5 = 5 and column is 0, so
            // the disc starts at x = 40 + 57 = 97, y = 82 + 50 = 132. The column can be taken from
            // i directly because 35 is a multiple of 5.
            const int digit = i / GlyphDots, row = i % GlyphDots / GlyphColumns, column = i % GlyphColumns;
            const int x = s.left + s.digitPitch * digit + 10 * column, y = s.top + 10 * row;
            SCOPED_TRACE("op " + std::to_string(s.firstOp + i));
            EXPECT_EQ(op.shape, Shape::Ellipse);
            EXPECT_EQ((std::array{op.x1, op.y1, op.x2, op.y2}), (std::array{x, y, x + 7, y + 7}));
        }
    }
    for (const RecordingCanvas::Op& op : board.ops)
        EXPECT_EQ(op.pen, clMedGray);
}

// Paints records from different points of a walk and compares every matrix. A dot just compared is
// marked in both digits of the pair, red if lit and blue if dark. The marks are absent before the
// first dot and once the pair is complete.
TEST(PaintBoard, FillsFollowTheRecord)
{
    const MatrixFills blank(GlyphDots, 'W');
    // Takes the fills by value, so the caller's string is untouched; dot counts from 1.
    auto with = [](MatrixFills fills, int dot, char mark) {
        fills[dot - 1] = mark;
        return fills;
    };
    const ComparisonState initial;
    // Each walk has its own record, and the cases below hold references to these records, so the
    // walks must outlive them.
    Walk afterOneDot, afterPairStep, finished, atDot13, atDot8;
    afterOneDot.dot();
    afterPairStep.pair();
    // Nine rows end the walk, which leaves 8 and 9 as the pair and the difference matrix blank.
    finished.row(9);
    atDot13.dot(13);
    atDot8.dot(8);

    MatrixFills zeroOneDiff;
    for (int i = 0; i < GlyphDots; ++i)
        zeroOneDiff += Glyphs[0][i] != Glyphs[1][i] ? 'P' : 'W';
    MatrixFills firstTwelveDiff = zeroOneDiff;
    // Clears from index 13, which is dot 14, so dots 1 to 13 are kept, the current dot included.
    for (int i = 13; i < GlyphDots; ++i)
        firstTwelveDiff[i] = 'W';
    MatrixFills firstEightDiff = zeroOneDiff;
    // Likewise keeps dots 1 to 8.
    for (int i = 8; i < GlyphDots; ++i)
        firstEightDiff[i] = 'W';
    const auto current = [](int digit, int dot) { return Glyphs[digit][dot - 1] ? 'R' : 'B'; };

    struct Case {
        const char* name;
        const ComparisonState& state;
        MatrixFills first, second, diff;
    };
    const Case cases[] = {
        {"initial", initial, glyphFills(0), glyphFills(1), blank},
        // Dot 1 is dark in both 0 and 1.
        {"one dot", afterOneDot.state, with(glyphFills(0), 1, 'B'), with(glyphFills(1), 1, 'B'), blank},
        // Dot 13 (row 2, column 2) is dark in 0 and lit in 1.
        {"thirteen dots", atDot13.state, with(glyphFills(0), 13, 'B'), with(glyphFills(1), 13, 'R'), firstTwelveDiff},
        // Dot 8 is row 1, column 2: off the diagonal, where a row taken for a column shows.
        {"eight dots", atDot8.state, with(glyphFills(0), 8, current(0, 8)), with(glyphFills(1), 8, current(1, 8)),
         firstEightDiff},
        {"pair shown", afterPairStep.state, glyphFills(0), glyphFills(1), zeroOneDiff},
        {"finished", finished.state, glyphFills(8), glyphFills(9), blank},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PaintedBoard board = paint(c.state);
        // The row of digits on top must stay the same in every state, with no current dot marked
        // in it.
        for (int d = 0; d < DigitCount; ++d)
            EXPECT_EQ(board.rowDigit(d), glyphFills(d)) << "digit " << d;
        EXPECT_EQ(board.first(), c.first);
        EXPECT_EQ(board.second(), c.second);
        EXPECT_EQ(board.diff(), c.diff);
    }
}

TEST(PaintBoard, WidthMovesOnlyThePanelsRightEdge)
{
    const PaintedBoard design = paint(ComparisonState{});
    // The small widths push the right edge onto the left one and past it: 66 gives 33, the left
    // edge itself, 65 gives 32, and -5 gives -38. The discs must be drawn all the same, and where
    // they were.
    for (int W : {700, 634, 600, 66, 65, 10, 0, -5}) {
        SCOPED_TRACE("W " + std::to_string(W));
        const PaintedBoard board = paint(ComparisonState{}, W);
        ASSERT_EQ(board.ops.size(), design.ops.size());
        EXPECT_EQ(board.ops[0].x2, W - 33);
        for (std::size_t i = 1; i < board.ops.size(); ++i)
            EXPECT_EQ(board.ops[i].x2, design.ops[i].x2);
    }
}

TEST(PaintBoard, FromWidth634EveryDiscLiesInsideThePanel)
{
    // The rightmost disc belongs to digit 9, column 4: it starts at 40 + 513 + 40 = 593 and ends
    // at 600. Width 634 puts the panel's edge at 601, just beyond it; 633 puts it at 600, where
    // the strict comparison fails. Testing both sides pins the limit exactly.
    for (int W : {634, 633}) {
        const PaintedBoard board = paint(ComparisonState{}, W);
        const RecordingCanvas::Op& panel = board.ops[0];
        bool allInside = true;
        for (std::size_t i = 1; i < board.ops.size(); ++i) {
            const RecordingCanvas::Op& op = board.ops[i];
            // Inside the outline, not on it: the panel's last column is W - 34.
            allInside = allInside && op.x1 > panel.x1 && op.x2 < panel.x2 && op.y1 > panel.y1 && op.y2 < panel.y2;
        }
        EXPECT_EQ(allInside, W >= 634) << "W " << W;
    }
}

} // namespace
} // namespace tochkomer
