// SPDX-License-Identifier: GPL-3.0-or-later
// What the code lab's views show and repaint, seen from outside: pixels, repaint ranges, the
// keyboard cursor at every edge, and files at the size limit.
#include "support/code_lab_fixture.h"
#include "support/font_files.h"
#include "support/message_box_answerer.h"
#include "support/raster.h"

#include "board/colors.h"
#include "engine/code/font_file.h"

#include <QComboBox>
#include <QFile>
#include <QSignalSpy>
#include <QAccessible>
#include <QFont>
#include <QTableView>
#include <QTemporaryDir>

namespace tochkomer {
namespace {

using testing::CodeLab;
using testing::MessageBoxAnswerer;

// Checks the lab's widgets against values worked out in the tests: model roles, accessible names,
// grabbed pixels, signals and label texts. The tests open the whole lab through the fixture or
// build a bare DotGridView, then act by mouse, key or table index. A flip in the code words goes
// into the font, its analysis and the distance table, while a flip in the received word leaves the
// font alone. Positions come from the view's own dotCentre, dotRect and matrixRect, so the tests
// follow its layout. This helper reads a TColor with red in the low byte and blue in the third,
// the reverse of QRgb.
QRgb rgbOf(TColor color)
{
    return qRgb(int(color >> 16 & 0xFF), int(color >> 8 & 0xFF), int(color & 0xFF));
}

TEST_F(CodeLab, TheTableIsTenByTenHeadedByTheDigits)
{
    CodeLabWindow& lab = openLab();
    const QAbstractItemModel& model = *part<QTableView>(lab, "DistanceTable").model();
    ASSERT_EQ(model.rowCount(), DigitCount);
    ASSERT_EQ(model.columnCount(), DigitCount);
    for (int digit = 0; digit < DigitCount; ++digit) {
        EXPECT_EQ(model.headerData(digit, Qt::Horizontal).toString(), QString::number(digit));
        EXPECT_EQ(model.headerData(digit, Qt::Vertical).toString(), QString::number(digit));
    }
}

TEST_F(CodeLab, EachCellSpeaksItsOwnDistanceAndTheClosestAreMarked)
{
    CodeLabWindow& lab = openLab();
    const QAbstractItemModel& model = *part<QTableView>(lab, "DistanceTable").model();
    const CodeAnalysis& code = lab.analysis();
    for (int first = 0; first < DigitCount; ++first) {
        for (int second = 0; second < DigitCount; ++second) {
            // The diagonal cells hold no distance, so the checks below do not apply to them.
            if (first == second)
                continue;
            SCOPED_TRACE(::testing::Message() << first << "-" << second);
            const QModelIndex cell = model.index(first, second);
            const int distance = code.distances[first][second];
            // A cell names its digits as row, then column, so (8, 3) speaks of 8 and 3, although
            // the pair caption puts the smaller digit first.
            const QString own = QStringLiteral("Цифры %1 и %2: расстояние %3").arg(first).arg(second).arg(distance);
            EXPECT_TRUE(cell.data(Qt::ToolTipRole).toString().startsWith(own)) << qPrintable(cell.data(Qt::ToolTipRole).toString());
            EXPECT_TRUE(cell.data(Qt::AccessibleTextRole).toString().startsWith(own));
            EXPECT_EQ(cell.data(Qt::DisplayRole).toInt(), distance);
            // In Glyphs the minimum of 2 is reached by 6–8 and 8–9. Each pair stands on both sides
            // of the diagonal, so four cells are expected to be marked.
            const bool closest = distance == code.minimum;
            EXPECT_EQ(cell.data(Qt::BackgroundRole).isValid(), closest);
            // A missing font role converts to the default QFont, so a plain cell need not supply
            // one.
            EXPECT_EQ(cell.data(Qt::FontRole).value<QFont>().bold(), closest) << "the closest pairs stand out in bold";
            EXPECT_EQ(cell.data(Qt::ToolTipRole).toString().contains(QStringLiteral("наименьшее")), closest);
        }
    }
}

// Counts the paint events a widget gets.
class PaintCounter final : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The comparison adds 1 for a paint event and 0 for any other.
        paints += event->type() == QEvent::Paint;
        // False passes the event on; true would swallow the very paint that is being counted.
        return false;
    }
};

TEST(DotGrid, NewWordsOfTheSameCountArePaintedAtOnce)
{
    DotGridView view(false);
    view.setMatrices({{Glyphs[1], {}, QStringLiteral("1"), QStringLiteral("цифра 1")}});
    view.resize(240, 200);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // Lets the paints of the first showing run before the counter is attached, or they would be
    // taken for the repaint under test.
    QCoreApplication::processEvents();
    PaintCounter counter;
    view.installEventFilter(&counter);
    // One matrix replaces another, so the size the view needs does not change and no relayout can
    // bring the repaint about: it has to come from the new contents.
    view.setMatrices({{Glyphs[8], {}, QStringLiteral("8"), QStringLiteral("цифра 8")}});
    // A repaint is requested through the event loop, so it has to run before the count is read.
    QTest::qWait(50);
    EXPECT_GT(counter.paints, 0) << "new words, the old picture left on the screen";
}

// Every grid carries its row numbers left of its rows and its column numbers above its
// columns, by which the texts name a dot ("3.2"): something is drawn in each of those places,
// and nothing where no number belongs.
TEST(DotGrid, RowsAndColumnsAreNumbered)
{
    DotGridView view(false);
    view.setMatrices({{Glyphs[8], {}, QStringLiteral("8"), QStringLiteral("цифра 8")}});
    view.resize(300, 300);
    // grab() renders the widget without its being shown, at the size set above.
    const QImage picture = view.grab().toImage();
    // The top left pixel serves as the background colour, which holds as long as the view draws
    // nothing in its corner.
    const QColor background = picture.pixelColor(0, 0);
    // True if some pixel of `place` differs from the background. QRect's right() and bottom() lie
    // inside the rectangle, hence <=. An empty rectangle gives false, so it could never satisfy
    // the checks for the numbers.
    const auto inked = [&](QRect place) {
        for (int y = place.top(); y <= place.bottom(); ++y)
            for (int x = place.left(); x <= place.right(); ++x)
                if (picture.pixelColor(x, y) != background)
                    return true;
        return false;
    };
    // The step from one dot to the next in a row, gap included. The strips searched below are
    // measured in it and so scale with the view.
    const int pitch = view.dotRect(0, 1).left() - view.dotRect(0, 0).left();
    ASSERT_GT(pitch, 0);
    for (int row = 0; row < GlyphRows; ++row) {
        const QRect dot = view.dotRect(0, row * GlyphColumns);
        // Multiplying first matters in whole numbers, since 5 / 7 alone is 0. With a pitch of 14
        // the strip begins 10 pixels left of the dot and is 9 wide, so it stops one pixel short
        // and the dot's own edge is not taken for a number.
        EXPECT_TRUE(inked(QRect(dot.left() - pitch * 5 / 7, dot.top(), pitch * 5 / 7 - 1, dot.height())))
            << "no number left of row " << row + 1;
    }
    for (int column = 0; column < GlyphColumns; ++column) {
        const QRect dot = view.dotRect(0, column);
        EXPECT_TRUE(inked(QRect(dot.left(), dot.top() - pitch * 5 / 7, dot.width(), pitch * 5 / 7 - 1)))
            << "no number above column " << column + 1;
    }
    const QRect corner = view.dotRect(0, 0);
    // With a pitch of 14 this is a square of 8 pixels that starts 10 left of and 10 above the
    // first dot. It ends a pixel earlier than the strips, to keep clear of the numbers beside it.
    EXPECT_FALSE(inked(QRect(corner.left() - pitch * 5 / 7, corner.top() - pitch * 5 / 7, pitch * 5 / 7 - 2,
                             pitch * 5 / 7 - 2)))
        << "the corner above the row numbers and left of the column numbers holds none";
}

TEST_F(CodeLab, AReaderMeetsEachEditableGridAsATableOfNamedDots)
{
    CodeLabWindow& lab = openLab();
    auto& words = part<DotGridView>(lab, "CodeWords");
    // Qt keeps and owns the interface, so the test does not delete it.
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(&words);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->role(), QAccessible::Table) << "the code words are no table to a screen reader";
    QAccessibleTableInterface* table = grid->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 7);
    // The ten words are joined into one table, 7 rows by 50 columns: column c of digit k is table
    // column 5 * k + c.
    EXPECT_EQ(table->columnCount(), 5 * DigitCount);
    // Row 3, column 4 of the digit 1: its dot 14.
    QAccessibleInterface* cell = table->cellAt(2, GlyphColumns + 3);
    ASSERT_NE(cell, nullptr);
    const auto state = [](const Glyph& glyph, int dot) { return glyph[dot] ? QStringLiteral("горит") : QStringLiteral("не горит"); };
    // Row 2, column 3 from zero is dot 2 * 5 + 3 = 13, while the spoken name counts from one.
    EXPECT_EQ(cell->text(QAccessible::Name), QStringLiteral("цифра 1, строка 3, столбец 4: ") + state(Glyphs[1], 13));
    EXPECT_EQ(cell->role(), QAccessible::Cell);
    EXPECT_EQ(cell->tableCellInterface()->rowIndex(), 2);
    EXPECT_EQ(cell->tableCellInterface()->columnIndex(), GlyphColumns + 3);

    // The cursor's dot is the focused cell, and a flip changes what it says.
    lab.activateWindow();
    // Without an active window the grid cannot take the keyboard focus, and there would be no
    // focused cell to ask for.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&lab));
    words.setFocus();
    QTest::keyClick(&words, Qt::Key_Right);
    QAccessibleInterface* focused = grid->focusChild();
    ASSERT_NE(focused, nullptr);
    // The cursor starts at dot 0 of digit 0, so one step right puts it on dot 1, spoken as column
    // 2.
    EXPECT_EQ(focused->text(QAccessible::Name), QStringLiteral("цифра 0, строка 1, столбец 2: ") + state(Glyphs[0], 1));
    QTest::keyClick(&words, Qt::Key_Space);
    // The state is read from the font after the flip, so the name must follow the edit and also
    // say that the dot was changed.
    EXPECT_EQ(grid->focusChild()->text(QAccessible::Name),
              QStringLiteral("цифра 0, строка 1, столбец 2: ") + state(lab.font()[0], 1) + QStringLiteral(", изменена"));

    QAccessibleInterface* received = QAccessible::queryAccessibleInterface(&part<DotGridView>(lab, "ReceivedWord"));
    ASSERT_NE(received, nullptr);
    EXPECT_EQ(received->role(), QAccessible::Table);
    // Exactly one child for each dot: no headers or captions are counted among the cells.
    EXPECT_EQ(received->childCount(), GlyphDots);
}

TEST_F(CodeLab, TabGoesThroughTheLabInTheOrderItIsRead)
{
    CodeLabWindow& lab = openLab();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&lab));
    // From the code words down the page: the buttons, the digit sent, its received word, the table.
    const char* order[] = {"CodeWords", "RestoreFont", "OpenFont", "SaveFont", "SentDigit", "ReceivedWord", "ClearErrors",
                           "DistanceTable"};
    QWidget* from = &part<QWidget>(lab, order[0]);
    from->setFocus();
    std::size_t next = 1;
    // Widgets that are not in the list may stand between the listed ones, since `next` advances
    // when the expected one gets the focus. The loop ends once all are found, when Tab comes round
    // to the first again, or after 20 steps.
    for (int step = 0; step < 20 && next < std::size(order); ++step) {
        // Each key goes to the widget that has the focus now, as typing does.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (QApplication::focusWidget() == &part<QWidget>(lab, order[next]))
            ++next;
        else if (QApplication::focusWidget() == &part<QWidget>(lab, order[0]))
            break;
    }
    EXPECT_EQ(next, std::size(order)) << "Tab never reached " << (next < std::size(order) ? order[next] : "")
                                      << " in its turn";
    // The loop above tolerates stops in between. Here the received word has to be the very next
    // one.
    part<QWidget>(lab, "SentDigit").setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &part<QWidget>(lab, "ReceivedWord")) << "the sent digit, then its received word";
}

TEST_F(CodeLab, ACellClickedIsSelectedForCopying)
{
    CodeLabWindow& lab = openLab();
    auto& table = part<QTableView>(lab, "DistanceTable");
    const QModelIndex cell = table.model()->index(3, 8);
    // An item view takes its mouse events on the viewport, and visualRect gives viewport
    // coordinates too.
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, table.visualRect(cell).center());
    // Qt keeps the current cell and the selection apart: a click may move the current cell, and
    // with it the pair shown, and still select nothing.
    EXPECT_TRUE(table.selectionModel()->isSelected(cell)) << "a click selects no cell";
}

TEST_F(CodeLab, AFlipInAnyDigitRepaintsEveryCellItChanged)
{
    CodeLabWindow& lab = openLab();
    auto& words = part<DotGridView>(lab, "CodeWords");
    const QAbstractItemModel& model = *part<QTableView>(lab, "DistanceTable").model();
    // The flips pile up from digit to digit, so each pass compares with the state just before its
    // own click and not with Glyphs.
    for (int digit = 0; digit < DigitCount; ++digit) {
        SCOPED_TRACE(::testing::Message() << "digit " << digit);
        // A copy is needed, because the click makes the lab analyse the font anew.
        const CodeAnalysis before = lab.analysis();
        // Made anew in each pass, so that it holds the signals of this flip alone.
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QTest::mouseClick(&words, Qt::LeftButton, {}, words.dotCentre(digit, 17));
        const CodeAnalysis after = lab.analysis();
        // Whether some signal's rectangle covers the cell. One large range or several small ones
        // will do.
        const auto announced = [&](int row, int column) {
            for (const QList<QVariant>& signal : changed) {
                const auto topLeft = signal[0].value<QModelIndex>();
                const auto bottomRight = signal[1].value<QModelIndex>();
                if (row >= topLeft.row() && row <= bottomRight.row() && column >= topLeft.column() &&
                    column <= bottomRight.column())
                    return true;
            }
            return false;
        };
        int changedCells = 0;
        for (int row = 0; row < DigitCount; ++row)
            for (int column = 0; column < DigitCount; ++column)
                if (before.distances[row][column] != after.distances[row][column]) {
                    ++changedCells;
                    EXPECT_TRUE(announced(row, column)) << "cell " << row << "," << column << " not repainted";
                }
        // One flip moves the distance to each of the other nine words by exactly 1, up or down, so
        // none can stay the same: 9 cells in the row and 9 in the column make 18.
        EXPECT_EQ(changedCells, 2 * (DigitCount - 1)) << "one flip moves the digit's whole row and column";
    }
}

TEST_F(CodeLab, GridsDrawLitDotsPurpleDarkWhiteAndFlipsWithARim)
{
    CodeLabWindow& lab = openLab();
    auto& words = part<DotGridView>(lab, "CodeWords");
    auto& received = part<DotGridView>(lab, "ReceivedWord");
    QTest::mouseClick(&received, Qt::LeftButton, {}, received.dotCentre(0, 14));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&lab));

    const QImage wordsImage = words.grab().toImage();
    // At a ratio of 1 the widget's coordinates are also the image's pixels. On a scaled screen the
    // points below would fall in the wrong places.
    ASSERT_EQ(wordsImage.devicePixelRatio(), 1.0);
    for (int digit = 0; digit < DigitCount; ++digit)
        for (int dot = 0; dot < GlyphDots; ++dot) {
            const QPoint centre = words.dotCentre(digit, dot);
            // The centre is compared because the pixels at a dot's edge may be blended. The flip
            // above was made in the received word, so the code words must still show Glyphs.
            ASSERT_EQ(wordsImage.pixel(centre), rgbOf(Glyphs[digit][dot] ? clPurple : clWhite))
                << "digit " << digit << ", dot " << dot;
        }

    // The words stand apart, in order, and each has its digit under it in the window's text colour.
    const QColor text = words.palette().color(QPalette::WindowText);
    for (int digit = 0; digit < DigitCount; ++digit) {
        const QRect word = words.matrixRect(digit);
        if (digit > 0) {
            const QRect previous = words.matrixRect(digit - 1);
            EXPECT_FALSE(word.intersects(previous));
            // The words may run on into a further line, so the next one is either to the right of
            // the last or below it. The overlap check alone would accept words in the wrong order.
            EXPECT_TRUE(word.left() > previous.right() || word.top() > previous.bottom()) << "digit " << digit;
        }
        const QRect caption = words.captionRect(digit);
        // QRect's bottom() is the last row of pixels inside the word, so the caption may begin
        // right there.
        EXPECT_GE(caption.top(), word.bottom()) << "the caption stands under its word";
        // The caption is cut to the image so that no pixel outside it is read.
        EXPECT_TRUE(testing::hasPixelNear(wordsImage, caption.intersected(wordsImage.rect()), text))
            << "no caption under " << digit;
    }

    const QImage receivedImage = received.grab().toImage();
    const QRect flipped = received.dotRect(0, 14);
    // Dot 13 is the left neighbour of 14 in the same row, so a rim spilling over would be caught
    // here.
    const QRect kept = received.dotRect(0, 13);
    EXPECT_TRUE(testing::extentOf(receivedImage, flipped, rgbOf(clRed)).isValid()) << "the flipped dot has a red rim";
    EXPECT_FALSE(testing::extentOf(receivedImage, kept, rgbOf(clRed)).isValid()) << "an unflipped dot has none";
    // The flip inverts the dot, so one that is lit in 8 has to be drawn white here, and a dark one
    // purple.
    EXPECT_EQ(receivedImage.pixel(received.dotCentre(0, 14)), rgbOf(Glyphs[8][14] ? clWhite : clPurple))
        << "the received word shows the flipped value";
}

TEST_F(CodeLab, TheCursorStaysInsideTheWordsAtEveryEdgeAndSpaceFlipsTheDotUnderIt)
{
    CodeLabWindow& lab = openLab();
    auto& words = part<DotGridView>(lab, "CodeWords");
    words.setFocus();
    constexpr int Last = GlyphColumns - 1;
    constexpr int Bottom = GlyphRows - 1;
    const auto dot = [](int row, int column) { return row * GlyphColumns + column; };
    struct Case {
        int digit, row, column; // where the cursor starts, put there by a click
        Qt::Key key;
        int toDigit, toRow, toColumn;
    };
    // Left at digit 0 and Right at digit 9 stop, while between words they cross to the neighbour
    // in the same row: from digit 4, row 2, column 4 to digit 5, row 2, column 0. Up and Down stop
    // at the edge of the word, and Home and End stay in its row.
    const Case cases[] = {
        {0, 0, 0, Qt::Key_Left, 0, 0, 0},          {0, 3, 0, Qt::Key_Left, 0, 3, 0},
        {0, 0, 0, Qt::Key_Up, 0, 0, 0},            {0, Bottom, 2, Qt::Key_Down, 0, Bottom, 2},
        {4, 2, Last, Qt::Key_Right, 5, 2, 0},      {5, 2, 0, Qt::Key_Left, 4, 2, Last},
        {9, 6, Last, Qt::Key_Right, 9, 6, Last},   {9, Bottom, Last, Qt::Key_Down, 9, Bottom, Last},
        {9, 0, 3, Qt::Key_Up, 9, 0, 3},            {9, 4, 1, Qt::Key_End, 9, 4, Last},
        {9, 4, 3, Qt::Key_Home, 9, 4, 0},          {0, 5, 2, Qt::Key_Home, 0, 5, 0},
        {0, 5, 2, Qt::Key_End, 0, 5, Last},        {3, Bottom, Last, Qt::Key_End, 3, Bottom, Last},
        {7, 1, 1, Qt::Key_Down, 7, 2, 1},          {7, 1, 1, Qt::Key_Up, 7, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "from " << c.digit << " (" << c.row << "," << c.column << ") key " << c.key);
        // A click flips the dot too: flip it back with Space, and the cursor is where it was clicked.
        QTest::mouseClick(&words, Qt::LeftButton, {}, words.dotCentre(c.digit, dot(c.row, c.column)));
        EXPECT_EQ(words.cursorMatrix(), c.digit);
        EXPECT_EQ(words.cursorDot(), dot(c.row, c.column));
        QTest::keyClick(&words, Qt::Key_Space);
        // Each case needs the unedited font to start from. If the click and Space do not cancel
        // out, the rest would compare against the wrong base.
        ASSERT_EQ(lab.font(), Glyphs);

        QTest::keyClick(&words, c.key);
        EXPECT_EQ(words.cursorMatrix(), c.toDigit);
        EXPECT_EQ(words.cursorDot(), dot(c.toRow, c.toColumn));
        QTest::keyClick(&words, Qt::Key_Space);
        // The whole font is compared with Glyphs changed in one dot, so a flip in some other place
        // would show as well.
        Font expected = Glyphs;
        expected[c.toDigit][dot(c.toRow, c.toColumn)] ^= 1;
        EXPECT_EQ(lab.font(), expected) << "Space flips exactly the dot under the cursor";
        // Takes the flip back, so that the next case starts from Glyphs.
        QTest::keyClick(&words, Qt::Key_Space);
    }
}

TEST_F(CodeLab, ClicksOnTheReceivedWordFlipTheirDotsAndNothingMovesUnderThePointer)
{
    CodeLabWindow& lab = openLab();
    auto& received = part<DotGridView>(lab, "ReceivedWord");
    // Screens on which the grid's height is what the verdict leaves it.
    for (const QSize& size : {QSize(1280, 800), QSize(1366, 768)}) {
        SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
        lab.resize(size);
        // The new size has to be laid out before the grid's place is measured.
        QApplication::processEvents();
        const Glyph before = received.matrices().at(0).dots;
        // Taken in the window's coordinates, so that it changes if a text beside the grid grows
        // and pushes it.
        const QRect grid(received.mapTo(&lab, QPoint(0, 0)), received.size());
        // The verdict names the number of changed dots, so its text differs after each of the
        // three clicks and could take up a different height.
        for (const int dot : {12, 13, 7}) {
            const QPoint pointer = received.dotCentre(0, dot);
            QTest::mouseClick(&received, Qt::LeftButton, {}, pointer);
            QApplication::processEvents();
            EXPECT_EQ(QRect(received.mapTo(&lab, QPoint(0, 0)), received.size()), grid)
                << "the received word's grid moved after a click on dot " << dot + 1;
            // The grid may keep its place and still rescale its dots, so the dot's position inside
            // it is checked on its own.
            EXPECT_EQ(received.dotCentre(0, dot), pointer) << "dot " << dot + 1 << " moved from under the pointer";
        }
        const Glyph after = received.matrices().at(0).dots;
        // Each of the three dots was clicked once, so each has to end up opposite to its first
        // value.
        for (const int dot : {12, 13, 7})
            EXPECT_NE(after[dot], before[dot]) << "dot " << dot + 1 << " was not flipped";
        // Takes the flips back, so the next size starts from the word as sent.
        QTest::mouseClick(&part<QPushButton>(lab, "ClearErrors"), Qt::LeftButton);
    }
}

TEST_F(CodeLab, ChoosingAnotherSentDigitSendsThatDigit)
{
    CodeLabWindow& lab = openLab();
    auto& sent = part<QComboBox>(lab, "SentDigit");
    auto& received = part<DotGridView>(lab, "ReceivedWord");
    // The lab opens with 8 sent, so each of these is a real change. Setting the index it already
    // has would send no signal.
    for (int digit : {0, 3, 9}) {
        SCOPED_TRACE(digit);
        sent.setCurrentIndex(digit);
        EXPECT_EQ(received.matrices().at(0).dots, Glyphs[digit]);
        EXPECT_TRUE(text(lab, "Verdict").contains(QStringLiteral("цифры %1").arg(digit))) << qPrintable(text(lab, "Verdict"));
    }
}

TEST_F(CodeLab, ChoosingAnotherCellShowsThatPairCaptioned)
{
    CodeLabWindow& lab = openLab();
    auto& table = part<QTableView>(lab, "DistanceTable");
    const auto& pair = part<DotGridView>(lab, "SelectedPair");
    // Row 9, column 2 lies below the diagonal and has to be shown as 2 and 9.
    const struct {
        int row, column, first, second;
    } cases[] = {{0, 1, 0, 1}, {9, 2, 2, 9}, {4, 7, 4, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.row << "," << c.column);
        table.setCurrentIndex(table.model()->index(c.row, c.column));
        ASSERT_EQ(pair.matrices().size(), 3u);
        EXPECT_EQ(pair.matrices()[0].caption, QString::number(c.first));
        EXPECT_EQ(pair.matrices()[1].caption, QString::number(c.second));
        EXPECT_EQ(pair.matrices()[0].dots, Glyphs[c.first]);
        EXPECT_EQ(pair.matrices()[1].dots, Glyphs[c.second]);
        EXPECT_TRUE(text(lab, "PairCaption").startsWith(QStringLiteral("Цифры %1 и %2").arg(c.first).arg(c.second)));
    }
}

TEST_F(CodeLab, AFileAtTheSizeLimitOpensAndOneByteMoreIsRefused)
{
    CodeLabWindow& lab = openLab();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Font font = Glyphs;
    // One dot away from Glyphs, so that a file that was really read can be told from the font the
    // lab opened with.
    font[2][0] ^= 1;
    const std::string body = writeFontFile(font);
    const auto fileOf = [&](std::size_t size) {
        const QString path = dir.filePath(QStringLiteral("%1.txt").arg(size));
        // The '#' starts a comment line that the filler can lengthen without changing the font.
        std::string text = body + '#';
        // One byte is kept back for the newline: with a body of B bytes, B + 1 + (size - B - 2) +
        // 1 is exactly `size`. A size below B + 2 would wrap round, as the numbers are unsigned.
        text += std::string(size - text.size() - 1, 'x') + '\n';
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.data(), qint64(text.size()));
        // The QFile is local, so its destructor flushes and closes the file before the caller
        // opens the path.
        return path;
    };
    {
        MessageBoxAnswerer answerer;
        // The refusal is tried first, while the lab still has Glyphs, so the check below shows
        // that nothing was taken from the file.
        EXPECT_FALSE(lab.openFont(fileOf(MaxFontFileSize + 1)));
        ASSERT_EQ(answerer.seen.size(), 1u);
        EXPECT_TRUE(answerer.seen[0].text.contains(QStringLiteral("слишком велик")));
        EXPECT_EQ(lab.font(), Glyphs);
    }
    // No box is expected, but one that did come up would be recorded here and fail the check
    // below.
    MessageBoxAnswerer answerer;
    EXPECT_TRUE(lab.openFont(fileOf(MaxFontFileSize)));
    EXPECT_TRUE(answerer.seen.empty());
    EXPECT_EQ(lab.font(), font);
}

TEST_F(CodeLab, AFileEndingInACyrillicCommentWithNoNewlineOpens)
{
    CodeLabWindow& lab = openLab();
    QTemporaryDir dir;
    // The last line stops in the middle of no newline's reach: its final letters take two bytes
    // each in UTF-8 and are followed by the end of the file.
    const QString path = testing::writeFontTo(dir, QStringLiteral("шрифт.txt"), Glyphs, "# конец шрифта");
    MessageBoxAnswerer answerer;
    EXPECT_TRUE(lab.openFont(path));
    EXPECT_TRUE(answerer.seen.empty());
}

// Ten words of 35 dots that differ pairwise in 8 dots or more: the first ten of the greedy
// code that takes each number, in order, that is far enough from all taken before it.
Font farApartFont()
{
    Font font{};
    int taken = 0;
    // Tries the numbers from 0 up: 0 is taken at once, then 255, the first with eight bits set,
    // then 3855, which is 8 away from both. The type has 64 bits because a glyph needs 35 and the
    // shift below goes up to 34.
    for (std::uint64_t word = 0; taken < DigitCount; ++word) {
        Glyph glyph{};
        for (int dot = 0; dot < GlyphDots; ++dot)
            glyph[dot] = word >> dot & 1;
        // Stays true while nothing has been taken, which is how the all-dark word gets in.
        bool farEnough = true;
        for (int digit = 0; digit < taken; ++digit)
            farEnough = farEnough && wordDistance(font[digit], glyph) >= 8;
        // Bit n of the number is dot n, and the words go to the digits in the order they are
        // found.
        if (farEnough)
            font[taken++] = glyph;
    }
    return font;
}

TEST_F(CodeLab, AFarApartCodeIsReportedWithItsDistanceAndCounts)
{
    CodeLabWindow& lab = openLab();
    QTemporaryDir dir;
    const Font font = farApartFont();
    const QString path = testing::writeFontTo(dir, QStringLiteral("far.txt"), font);
    ASSERT_TRUE(lab.openFont(path));
    const CodeAnalysis& code = lab.analysis();
    // Worked out over all 45 pairs apart from the lab's analysis, starting from 35, the greatest
    // distance two words can have.
    int minimum = GlyphDots;
    for (int a = 0; a < DigitCount; ++a)
        for (int b = a + 1; b < DigitCount; ++b)
            minimum = std::min(minimum, wordDistance(font[a], font[b]));
    // Checks the helper's own promise first, so that a failure there is not blamed on the lab.
    ASSERT_GE(minimum, 8);
    EXPECT_EQ(code.minimum, minimum);
    const QString summary = text(lab, "Summary");
    EXPECT_TRUE(summary.contains(QStringLiteral("d = %1").arg(minimum))) << qPrintable(summary);
    // At d = 8 the summary has to give 7 errors detected and, in whole numbers, 7 / 2 = 3
    // corrected. The bare stem is searched for because the ending depends on the number and the
    // case.
    EXPECT_TRUE(summary.contains(QStringLiteral("%1 точ").arg(minimum - 1))) << qPrintable(summary);
    EXPECT_TRUE(summary.contains(QStringLiteral("%1 точ").arg((minimum - 1) / 2))) << qPrintable(summary);
    // The pairs come from the analysis, and the summary has to name them all, however many share
    // the minimum.
    for (const DigitPair pair : code.closestPairs)
        EXPECT_TRUE(summary.contains(QStringLiteral("%1–%2").arg(pair.first).arg(pair.second)));
}

} // namespace
} // namespace tochkomer
