// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/code_lab_fixture.h"
#include "support/message_box_answerer.h"

#include "engine/code/font_file.h"

#include <QAccessible>
#include <QComboBox>
#include <QFile>
#include <QMenu>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolTip>

namespace tochkomer {
namespace {

using testing::CodeLab;
using testing::findLab;
using testing::MessageBoxAnswerer;

// Works the code lab through the running program and compares its grids, distance table and texts
// with the dots that were flipped. The tests open the lab through the fixture, look its parts up
// by object name, flip dots in the code words or in the received word, and read the analysis,
// summary or verdict back. The lab is one window that is hidden on close and keeps its font, and
// restoring the font over unsaved edits raises a modal question that needs an answerer already in
// place. This fixture adds the board's context menu, read from a timer while the popup is up.
class CodeLabMenus : public testing::CodeLab {
protected:
    // The board's context menu, as a right click at `at` (client coordinates) opens it: its
    // items' texts, or nothing when no menu came up.
    QStringList contextMenuAt(QPoint at)
    {
        QStringList items;
        // Armed before the event is sent: a menu that runs its own event loop holds sendEvent up
        // until it closes, and the timer still fires inside that loop.
        QTimer::singleShot(50, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (QAction* action : menu->actions())
                    items += action->text();
                // Closing the menu lets a held-up sendEvent return and leaves no popup behind for
                // the next call to pick up.
                menu->close();
            }
        });
        // childAt gives null where no child covers the point. The event then goes to the central
        // widget itself, as it would with a real click on bare board.
        QWidget* target = Form1.centralWidget()->childAt(at);
        if (!target)
            target = Form1.centralWidget();
        QContextMenuEvent event(QContextMenuEvent::Mouse, target->mapFrom(Form1.centralWidget(), at),
                                Form1.centralWidget()->mapToGlobal(at));
        QApplication::sendEvent(target, &event);
        // Must outlast the 50 ms timer. When no menu comes up nothing blocks, and the lambda would
        // otherwise write to `items` after this function had returned.
        QTest::qWait(100);
        return items;
    }
};

TEST_F(CodeLab, IsMadeOnlyWhenFirstAskedForAndHidesOnClose)
{
    // Has to come before openLab, which makes the window.
    EXPECT_EQ(findLab(), nullptr) << "start-up made the lab";
    CodeLabWindow& lab = openLab();
    EXPECT_TRUE(lab.isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&lab));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&lab)->role(), QAccessible::Window);
    lab.findChild<DotGridView*>(QStringLiteral("CodeWords"))->setFocus();
    pressKey(Qt::Key_Space);
    // The flip above is unsaved, yet no answerer stands ready here: closing hides the window and
    // asks nothing, so close() succeeds.
    EXPECT_TRUE(lab.close());
    EXPECT_FALSE(lab.isVisible());
    EXPECT_TRUE(Form1.isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&Form1)) << "closing the lab hands the activation back";

    Form1.activateWindow();
    openLab();
    // The same address shows that `lab` stayed valid while the window was closed.
    EXPECT_EQ(findLab(), &lab) << "shown again, not made again";
    EXPECT_NE(lab.font(), Glyphs) << "as it was left";
}

TEST_F(CodeLabMenus, TheBoardsContextMenuOffersItAndOnlyOverTheBoard)
{
    // The lists are compared whole, so a changed order or an extra item fails as well as a missing
    // one.
    EXPECT_EQ(contextMenuAt({300, 150}),
              (QStringList{QStringLiteral("Лаборатория кода…"), QStringLiteral("Канал с шумом…"), QStringLiteral("Задания…"),
                           QStringLiteral("Итоги класса…"), QStringLiteral("Показ для класса…")}));
    // An empty list means that no popup was active when the timer fired.
    EXPECT_TRUE(contextMenuAt({60, 30}).isEmpty()) << "over the > button";
    EXPECT_TRUE(contextMenuAt({120, 285}).isEmpty()) << "over the status line";
}

TEST_F(CodeLab, TheBoardsTooltipSaysHowToReachIt)
{
    // The tooltip as it stands once any fading out is over.
    const auto tooltipAt = [this](QPoint at) {
        QWidget* board = Form1.centralWidget();
        QWidget* target = board->childAt(at) ? board->childAt(at) : board;
        QHelpEvent event(QEvent::ToolTip, target->mapFrom(board, at), board->mapToGlobal(at));
        QApplication::sendEvent(target, &event);
        QTest::qWait(500);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    EXPECT_EQ(tooltipAt({300, 150}), QStringLiteral("Правый щелчок или Ctrl+L — лаборатория кода"));
    // Asked second on purpose: the tip from the board may still be up, so this also shows that it
    // goes away over the button.
    EXPECT_EQ(tooltipAt({60, 30}), QString()) << "over the > button";
}

TEST_F(CodeLab, AClickFlipsTheDotAndTheTableAndSummaryFollow)
{
    CodeLabWindow& lab = openLab();
    auto& words = part<DotGridView>(lab, "CodeWords");
    auto& table = part<QTableView>(lab, "DistanceTable");
    // Row and column are the two digits: 0 and 1 of Glyphs differ in 20 of their 35 dots.
    EXPECT_EQ(table.model()->index(0, 1).data().toInt(), 20);
    EXPECT_FALSE(table.model()->index(4, 4).data().isValid()) << "the diagonal is empty";
    EXPECT_TRUE(text(lab, "Summary").startsWith(QStringLiteral("Расстояние кода d = 2, оно достигается на парах 6–8 и 8–9.")));
    EXPECT_TRUE(text(lab, "TableLegend").contains(QStringLiteral("<b>2</b>"))) << text(lab, "TableLegend").toStdString();
    EXPECT_TRUE(text(lab, "TableLegend").contains(QStringLiteral("расстоянии кода d&nbsp;=&nbsp;2")));

    // 6 and 8 differ at dots 14 and 15 (0-based): flipping both in 6 makes the two words one.
    for (int dot : {14, 15})
        QTest::mouseClick(&words, Qt::LeftButton, {}, words.dotCentre(6, dot));
    // With both dots flipped, 6 carries the dots of 8, so their distance falls from 2 to 0 and
    // becomes the code's minimum.
    EXPECT_EQ(lab.font()[6], Glyphs[8]);
    EXPECT_EQ(lab.analysis().minimum, 0);
    EXPECT_EQ(table.model()->index(6, 8).data().toInt(), 0);
    // The mirrored cell is asked here, since each pair stands in the table twice, as (6, 8) and
    // (8, 6).
    EXPECT_EQ(table.model()->index(8, 6).data(Qt::BackgroundRole).isValid(), true) << "the minimum is highlighted";
    EXPECT_FALSE(table.model()->index(0, 1).data(Qt::BackgroundRole).isValid());
    EXPECT_TRUE(text(lab, "Summary").contains(QStringLiteral("d = 0")));
    EXPECT_TRUE(text(lab, "TableLegend").contains(QStringLiteral("<b>0</b>"))) << "the legend names the code's own d";
    EXPECT_TRUE(text(lab, "TableLegend").contains(QStringLiteral("расстоянии кода d&nbsp;=&nbsp;0")));
    EXPECT_TRUE(text(lab, "Summary").contains(QStringLiteral("не может их различить")));

    {
        // Has to exist before the click: the question is modal and must be answered while
        // mouseClick is still running.
        MessageBoxAnswerer discard({}, QMessageBox::Discard);
        QTest::mouseClick(&part<QPushButton>(lab, "RestoreFont"), Qt::LeftButton);
        EXPECT_EQ(discard.seen.size(), 1u) << "the edits were not saved: the lab asks first";
    }
    EXPECT_EQ(lab.font(), Glyphs);
    EXPECT_EQ(lab.analysis().minimum, 2);
}

TEST_F(CodeLab, ArrowKeysMoveTheCursorAcrossWordsAndSpaceFlips)
{
    CodeLabWindow& lab = openLab();
    auto& words = part<DotGridView>(lab, "CodeWords");
    words.setFocus();
    // From dot 0 of digit 0: seven steps right cross into digit 1 (its column 2), two down.
    for (int i = 0; i < 7; ++i)
        QTest::keyClick(&words, Qt::Key_Right);
    QTest::keyClick(&words, Qt::Key_Down);
    QTest::keyClick(&words, Qt::Key_Down);
    EXPECT_EQ(words.cursorMatrix(), 1);
    // Row 2, column 2 is dot 2 * 5 + 2 = 12. The spoken description counts from one, hence row 3,
    // column 3.
    EXPECT_EQ(words.cursorDot(), 2 * GlyphColumns + 2);
    EXPECT_EQ(words.accessibleDescription(), QStringLiteral("цифра 1, строка 3, столбец 3: горит"));
    QTest::keyClick(&words, Qt::Key_Space);
    EXPECT_EQ(lab.font()[1][12], 0);
    EXPECT_EQ(words.accessibleDescription(), QStringLiteral("цифра 1, строка 3, столбец 3: не горит, изменена"));

    // From column 2 of digit 1 the last column of digit 9 is 42 steps away (49 - 7), so 60 steps
    // push against the end 18 times.
    for (int i = 0; i < 60; ++i)
        QTest::keyClick(&words, Qt::Key_Right);
    EXPECT_EQ(words.cursorMatrix(), 9) << "the cursor stops at the last word";
    EXPECT_EQ(words.cursorDot(), 2 * GlyphColumns + 4);
}

TEST_F(CodeLab, ChoosingACellShowsThatPair)
{
    CodeLabWindow& lab = openLab();
    auto& table = part<QTableView>(lab, "DistanceTable");
    EXPECT_EQ(text(lab, "PairCaption"), QStringLiteral("Цифры 6 и 8: расстояние 2"));
    table.setFocus();
    QTest::keyClick(&table, Qt::Key_Up); // from 6-8 to 5-8
    EXPECT_EQ(lab.selectedPair(), (DigitPair{5, 8}));
    // Row 8, column 3 lies below the diagonal. The pair still comes out with the smaller digit
    // first.
    table.setCurrentIndex(table.model()->index(8, 3));
    EXPECT_EQ(lab.selectedPair(), (DigitPair{3, 8}));
    EXPECT_EQ(text(lab, "PairCaption"), QStringLiteral("Цифры 3 и 8: расстояние 3"));
    const auto& pair = part<DotGridView>(lab, "SelectedPair").matrices();
    ASSERT_EQ(pair.size(), 3u);
    EXPECT_EQ(pair[0].dots, Glyphs[3]);
    EXPECT_EQ(pair[1].dots, Glyphs[8]);
    // Dots are 0 or 1, so their sum is the number of lit ones.
    int marked = 0;
    for (std::uint8_t dot : pair[2].dots)
        marked += dot;
    EXPECT_EQ(marked, 3) << "the difference matrix marks the three differing dots";
}

TEST_F(CodeLab, AReceivedWordWithOneFlipOfEightTiesWithSix)
{
    CodeLabWindow& lab = openLab();
    auto& received = part<DotGridView>(lab, "ReceivedWord");
    EXPECT_EQ(part<QComboBox>(lab, "SentDigit").currentIndex(), 8);
    EXPECT_TRUE(text(lab, "Verdict").startsWith(QStringLiteral("Ошибок нет")));

    // 8 and 6 differ at dots 14 and 15. One of the two flipped leaves the word 1 away from both
    // digits, so there is no single nearest word.
    QTest::mouseClick(&received, Qt::LeftButton, {}, received.dotCentre(0, 14));
    EXPECT_EQ(text(lab, "Verdict"), QStringLiteral("Ошибка обнаружена: изменена 1 точка, такого кодового слова нет. "
                                                  "Ближайших кодовых слов несколько — у цифр 6 и 8 (расстояние 1): "
                                                  "исправить нельзя."));
    EXPECT_EQ(received.matrices()[0].marked[14], 1) << "the flipped dot is marked";
    // The second flip completes the change into 6: the distance to 6 is 0, and the receiver sees a
    // valid code word.
    QTest::mouseClick(&received, Qt::LeftButton, {}, received.dotCentre(0, 15));
    EXPECT_TRUE(text(lab, "Verdict").startsWith(QStringLiteral("Ошибка не обнаружена")));
    EXPECT_TRUE(text(lab, "ReceivedDistances").contains(QStringLiteral("6: 0")));

    QTest::mouseClick(&part<QPushButton>(lab, "ClearErrors"), Qt::LeftButton);
    EXPECT_TRUE(text(lab, "Verdict").startsWith(QStringLiteral("Ошибок нет")));
}

TEST_F(CodeLab, SavesAndOpensAFontAndRefusesAMalformedOne)
{
    CodeLabWindow& lab = openLab();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto& words = part<DotGridView>(lab, "CodeWords");
    QTest::mouseClick(&words, Qt::LeftButton, {}, words.dotCentre(0, 0));
    const Font edited = lab.font();
    const QString path = dir.filePath(QStringLiteral("шрифт.txt"));
    ASSERT_TRUE(lab.saveFont(path));
    // The edits were saved just above, so no question comes up and no answerer is needed. Going
    // back to Glyphs first means that the edit seen below can only come from the file.
    QTest::mouseClick(&part<QPushButton>(lab, "RestoreFont"), Qt::LeftButton);
    ASSERT_TRUE(lab.openFont(path));
    EXPECT_EQ(lab.font(), edited);

    const QString bad = dir.filePath(QStringLiteral("bad.txt"));
    QFile file(bad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The first line is well formed and the second gives digit 0 again, so the refusal has to name
    // both lines.
    file.write("0: 01110 10001 10001 10001 10001 10001 01110\n0: 00100 01100 00100 00100 00100 00100 11111\n");
    file.close();
    struct Case {
        const char* what;
        QString path;
        QString says;
    };
    const Case cases[] = {
        {"a repeated digit", bad, QStringLiteral("Строка 2: цифра 0 уже задана в строке 1.")},
        {"a missing file", dir.filePath(QStringLiteral("нет.txt")), QStringLiteral("Не удалось открыть")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh answerer for each case, so that `seen` counts the boxes of that case alone.
        MessageBoxAnswerer answerer;
        EXPECT_FALSE(lab.openFont(c.path));
        ASSERT_EQ(answerer.seen.size(), 1u);
        EXPECT_TRUE(answerer.seen[0].text.contains(c.says)) << qPrintable(answerer.seen[0].text);
        EXPECT_EQ(lab.font(), edited) << "the font stays as it was";
    }

    MessageBoxAnswerer answerer;
    // The folder in this path does not exist, so the file cannot be created.
    EXPECT_FALSE(lab.saveFont(dir.filePath(QStringLiteral("нет/шрифт.txt"))));
    ASSERT_EQ(answerer.seen.size(), 1u);
    EXPECT_TRUE(answerer.seen[0].text.startsWith(QStringLiteral("Не удалось сохранить")));
}

TEST_F(CodeLab, LeavesTheWalkAlone)
{
    CodeLabWindow& lab = openLab();
    auto& words = part<DotGridView>(lab, "CodeWords");
    // Inverting all 35 dots of digit 1 turns its distance to 0 in the lab from 20 into 15. A walk
    // that used the lab's font would therefore show 15 below.
    for (int dot = 0; dot < GlyphDots; ++dot)
        QTest::mouseClick(&words, Qt::LeftButton, {}, words.dotCentre(1, dot));
    QTest::mouseClick(&button("Button2"), Qt::LeftButton);
    EXPECT_EQ(state().PairDistance, 20) << "the walk compares the program's own 0 and 1";
}

} // namespace
} // namespace tochkomer
