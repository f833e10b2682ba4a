// SPDX-License-Identifier: GPL-3.0-or-later
// The noise window as a student uses it: how it is reached, a run and its stop, the slider, the
// fonts, and the files it saves.
#include "support/code_lab_fixture.h"
#include "support/file_dialog_answerer.h"
#include "support/font_files.h"
#include "support/message_box_answerer.h"
#include "support/popup_menu_answerer.h"
#include "support/raster.h"
#include "support/workbook_cells.h"

#include "channel/channel_charts.h"
#include "channel/channel_texts.h"
#include "channel/channel_window.h"
#include "channel/tally_model.h"
#include "channel/transmission_glyphs.h"
#include "engine/channel/channel_report.h"
#include "engine/channel/decoding_census.h"
#include "engine/code/font_file.h"
#include "engine/tasks/results_reading.h"

#include <QAccessible>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QAbstractBarSeries>
#include <QCategoryAxis>
#include <QLegendMarker>
#include <QScatterSeries>
#include <QChartView>
#include <QChart>
#include <QProgressBar>
#include <QCheckBox>
#include <QLineSeries>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QTimer>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>

#include <charconv>
#include <cmath>
#include <set>

namespace tochkomer {
namespace {

using testing::MessageBoxAnswerer;

// Looks among the windows that already exist and makes none itself, so a null answer means the
// noise window was not made yet. The start-up check counts on that null, and the other callers on
// a window being there.
ChannelWindow* findChannel()
{
    return testing::findWindow<ChannelWindow>();
}

// The helpers that take a window as a parameter are static, since they reach everything through
// that window. Only openChannel needs the fixture itself, for its key presses.
class Channel : public testing::CodeLab {
protected:
    // Goes through Ctrl+K instead of constructing the window, so a test that calls this uses the
    // application's own window, set up as the application sets it up.
    ChannelWindow& openChannel()
    {
        pressKey(Qt::Key_K, Qt::ControlModifier);
        ChannelWindow* channel = findChannel();
        EXPECT_NE(channel, nullptr) << "Ctrl+K opened no noise window";
        return *channel;
    }
    // Asks first whether a count is still going, because QSignalSpy::wait hears only signals that
    // come after it starts: with the count already over it would sit out the whole minute and
    // fail. The function returns void because the ASSERT macros need that, and a failed one leaves
    // this helper, not the test that called it. Only the first font is checked.
    static void waitForCensus(ChannelWindow& window)
    {
        QSignalSpy taken(&window, &ChannelWindow::censusTaken);
        if (window.isTakingCensus()) {
            ASSERT_TRUE(taken.wait(60'000)) << "the exact rates were never counted";
        }
        ASSERT_FALSE(window.results().empty());
        ASSERT_TRUE(window.results().front().exact) << "no census was taken";
    }
    // The exact line of an outcome, for the first font: named after it in the legend.
    static const QLineSeries* exactLine(const QChart& chart, Outcome outcome)
    {
        // The first series bearing the outcome's name decides. If it is not a line series the cast
        // gives null, and the search does not go on to a later series of the same name.
        for (QAbstractSeries* series : chart.series())
            if (series->name() == outcomeShortName(outcome))
                return qobject_cast<const QLineSeries*>(series);
        return nullptr;
    }
    // Runs with the parameters shown and waits for the end; true when the run completed.
    static bool runAndWait(ChannelWindow& window)
    {
        // The spy is new for each call and set before the click, so its first record belongs to
        // this run.
        QSignalSpy finished(&window, &ChannelWindow::finished);
        QTest::mouseClick(&part<QPushButton>(window, "Run"), Qt::LeftButton);
        // Both a timeout and a stopped run give false here, so a caller that asserts true knows
        // the run reached its end by itself.
        if (!finished.wait(60'000))
            return false;
        return finished.front().front().toBool();
    }
};

// Start-up must leave the window unmade, so the first check comes before openChannel. After that
// the run's own figures are read, and the exact rates only once the count is over.
TEST_F(Channel, IsMadeOnlyWhenAskedForAndRunsToTheExactRates)
{
    EXPECT_EQ(findChannel(), nullptr) << "start-up made the noise window";
    ChannelWindow& channel = openChannel();
    EXPECT_TRUE(channel.isVisible());
    EXPECT_EQ(channel.windowTitle(), QStringLiteral("Канал с шумом"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&channel)->role(), QAccessible::Window);

    part<QSpinBox>(channel, "Words").setValue(20'000);
    ASSERT_TRUE(runAndWait(channel));
    ASSERT_EQ(channel.results().size(), 1u);
    const FontResult& font = channel.results().front();
    EXPECT_EQ(font.tally.total(), 20'000u);
    EXPECT_EQ(font.curve.size(), std::size(CurveProbabilities));
    const QAbstractItemModel& table = *part<QTableView>(channel, "Tallies").model();
    ASSERT_EQ(table.columnCount(), OutcomeCount);
    std::uint64_t counted = 0;
    // Row 0 holds the counts as text with spaces between the thousands. Both kinds of space are
    // removed before the conversion, since toULongLong gives 0 for text with a space inside, and
    // "20 000" would then drop out of the sum.
    for (int outcome = 0; outcome < OutcomeCount; ++outcome)
        counted += table.index(0, outcome).data().toString().remove(QChar(0xA0)).remove(u' ').toULongLong();
    EXPECT_EQ(counted, 20'000u) << "the table's counts add up to the words sent";
    // Row 2 shows a waiting text until the rates are known, so the count must be over before the
    // percentages are compared. At p = 0.01 a single flip among 35 dots has probability 35 · 0.01
    // · 0.99^34, about 24.9 %. The 28.9 % expected for corrected words therefore includes patterns
    // of two or more flips.
    waitForCensus(channel);
    // (0.99)^35, and the corrected share counted over every error pattern.
    EXPECT_EQ(table.index(2, int(Outcome::Intact)).data().toString(), QStringLiteral("70,3\u00A0%"));
    EXPECT_EQ(table.index(2, int(Outcome::Corrected)).data().toString(), QStringLiteral("28,9\u00A0%"));
    // Thousands set apart by a no-break space, as Russian writes them.
    EXPECT_TRUE(part<QLabel>(channel, "ChannelSummary")
                    .text()
                    .startsWith(QStringLiteral("При p = 0,01, зерно 1. Шрифт программы, передано 20\u00A0000\u00A0слов")))
        << part<QLabel>(channel, "ChannelSummary").text().toStdString();
    // Every outcome's exact line runs over the whole axis.
    const QChart& chart = *part<QChartView>(channel, "RateChart").chart();
    // More than 100 points tells a drawn curve from a short line such as a whisker, which has two.
    for (int o = 0; o < OutcomeCount; ++o) {
        const auto* line = exactLine(chart, Outcome(o));
        ASSERT_NE(line, nullptr) << "no exact line for outcome " << o;
        ASSERT_GT(line->count(), 100) << "outcome " << o;
        // Only these three outcomes are required to reach the right edge. A word stays intact at p
        // = 0.5 with probability 0.5^35, about 2.9e-11, far below the 1e-9 that the chart's points
        // are held to further down, so its line may end earlier.
        if (o == int(Outcome::Corrected) || o == int(Outcome::Miscorrected) || o == int(Outcome::Tie)) {
            EXPECT_DOUBLE_EQ(line->points().back().x(), 0.5) << "outcome " << o << " stops short of p = 0.5";
        }
    }
}

TEST_F(Channel, TheBoardsMenuOffersIt)
{
    // The menu, opened from the keyboard: Down to its second item, Return to take it.
    testing::PopupMenuAnswerer answerer([](QMenu& menu) {
        // A menu too short to have a second item is closed, not left open, and the failure then
        // shows in the assertion that a window was found.
        if (menu.actions().size() < 2) {
            menu.close();
            return;
        }
        QTest::keyClick(&menu, Qt::Key_Down);
        QTest::keyClick(&menu, Qt::Key_Return);
    });
    // Shift+F10 is the keyboard's way to a context menu. The answerer has to exist before this key
    // is sent, because it is what works the menu once that opens.
    QTest::keyClick(&Form1, Qt::Key_F10, Qt::ShiftModifier);
    QTest::qWait(200);
    ASSERT_NE(findChannel(), nullptr) << "the board's menu opened no noise window";
    EXPECT_TRUE(findChannel()->isVisible());
}

// The largest number of words allowed keeps the run going until the click on Stop. A short run
// could end by itself first, and finished would then carry true instead of false.
TEST_F(Channel, ALargeRunStopsWhenAsked)
{
    ChannelWindow& channel = openChannel();
    part<QSpinBox>(channel, "Words").setValue(int(MaxChannelWords));
    QSignalSpy finished(&channel, &ChannelWindow::finished);
    QTest::mouseClick(&part<QPushButton>(channel, "Run"), Qt::LeftButton);
    // Checked straight after the click, with no events processed between: the window must count
    // itself as running, and its Run button must be off, before the click returns.
    EXPECT_TRUE(channel.isRunning());
    EXPECT_FALSE(part<QPushButton>(channel, "Run").isEnabled());
    QTest::mouseClick(&part<QPushButton>(channel, "Stop"), Qt::LeftButton);
    // Stop is a request, and the run ends a little later. The end is announced by the same
    // finished signal as a completed run, with false as its argument, so the buttons and the
    // summary are read only after it.
    ASSERT_TRUE(finished.wait(30'000)) << "the stop was not heard";
    EXPECT_FALSE(finished.front().front().toBool());
    EXPECT_FALSE(channel.isRunning());
    EXPECT_TRUE(part<QPushButton>(channel, "Run").isEnabled());
    const QString said = part<QLabel>(channel, "ChannelSummary").text();
    EXPECT_TRUE(said.startsWith(QStringLiteral("Передача остановлена: к этому времени передано ")))
        << "a stopped run says so: " << said.toStdString();
}

// The slider counts thousandths of p: 100 stands for 0.1, and 0.25 puts it at 250. No events are
// processed between a change and the check that follows, so the other control, the summary and the
// tallies must all be up to date when setValue returns.
TEST_F(Channel, TheSliderAndTheSpinBoxShowOnePAndTheTalliesFollow)
{
    ChannelWindow& channel = openChannel();
    auto& slider = part<QSlider>(channel, "ProbabilitySlider");
    auto& spin = part<QDoubleSpinBox>(channel, "Probability");
    slider.setValue(100);
    EXPECT_DOUBLE_EQ(spin.value(), 0.1);
    EXPECT_TRUE(part<QLabel>(channel, "ChannelSummary").text().startsWith(QStringLiteral("Проба при p = 0,1, зерно 1")))
        << "a few words while p moves, and said so: " << part<QLabel>(channel, "ChannelSummary").text().toStdString();
    spin.setValue(0.25);
    EXPECT_EQ(slider.value(), 250);
    // p = 0 flips no dot, which makes the tally predictable without knowing the seed or the number
    // of words: the intact count must equal the total.
    spin.setValue(0);
    ASSERT_EQ(channel.results().size(), 1u);
    EXPECT_EQ(channel.results().front().tally.counts[int(Outcome::Intact)], channel.results().front().tally.total())
        << "with p = 0 every word arrives intact";
}

TEST_F(Channel, PTakesADecimalPointOrComma)
{
    ChannelWindow& channel = openChannel();
    auto& spin = part<QDoubleSpinBox>(channel, "Probability");
    // The expected value is built from the last character alone, so it does not depend on how the
    // separator is read: "0,2" ends in 2, and 2 / 10 gives 0.2. Selecting all first makes the
    // typed text replace the old value, and Return commits it.
    for (const QString& typed : {QStringLiteral("0.1"), QStringLiteral("0,2"), QStringLiteral(".3")}) {
        spin.setFocus();
        spin.selectAll();
        QTest::keyClicks(&spin, typed);
        QTest::keyClick(&spin, Qt::Key_Return);
        EXPECT_DOUBLE_EQ(spin.value(), typed.right(1).toDouble() / 10) << "typed " << typed.toStdString();
    }
    EXPECT_TRUE(spin.text().contains(QLatin1Char(','))) << "shown with the decimal comma: " << spin.text().toStdString();
}

TEST_F(Channel, TheSeedSaysWhatItIs)
{
    ChannelWindow& channel = openChannel();
    const QString meaning = QStringLiteral("Зерно случайных чисел: то же зерно даёт тот же опыт");
    auto& seed = part<QSpinBox>(channel, "Seed");
    EXPECT_EQ(seed.toolTip(), meaning);
    EXPECT_EQ(seed.accessibleDescription(), meaning) << "a screen reader hears it too";
}

// Has two halves. While the run goes on, p, the words, the seed and the fonts are all changed, and
// the finished figures must still carry the values the run started with. After it, one more change
// of p starts a live sample, which must take up everything that was changed in the meantime.
TEST_F(Channel, EveryFigureKeepsTheParametersOfTheRunThatMadeIt)
{
    QTemporaryDir folder;
    ChannelWindow& channel = openChannel();
    auto& spin = part<QDoubleSpinBox>(channel, "Probability");
    auto& words = part<QSpinBox>(channel, "Words");
    auto& seed = part<QSpinBox>(channel, "Seed");
    spin.setValue(0.3);
    // Two million words keep the run busy while the changes below are made; the assertion on
    // isRunning after the click confirms that it had not ended yet.
    words.setValue(2'000'000);
    seed.setValue(5);
    QSignalSpy finished(&channel, &ChannelWindow::finished);
    QTest::mouseClick(&part<QPushButton>(channel, "Run"), Qt::LeftButton);
    ASSERT_TRUE(channel.isRunning());
    // Everything moved while the run goes on.
    spin.setValue(0.01);
    words.setValue(300);
    seed.setValue(9);
    Font other = Glyphs;
    other[1][0] = !other[1][0];
    channel.setLabFont(other, true);
    // With the program's font switched off during the run, a result that followed the check boxes
    // would name the laboratory's font. The finished run must still report the program's font
    // alone.
    part<QCheckBox>(channel, "ProgramFont").setChecked(false);
    ASSERT_TRUE(finished.wait(120'000));
    ASSERT_TRUE(finished.front().front().toBool());
    const auto figuresAt = [&](const QString& name) {
        const QString path = folder.filePath(name);
        EXPECT_TRUE(channel.saveFigures(path));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    };
    const QString summary = part<QLabel>(channel, "ChannelSummary").text();
    EXPECT_TRUE(summary.startsWith(QStringLiteral("При p = 0,3, зерно 5. Шрифт программы, передано 2\u00A0000\u00A0000\u00A0слов")))
        << summary.toStdString();
    const QStringList rows = figuresAt(QStringLiteral("во время.csv"));
    EXPECT_TRUE(rows.value(1).startsWith(QStringLiteral("программы,выбранное p,0.3,5,Принято без искажений,")) &&
                rows.value(1).contains(QStringLiteral(",2000000,")))
        << "the run's first figures row is not at its own parameters: " << rows.value(1).toStdString();
    EXPECT_FALSE(rows.join(QLatin1Char('\n')).contains(QStringLiteral("лаборатории"))) << "a font the run did not send";
    ASSERT_EQ(channel.results().size(), 1u);
    EXPECT_EQ(channel.results().front().tally.total(), 2'000'000u);

    // Moved after the run: the live figures, the summary and the saved rows all move with it.
    spin.setValue(0.05);
    EXPECT_TRUE(part<QLabel>(channel, "ChannelSummary").text().startsWith(QStringLiteral("Проба при p = 0,05, зерно 9 (")))
        << part<QLabel>(channel, "ChannelSummary").text().toStdString();
    // The live sample has no run of its own to remember, so its row shows the present state: the
    // laboratory's font, since the program's was unticked, p = 0.05, seed 9 and 300 words.
    const QString row = figuresAt(QStringLiteral("после.csv")).value(1);
    EXPECT_TRUE(row.startsWith(QStringLiteral("лаборатории,выбранное p,0.05,9,"))) << row.toStdString();
    EXPECT_TRUE(row.contains(QStringLiteral(",300,"))) << "the live run's words: " << row.toStdString();
}

// Every cell of the first font's row of rates.
QStringList ratesColumn(const QAbstractItemModel& table)
{
    // A font takes three rows in the table: counts, shares, then rates. The first font's rates are
    // therefore in row 2, and the second font's in row 5.
    QStringList cells;
    for (int outcome = 0; outcome < OutcomeCount; ++outcome)
        cells << table.index(2, outcome).data().toString();
    return cells;
}

// A font with every dot a class of its own, whose whole count takes many seconds.
Font spreadFont()
{
    // The pattern comes from arithmetic alone, so each call returns the same font; a later test
    // sets it twice and needs the second to be recognised as the first. The product wraps around
    // in unsigned arithmetic, and bit 7 of it becomes the dot. For dot 0 of digit 0 the product 3
    // · 2654435761 wraps to 3668339987, whose bit 7 is 0; for digit 1 it wraps to 2027808452,
    // whose bit 7 is 1.
    Font spread{};
    for (int digit = 0; digit < DigitCount; ++digit)
        for (int dot = 0; dot < GlyphDots; ++dot)
            spread[std::size_t(digit)][std::size_t(dot)] = ((dot + 1) * (digit + 3) * 2654435761u >> 7) & 1;
    return spread;
}

TEST_F(Channel, TheExactRatesFollowTheLabsFont)
{
    // The start-up count for the program's font is waited out first, so that the count seen after
    // the font changes can only be the laboratory font's.
    ChannelWindow& channel = openChannel();
    waitForCensus(channel);
    const QAbstractItemModel& table = *part<QTableView>(channel, "Tallies").model();
    Font other = Glyphs;
    other[8][17] = !other[8][17];
    other[0][3] = !other[0][3];
    part<QCheckBox>(channel, "ProgramFont").setChecked(false);
    channel.setLabFont(other, true);
    // Asked with no events processed since the font was set, so the start must happen inside
    // setLabFont. A font slow to count behaves otherwise: it gets an estimate first and waits for
    // the edits to pause.
    ASSERT_TRUE(channel.isTakingCensus()) << "a font quick to count starts its count at once";
    // p moves while the count is going. That must not matter to the count: a census is taken from
    // the code book alone, and p enters only when exactRates turns the census into rates.
    part<QDoubleSpinBox>(channel, "Probability").setValue(0.1);
    waitForCensus(channel);
    // The expected rates are worked out here directly by the engine, from the same font and p, so
    // the window's values can be compared for exact equality. The check against the program's font
    // below makes sure that the two changed dots do alter the rates, since otherwise a window that
    // ignored the new font would pass.
    const auto expected = exactRates(*takeDecodingCensus(codeBookOf(other)), 0.1);
    EXPECT_EQ(channel.results().front().name, "лаборатории");
    EXPECT_EQ(*channel.results().front().exact, expected);
    EXPECT_NE(expected, exactRates(*takeDecodingCensus(codeBookOf(Glyphs)), 0.1)) << "the test's font is the program's";
    EXPECT_EQ(table.index(2, int(Outcome::Tie)).data().toString(), percent(expected[int(Outcome::Tie)]));
}

// Follows one slow count through its states: begun, stopped part-way, left alone while p changes,
// and continued. The waits poll with qWaitFor, which keeps the events running, because the count
// starts and stops in its own time.
TEST_F(Channel, AStoppedCountSaysHowFarItWentAndGoesOnFromThere)
{
    ChannelWindow& channel = openChannel();
    const QAbstractItemModel& table = *part<QTableView>(channel, "Tallies").model();
    const QLabel& summary = part<QLabel>(channel, "ChannelSummary");
    part<QCheckBox>(channel, "ProgramFont").setChecked(false);
    channel.setLabFont(spreadFont(), true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return channel.isTakingCensus(); }, 20'000)) << "the count never began";
    const auto& censusBar = part<QProgressBar>(channel, "CensusProgress");
    // Waiting for the bar to move also makes sure that some work is done before the stop. Without
    // it the share kept could be 0, and the later comparison could not tell going on from starting
    // again.
    EXPECT_TRUE(QTest::qWaitFor([&] { return censusBar.value() > 0; }, 20'000)) << "the count's own bar stood still while it counted";
    EXPECT_TRUE(part<QPushButton>(channel, "Stop").isEnabled());
    EXPECT_FALSE(part<QPushButton>(channel, "GoOn").isEnabled());
    QTest::mouseClick(&part<QPushButton>(channel, "Stop"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !channel.isTakingCensus(); }, 10'000)) << "the stop was not heard";
    // No cell says it is still counting, the summary says how far it went, and the count waits
    // for "Считать дальше", not for the next p.
    EXPECT_FALSE(part<QPushButton>(channel, "Stop").isEnabled());
    EXPECT_FALSE(channel.results().front().exact);
    const QString cells = ratesColumn(table).join(u'|');
    EXPECT_FALSE(cells.contains(QStringLiteral("считается"))) << cells.toStdString();
    EXPECT_TRUE(summary.text().contains(QStringLiteral("остановлен на"))) << summary.text().toStdString();
    EXPECT_TRUE(summary.text().contains(QStringLiteral("«Считать дальше»"))) << summary.text().toStdString();
    EXPECT_FALSE(part<QProgressBar>(channel, "CensusProgress").isVisibleTo(&channel)) << "a stopped count shows progress";
    // Remembered so that the share after going on can be compared with it. The theory is looked up
    // by the font's code, not by its place in the list.
    const double stoppedAt = channel.theory().theory(channel.results().front().code).done;
    EXPECT_GT(stoppedAt, 0);
    EXPECT_TRUE(part<QPushButton>(channel, "GoOn").isEnabled());
    // A change of p refreshes the figures, which would be a chance for the count to restart. The
    // wait is 100 ms longer than the pause after which a settled font is counted, so a count about
    // to begin by itself would have begun by now.
    part<QDoubleSpinBox>(channel, "Probability").setValue(0.1);
    QTest::qWait(TheoryKeeper::CountPauseMs + 100);
    EXPECT_FALSE(channel.isTakingCensus()) << "a stopped count began again by itself";
    QTest::mouseClick(&part<QPushButton>(channel, "GoOn"), Qt::LeftButton);
    EXPECT_TRUE(channel.isTakingCensus()) << "«Считать дальше» did not go on";
    EXPECT_FALSE(part<QPushButton>(channel, "GoOn").isEnabled());
    EXPECT_GE(channel.theory().theory(channel.results().front().code).done, stoppedAt) << "the count began again from nothing";
    // Stopped again and waited for, so that a count of many seconds is not still going when the
    // test ends.
    QTest::mouseClick(&part<QPushButton>(channel, "Stop"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !channel.isTakingCensus(); }, 10'000));
}

// Takes the slow font through its whole course: an estimate, a pause, the full count, being pushed
// aside by another font, and coming back. The start-up count is waited out first so that
// isTakingCensus speaks of this font from then on.
TEST_F(Channel, AFontSlowToCountIsEstimatedFirstAndCountedOnceItSettles)
{
    ChannelWindow& channel = openChannel();
    waitForCensus(channel);
    const QAbstractItemModel& table = *part<QTableView>(channel, "Tallies").model();
    part<QCheckBox>(channel, "ProgramFont").setChecked(false);
    // The whole count waits for the font to settle: never sooner than the pause after the edit.
    QElapsedTimer sinceEdit;
    // A value of -1 means that no count has been seen to begin. The lambda writes only while it is
    // negative, so the first start is kept, and it asks isTakingCensus because the changed signal
    // alone does not say that a count began.
    qint64 countBegan = -1;
    QObject::connect(&channel.theory(), &TheoryKeeper::changed, &channel, [&] {
        if (countBegan < 0 && channel.isTakingCensus())
            countBegan = sinceEdit.elapsed();
    });
    // The clock starts before the font is set. The time measured can then only be longer than the
    // one the keeper waited, never shorter, and the comparison with CountPauseMs does not fail by
    // a millisecond.
    sinceEdit.start();
    channel.setLabFont(spreadFont(), true);
    EXPECT_FALSE(channel.isTakingCensus()) << "a slow count began before the font settled";
    ASSERT_TRUE(QTest::qWaitFor([&] { return channel.results().front().estimated.has_value(); }, 20'000))
        << "no estimate came";
    const FontResult& font = channel.results().front();
    EXPECT_FALSE(font.exact);
    EXPECT_EQ(table.headerData(2, Qt::Vertical).toString(), QStringLiteral("лаборатории: оценка"))
        << "an estimate not shown as one";
    // A finished estimate puts a figure in each cell: a percentage, or "1 из …" for a rare
    // outcome. The waiting texts have neither form, so one left behind would be caught.
    for (const QString& cell : ratesColumn(table))
        EXPECT_TRUE(cell.endsWith(u'%') || cell.startsWith(QStringLiteral("1 из"))) << cell.toStdString();
    const QChart& chart = *part<QChartView>(channel, "RateChart").chart();
    for (int o = 0; o < OutcomeCount; ++o) {
        const auto* line = exactLine(chart, Outcome(o));
        ASSERT_NE(line, nullptr) << "no estimated line for outcome " << o;
        // Words changed into another digit's are rarer than one in a milliard here: off the chart.
        if (o != int(Outcome::Undetected)) {
            EXPECT_GT(line->count(), 100) << "outcome " << o;
        }
    }
    QStringList legend;
    for (QLegendMarker* marker : chart.legend()->markers())
        legend << marker->label();
    EXPECT_TRUE(legend.contains(QStringLiteral("шрифт лаборатории — оценка"))) << legend.join(u'|').toStdString();
    // Waits for the second stage. The estimate has come by now, and the full count begins only
    // after the pause, so countBegan is filled in by the time it is compared below.
    ASSERT_TRUE(QTest::qWaitFor([&] { return channel.isTakingCensus(); }, 10'000)) << "the settled font was not counted";
    EXPECT_GE(countBegan, TheoryKeeper::CountPauseMs) << "the count began before the edits paused";
    const QString said = part<QLabel>(channel, "ChannelSummary").text();
    EXPECT_TRUE(said.contains(QStringLiteral("считаются всеми ядрами"))) << said.toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return part<QProgressBar>(channel, "CensusProgress").isVisibleTo(&channel); }, 5000));

    // A font chosen meanwhile: the slow count gives way, and the new font's exact rates come.
    Font last = Glyphs;
    last[5][5] = !last[5][5];
    channel.setLabFont(last, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return channel.results().front().exact.has_value(); }, 30'000))
        << "the count for a font no longer chosen went on";
    // p has not been touched in this test up to here, so the rates are taken at 0.01, the value
    // the window opens with.
    EXPECT_EQ(*channel.results().front().exact, exactRates(*takeDecodingCensus(codeBookOf(last)), 0.01));
    // Another p, and then the slow font again, as after an undo: its estimate is kept, and
    // shown at once.
    part<QDoubleSpinBox>(channel, "Probability").setValue(0.02);
    channel.setLabFont(spreadFont(), true);
    // Read with no events processed since the font was set, so the estimate has to come from what
    // was kept. p has changed since the estimate was first shown, so what is kept must serve a new
    // p as well.
    EXPECT_TRUE(channel.results().front().estimated) << "the estimate of a font seen before was not kept";
    EXPECT_FALSE(channel.isTakingCensus()) << "with its estimate known, the count did not wait for the edits to pause";
}

TEST(TallyModel, TheRateRowSaysWhatBecameOfItsCount)
{
    // The same font goes through all the cases; only the state of its count and the presence of an
    // estimate differ. The counts add up to 100, and the arrays of counts and rates are both
    // ordered by Outcome, so index 1 is the corrected share.
    FontResult font{"лаборатории", codeBookOf(Glyphs), {}, {}, {}, {}, {}, {}};
    font.tally.counts = {70, 29, 0, 1, 0};
    RateEstimate estimated;
    estimated.rates = {0.7, 0.29, 0.0001, 0.0099, 0};
    // An estimate takes precedence over the state of the count. With one, the cell shows 29 % and
    // the row is called an estimate, whether the count is going or stopped. Without one, the cell
    // says what is being waited for and the row keeps the name of the formula.
    const struct {
        FontTheory::Count count;
        bool estimate;
        const char* cell;
        const char* rowName;
    } cases[] = {
        {FontTheory::Count::NotBegun, false, "оценивается…", "лаборатории: формула"},
        {FontTheory::Count::Counting, false, "считается…", "лаборатории: формула"},
        {FontTheory::Count::Stopped, false, "остановлено", "лаборатории: формула"},
        {FontTheory::Count::Counting, true, "29\u00A0%", "лаборатории: оценка"},
        {FontTheory::Count::Stopped, true, "29\u00A0%", "лаборатории: оценка"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        FontResult shown = font;
        if (c.estimate)
            shown.estimated = estimated;
        // The results are set before the theories because the theories are matched to the fonts by
        // position, the first theory to the first font.
        TallyModel model;
        model.setResults({shown});
        FontTheory theory;
        theory.count = c.count;
        // A share of 0.37 should come out as 37 % in the tooltip of a going or stopped count. For
        // a count not begun the tooltip is not checked.
        theory.done = 0.37;
        model.setTheories({theory});
        EXPECT_EQ(model.index(2, int(Outcome::Corrected)).data().toString(), QString::fromUtf8(c.cell));
        EXPECT_EQ(model.headerData(2, Qt::Vertical, Qt::DisplayRole).toString(), QString::fromUtf8(c.rowName));
        const QString tip = model.index(2, int(Outcome::Corrected)).data(Qt::ToolTipRole).toString();
        if (c.count == FontTheory::Count::Stopped) {
            EXPECT_TRUE(tip.contains(QStringLiteral("остановлен на 37 %"))) << tip.toStdString();
        }
        if (c.count == FontTheory::Count::Counting) {
            EXPECT_TRUE(tip.contains(QStringLiteral("готово 37 %"))) << tip.toStdString();
        }
    }
}

// What is found of a font is kept while a student edits on, so that an undo through a good many
// edits brings its rates back at once; fonts long left are let go, so that a lesson of edits
// does not fill the memory with their counts.
TEST(TheoryKeeper, KeepsTheFontsOfRecentEditsAndLetsOlderOnesGo)
{
    // Makes a font that differs from the program's in one dot, a different one for each number.
    // The remainder picks the digit and the quotient the dot: with ten digits, edit 13 changes dot
    // 1 of digit 3. The sixty edits used here are therefore sixty different fonts, and none is the
    // program's own.
    const auto edited = [](int edit) {
        Font font = Glyphs;
        font[std::size_t(edit % DigitCount)][std::size_t(edit / DigitCount % GlyphDots)] ^= 1;
        return codeBookOf(font);
    };
    TheoryKeeper keeper;
    const CodeBook first = codeBookOf(Glyphs);
    QSignalSpy taken(&keeper, &TheoryKeeper::censusTaken);
    // The first font must be fully counted before the edits begin, because its census is what the
    // rest of the test looks for.
    keeper.want({first});
    ASSERT_TRUE(taken.wait(60'000)) << "the program's font was never counted";
    ASSERT_TRUE(keeper.theory(first).census);
    for (int edit = 0; edit < 15; ++edit)
        keeper.want({edited(edit)});
    // After the first edit want() no longer names this font, so its census survives only because
    // the keeper holds on to fonts no longer asked for. Together the two checks fix the limit
    // loosely: it must hold through 15 further fonts and be passed by 60.
    EXPECT_TRUE(keeper.theory(first).census) << "the font of fifteen edits ago was let go";
    for (int edit = 15; edit < 60; ++edit)
        keeper.want({edited(edit)});
    EXPECT_FALSE(keeper.theory(first).census) << "the font of sixty edits ago is still kept";
}

TEST_F(Channel, EachChosenFontHasItsWordsDrawn)
{
    ChannelWindow& channel = openChannel();
    Font other = Glyphs;
    other[2][2] = !other[2][2];
    channel.setLabFont(other, true);
    const auto& drawn = part<DotGridView>(channel, "Samples").matrices();
    // Each font's first glyph says its font's name aloud, and shows its marker on the chart.
    QStringList named, signs;
    for (const DotGridView::Matrix& glyph : drawn)
        if (glyph.spokenName.startsWith(QStringLiteral("шрифт "))) {
            // The spoken name starts with the font's name and goes on after a comma. Taking the
            // part before the comma and dropping the six characters of "шрифт " leaves the bare
            // name, such as "программы". The caption of the same glyph begins with the marker's
            // sign.
            named += glyph.spokenName.section(u',', 0, 0).mid(6);
            signs += glyph.caption.left(1);
        }
    EXPECT_EQ(named, QStringList({QStringLiteral("программы"), QStringLiteral("лаборатории")}));
    EXPECT_EQ(signs, QStringList({fontMarkerSign(0), fontMarkerSign(1)}));
    EXPECT_EQ(drawn.size(), 6u) << "one transmission of three glyphs for each font";
}

// Uses one font from each source, the program's, the laboratory's and a file's, each different in
// its dots. All three counts must be over before the chart is read, since the exact curves are
// told from other lines by their number of points.
TEST_F(Channel, EachFontHasAColourFamilyAndAMarkerOfItsOwnNamedInTheLegend)
{
    ChannelWindow& channel = openChannel();
    Font lab = Glyphs;
    lab[2][2] = !lab[2][2];
    channel.setLabFont(lab, true);
    Font file = Glyphs;
    file[6][30] = !file[6][30];
    QTemporaryDir dir;
    ASSERT_TRUE(channel.openFontFile(testing::writeFontTo(dir, QStringLiteral("свой.txt"), file)));
    constexpr std::size_t Fonts = 3;
    ASSERT_EQ(channel.results().size(), Fonts);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return std::all_of(channel.results().begin(), channel.results().end(), [](const FontResult& font) { return font.exact.has_value(); }); },
        60'000))
        << "the three fonts were never all counted";
    const QChart& chart = *part<QChartView>(channel, "RateChart").chart();
    // The curves' colours and the points' markers, font by font, in the order they are drawn.
    std::vector<std::set<QRgb>> colours(Fonts);
    std::vector<std::set<int>> markers(Fonts);
    std::size_t lines = 0;
    for (QAbstractSeries* series : chart.series()) {
        if (auto* line = qobject_cast<QLineSeries*>(series); line && line->count() > 100)
            colours[lines++ / OutcomeCount].insert(line->pen().color().rgb());
        // A mark belongs to the font of the last curve met before it, hence the subtraction: after
        // five curves (5 − 1) / 5 is still 0. At least one curve must come before the first mark,
        // as lines is unsigned and 0 − 1 would wrap to a huge index.
        if (auto* points = qobject_cast<QScatterSeries*>(series); points && points->objectName() == QStringLiteral("CurveMarks"))
            markers[(lines - 1) / OutcomeCount].insert(int(points->markerShape()));
    }
    ASSERT_EQ(lines, Fonts * OutcomeCount);
    // A family: each line's hue lies nearer another of its own font's than any of another font's.
    const auto apart = [](QRgb a, QRgb b) {
        // Hue is an angle, so the shorter way round counts: hues 350 and 10 differ by 340 as
        // numbers, but by 20 on the circle.
        const int d = std::abs(QColor(a).hslHue() - QColor(b).hslHue());
        return std::min(d, 360 - d);
    };
    for (std::size_t f = 0; f < Fonts; ++f) {
        EXPECT_EQ(colours[f].size(), std::size_t(OutcomeCount)) << "two outcomes of font " << f << " in one colour";
        for (const QRgb a : colours[f]) {
            // 360 is more than any two hues can be apart, so the first distance found replaces it.
            // A colour is not compared with itself, which would make its own distance 0 and let
            // the family check pass for nothing.
            int own = 360, other = 360;
            for (std::size_t g = 0; g < Fonts; ++g)
                for (const QRgb b : colours[g]) {
                    if (g == f && b != a)
                        own = std::min(own, apart(a, b));
                    if (g != f) {
                        EXPECT_NE(a, b) << "fonts " << f << " and " << g << " share a colour";
                        other = std::min(other, apart(a, b));
                    }
                }
            EXPECT_LT(own, other) << "a line of font " << f << " (hue " << QColor(a).hslHue() << ") lies in another font's colour family";
        }
    }
    for (std::size_t f = 0; f < Fonts; ++f)
        for (std::size_t g = f + 1; g < Fonts; ++g) {
            // One shape in the set means that all the marks of a font look alike. It also makes
            // the begin() below valid, since an empty set has no first element.
            ASSERT_EQ(markers[f].size(), 1u);
            ASSERT_EQ(markers[g].size(), 1u);
            EXPECT_NE(*markers[f].begin(), *markers[g].begin()) << "fonts " << f << " and " << g << " share a marker";
        }
    QStringList legend;
    for (QLegendMarker* marker : chart.legend()->markers())
        legend << marker->label();
    for (const QString& name : {QStringLiteral("шрифт программы"), QStringLiteral("шрифт лаборатории"), QStringLiteral("шрифт свой.txt")})
        EXPECT_TRUE(legend.contains(name)) << name.toStdString() << " not in " << legend.join(u'|').toStdString();
}

// Tries the three shortcuts from four windows, leaving out a window's own key: two each from the
// laboratory, tasks and noise windows and three from the main one, nine presses in all.
TEST_F(Channel, CtrlLEAndKOpenTheirWindowsFromEveryWindow)
{
    CodeLabWindow& lab = openLab();
    Form1.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form1));
    pressKey(Qt::Key_E, Qt::ControlModifier);
    // Found by its class name, with the namespace in it as Qt's meta-object gives it, so the test
    // needs no header of that window.
    QWidget* tasks = testing::findWindowOfClass("tochkomer::ExerciseWindow");
    ASSERT_NE(tasks, nullptr) << "Ctrl+E opened no tasks window";
    Form1.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form1));
    QWidget& channel = openChannel();
    const struct {
        Qt::Key key;
        QWidget* opens;
    } keys[] = {{Qt::Key_L, &lab}, {Qt::Key_E, tasks}, {Qt::Key_K, &channel}};
    for (QWidget* from : {static_cast<QWidget*>(&lab), tasks, &channel, static_cast<QWidget*>(&Form1)})
        for (const auto& key : keys) {
            if (key.opens == from)
                continue;
            // The window is hidden first, so that seeing it after the key press proves the key
            // opened it, not that it was open all along.
            key.opens->hide();
            from->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(from));
            // Pressed where a user's focus is: on a button, not in a text field (where Ctrl+K
            // deletes to the end of the line, as everywhere).
            QWidget* target = from->focusWidget() && !from->focusWidget()->inherits("QAbstractSpinBox") &&
                                      !from->focusWidget()->inherits("QLineEdit")
                                  ? from->focusWidget()
                                  : from;
            QTest::keyClick(target, key.key, Qt::ControlModifier);
            EXPECT_TRUE(key.opens->isVisible()) << "Ctrl+" << char(key.key) << " from "
                                                << from->windowTitle().toStdString() << " opened nothing";
        }
}

// Tab goes from control to control and never stops on a picture (the charts, the words sent),
// where a focus would show a keyboard cursor that does nothing.
TEST_F(Channel, TabStopsOnlyOnControls)
{
    ChannelWindow& channel = openChannel();
    // The window must be active before the focus is followed, because QApplication::focusWidget
    // gives null while no window of the application has the focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&channel));
    const QWidget* pictures[] = {&part<DotGridView>(channel, "Samples"), &part<QChartView>(channel, "TallyBars"),
                                 &part<QChartView>(channel, "RateChart")};
    std::set<const QWidget*> visited;
    // Each key goes to the widget that has the focus at that moment, as it would for a user. The
    // null check comes first in the loop because the pointer is used for the key press at its end.
    for (int press = 0; press < 60; ++press) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr) << "Tab left the window";
        visited.insert(focus);
        for (const QWidget* picture : pictures)
            EXPECT_NE(focus, picture) << "Tab stopped on " << picture->objectName().toStdString();
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    EXPECT_TRUE(visited.count(&part<QPushButton>(channel, "Run"))) << "Tab never reached «Передать»";
}

// The main window is activated at the start of each pass because the one before closed the noise
// window, and Ctrl+K has to be pressed somewhere to bring it back.
TEST_F(Channel, EscapeAndCtrlWCloseIt)
{
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        Form1.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Form1));
        ChannelWindow& channel = openChannel();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&channel));
        QTest::keySequence(&channel, keys);
        // The window is asked after it was closed, so closing must hide it and not delete it; the
        // reference would otherwise lead nowhere.
        EXPECT_FALSE(channel.isVisible()) << keys.toString().toStdString() << " left the noise window open";
    }
}

TEST(TransmissionGlyphs, ADrawnTransmissionShowsTheOutcomeTheTallyCountedIt)
{
    // 1 and 2 share one word; 0 is that word with its first dot flipped. Sent 0, the flip of
    // that dot brings the shared word: unnoticed, though no single digit is decoded.
    Font font = Glyphs;
    // The order matters: both copies are made from digit 1 first, and only then is one dot of
    // digit 0 flipped, so digit 0 ends up exactly one dot away from the word that 1 and 2 share.
    font[2] = font[1];
    font[0] = font[1];
    font[0][0] ^= 1;
    const CodeBook code = codeBookOf(font);
    const CodeWord shared = code.words[1];
    int decoded = 0;
    // The outcome and the decoded digit are two separate answers. The word received is another
    // digit's exact word, so the outcome is Undetected, yet 1 and 2 fit it equally well and no one
    // digit can be named. The drawing is handed both and must caption by the outcome.
    const Outcome outcome = transmissionOutcome(code, 0, shared, &decoded);
    ASSERT_EQ(outcome, Outcome::Undetected);
    const auto glyphs = transmissionGlyphs(code, {0, shared, decoded, outcome});
    ASSERT_EQ(glyphs.size(), 3u);
    EXPECT_EQ(glyphs[2].caption, QStringLiteral("не замечено")) << "drawn as " << glyphs[2].caption.toStdString();

    // A tie the tally counted is still drawn as one.
    const auto tie = transmissionGlyphs(code, {3, code.words[3] ^ 1, -1, Outcome::Tie});
    // The word differs from that of 3 by one dot and the outcome is simply given as a tie, with -1
    // for no digit. The drawing has to take the outcome it is handed and not work one out again.
    EXPECT_EQ(tie[2].caption, QStringLiteral("ничья"));
}

// A drawn transmission, dot for dot: the digit's word, the word received with exactly the
// flipped dots ringed, and the word of the digit it was decoded to, digit 0 as any other.
TEST(TransmissionGlyphs, ADrawnTransmissionShowsItsWordsDotForDot)
{
    const CodeBook code = codeBookOf(Glyphs);
    // Bit n of a code word is dot n of the glyph, counted from the lowest bit. This is written out
    // here, apart from the drawing code, so that a mix-up of the order there would show.
    const auto dotsOf = [](CodeWord word) {
        Glyph glyph{};
        for (int dot = 0; dot < GlyphDots; ++dot)
            glyph[std::size_t(dot)] = std::uint8_t(word >> dot & 1);
        return glyph;
    };
    // Dots 3 and 20 are flipped by exclusive or, so the word sent and the word received differ in
    // exactly these bits. The same mask, turned into dots, is what must be ringed.
    const CodeWord flips = CodeWord(1) << 3 | CodeWord(1) << 20;
    const CodeWord received = code.words[7] ^ flips;
    int decoded = -1;
    const Outcome outcome = transmissionOutcome(code, 7, received, &decoded);
    const auto glyphs = transmissionGlyphs(code, {7, received, decoded, outcome});
    ASSERT_EQ(glyphs.size(), 3u);
    EXPECT_EQ(glyphs[0].dots, dotsOf(code.words[7])) << "the word sent is not the digit's";
    EXPECT_EQ(glyphs[1].dots, dotsOf(received)) << "the word received is not the one that came";
    EXPECT_EQ(glyphs[1].marked, dotsOf(flips)) << "the ringed dots are not those the channel flipped";
    // Stops the test before -1, the sign for no digit, could be used as an index into the words.
    ASSERT_GE(decoded, 0);
    EXPECT_EQ(glyphs[2].dots, dotsOf(code.words[std::size_t(decoded)]));

    // 1 changed into 0's very word: unseen, and decoded as 0, which the receiver shows.
    const auto asZero = transmissionGlyphs(code, {1, code.words[0], 0, transmissionOutcome(code, 1, code.words[0])});
    // The three-glyph check matters again here, since the third one is read next. Digit 0 is the
    // case at risk: code that took 0 to mean that nothing was decoded would leave out its caption
    // or its dots.
    ASSERT_EQ(asZero.size(), 3u);
    EXPECT_EQ(asZero[2].caption, QStringLiteral("→ 0"));
    EXPECT_EQ(asZero[2].dots, dotsOf(code.words[0]));
}

// The tooltip of an estimated rate gives its bound, or says the rate was counted exactly (the
// low weights are): never a bound for an exact share, nor exactness for an estimate.
TEST(TallyModel, AnEstimatedRateSaysHowFarOffItMayBe)
{
    FontResult font{"лаборатории", codeBookOf(Glyphs), {}, {}, {}, {}, {}, {}};
    font.tally.counts = {70, 29, 0, 1, 0};
    RateEstimate estimated;
    estimated.rates = {0.7, 0.29, 0.0001, 0.0099, 0};
    // The bounds follow the order of the outcomes. A bound of 0 marks a share as exact, so Intact
    // should be called counted, while Corrected with 0.002 and Tie with 0.0003 should give their
    // bounds as percentages.
    estimated.bound = {0, 0.002, 0, 0.0003, 0};
    font.estimated = estimated;
    TallyModel model;
    model.setResults({font});
    const auto tip = [&](Outcome outcome) { return model.index(2, int(outcome)).data(Qt::ToolTipRole).toString(); };
    EXPECT_TRUE(tip(Outcome::Corrected).startsWith(QStringLiteral("Оценка, ошибка не больше ") + percent(0.002)))
        << tip(Outcome::Corrected).toStdString();
    EXPECT_TRUE(tip(Outcome::Tie).startsWith(QStringLiteral("Оценка, ошибка не больше ") + percent(0.0003)))
        << tip(Outcome::Tie).toStdString();
    EXPECT_TRUE(tip(Outcome::Intact).startsWith(QStringLiteral("Сосчитано точно"))) << tip(Outcome::Intact).toStdString();
    // The share row shows the share, its interval in the tooltip.
    EXPECT_EQ(model.index(1, int(Outcome::Corrected)).data().toString(), percent(0.29));
    EXPECT_TRUE(model.index(1, int(Outcome::Corrected)).data(Qt::ToolTipRole).toString().startsWith(QStringLiteral("95 %: от ")));
    // Figures in a column line up by their last digit.
    for (int row = 0; row < model.rowCount(); ++row)
        for (int o = 0; o < OutcomeCount; ++o)
            EXPECT_EQ(model.index(row, o).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter))
                << "row " << row << ", column " << o;
}

// A count near its end is not said to be done: its share is cut, not rounded, to a tenth of a
// per cent, so that «100 %» waits for the exact rates themselves.
TEST(ChannelTexts, ACountNearItsEndIsNotSaidToBeDone)
{
    FontResult font{"лаборатории", codeBookOf(Glyphs), {}, {}, {}, {}, {}, {}};
    FontTheory theory;
    // As a percentage this is 99.96. Rounded to a tenth it would read 100, while cutting it leaves
    // 99.9. The same figure is expected for a going and for a stopped count.
    theory.done = 0.9996;
    theory.count = FontTheory::Count::Counting;
    EXPECT_TRUE(theoryStatusText(font, theory).contains(QStringLiteral("готово 99,9 %"))) << theoryStatusText(font, theory).toStdString();
    theory.count = FontTheory::Count::Stopped;
    EXPECT_TRUE(theoryStatusText(font, theory).contains(QStringLiteral("остановлен на 99,9 %"))) << theoryStatusText(font, theory).toStdString();
}

// The legend says «оценка» only of a font whose curves are estimated: not of one counted
// exactly, nor of one with no curves yet.
TEST(ChannelCharts, TheLegendCallsOnlyAnEstimateAnEstimate)
{
    FontResult font{"лаборатории", codeBookOf(Glyphs), {}, {}, {}, {}, {}, {}};
    EXPECT_EQ(fontCurveName(font), QStringLiteral("шрифт лаборатории")) << "no curves yet";
    // The font now has a census and no estimate, which must leave the name as bare as before. The
    // name with «оценка» is looked for in the window's legend by the test of the slow font.
    font.census = std::make_shared<const DecodingCensus>(*takeDecodingCensus(font.code));
    EXPECT_EQ(fontCurveName(font), QStringLiteral("шрифт лаборатории")) << "counted exactly";
}

// A count that begins or stops changes what the rate cells say: the table on the screen is told,
// for every font's cells, so that none keeps «считается…» after a stop.
TEST(TallyModel, TheTableHearsEveryRateCellThatACountChanges)
{
    FontResult font{"программы", codeBookOf(Glyphs), {}, {}, {}, {}, {}, {}};
    font.tally.counts = {70, 29, 0, 1, 0};
    FontResult other = font;
    other.name = "лаборатории";
    TallyModel model;
    model.setResults({font, other});
    // The spy is set after setResults, so that what it records comes from the change of theories
    // alone.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    FontTheory counting, stopped;
    counting.count = FontTheory::Count::Counting;
    stopped.count = FontTheory::Count::Stopped;
    model.setTheories({counting, stopped});
    std::set<std::pair<int, int>> told;
    // One dataChanged signal covers a rectangle of cells, from its first index to its last.
    // Spreading each into single cells lets the model tell of the change in one signal or in
    // several: one from (2, 0) to (2, 4) counts as five cells.
    for (const QList<QVariant>& signal : changed) {
        const auto from = signal.at(0).value<QModelIndex>(), to = signal.at(1).value<QModelIndex>();
        for (int row = from.row(); row <= to.row(); ++row)
            for (int column = from.column(); column <= to.column(); ++column)
                told.insert({row, column});
    }
    // The rate rows of the two fonts, the third row in each group of three. The theories differ,
    // one counting and one stopped, and both rows must be announced.
    for (const int row : {2, 5})
        for (int o = 0; o < OutcomeCount; ++o)
            EXPECT_TRUE(told.count({row, o})) << "the table was not told that «" << model.index(row, o).data().toString().toStdString()
                                              << "» stands in row " << row << ", column " << o;
}

// Each simulated point's whisker stands upright at its p, from the low end of its 95 % interval
// to the high one, on either p axis.
TEST(ChannelCharts, EachWhiskerSpansItsPointsIntervalAtItsP)
{
    FontResult font{"программы", codeBookOf(Glyphs), {}, {}, {}, {}, {}, {}};
    ChannelTally tally;
    // The counts add up to 1000 and none is 0, so each outcome has a share whose logarithm can be
    // drawn and no whisker is missing.
    tally.counts = {700, 250, 30, 15, 5};
    font.curve = {{0.02, 1, tally}, {0.2, 2, tally}};
    for (const bool logarithmic : {false, true}) {
        SCOPED_TRACE(logarithmic ? "logarithmic p" : "linear p");
        QChart chart;
        showRateCurves(chart, {font}, 0.01, logarithmic);
        std::vector<std::pair<QPointF, QPointF>> whiskers;
        // Whiskers are picked out as unnamed lines of exactly two points. Curves have many more
        // points, and the line at the chosen p has a name for the legend.
        for (QAbstractSeries* series : chart.series())
            if (auto* line = qobject_cast<QLineSeries*>(series); line && line->count() == 2 && line->name().isEmpty())
                whiskers.emplace_back(line->at(0), line->at(1));
        ASSERT_EQ(whiskers.size(), std::size_t(OutcomeCount) * font.curve.size()) << "a whisker for each point of each outcome";
        // The whiskers are matched by their order: outcome by outcome, and within an outcome point
        // by point. With five outcomes and two points that makes ten, and the size was asserted
        // above so that the index stays in range.
        std::size_t w = 0;
        for (int o = 0; o < OutcomeCount; ++o)
            for (const CurvePoint& point : font.curve) {
                const ShareInterval seen = shareInterval(point.tally.counts[std::size_t(o)], point.tally.total());
                // Only the place along p depends on the kind of axis: p = 0.02 stands at 0.02 on
                // the linear one and at about -1.7 on the logarithmic one. The height is a
                // logarithm of the share on both.
                const double x = logarithmic ? std::log10(point.flipProbability) : point.flipProbability;
                const auto& [low, high] = whiskers[w++];
                EXPECT_DOUBLE_EQ(low.x(), x) << "outcome " << o << " at p = " << point.flipProbability;
                EXPECT_DOUBLE_EQ(high.x(), x) << "outcome " << o << " at p = " << point.flipProbability;
                EXPECT_NEAR(low.y(), std::log10(seen.low), 1e-12) << "outcome " << o << " at p = " << point.flipProbability;
                EXPECT_NEAR(high.y(), std::log10(seen.high), 1e-12) << "outcome " << o << " at p = " << point.flipProbability;
            }
    }
}

TEST_F(Channel, TheChartSpeaksPlainlyAndItsPointsAreTheTallies)
{
    ChannelWindow& channel = openChannel();
    part<QSpinBox>(channel, "Words").setValue(20'000);
    ASSERT_TRUE(runAndWait(channel));
    // The exact rates arrived, so that the chart is drawn for the last time before it is read.
    waitForCensus(channel);
    auto& view = part<QChartView>(channel, "RateChart");
    channel.findChild<QTabWidget*>()->setCurrentWidget(&view); // a legend is laid out where it shows
    QApplication::processEvents();
    QChart& chart = *view.chart();

    // The rate axis in words, the p axis with decimal commas.
    QStringList rateLabels;
    for (QAbstractAxis* axis : chart.axes(Qt::Vertical))
        if (auto* categories = qobject_cast<QCategoryAxis*>(axis))
            rateLabels = categories->categoriesLabels();
    EXPECT_TRUE(rateLabels.contains(QStringLiteral("1 %")) && rateLabels.contains(QStringLiteral("1 из миллиона")))
        << rateLabels.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(chart.localizeNumbers());
    EXPECT_EQ(chart.locale().decimalPoint(), QStringLiteral(","));

    // Every legend entry whole: the outcomes, the font by its marker, and what the points,
    // whiskers and the dashed line mean.
    QStringList legend;
    // Hidden markers are passed over, because series such as whiskers have entries too, and only
    // what the reader sees in the legend counts.
    for (QLegendMarker* marker : chart.legend()->markers())
        if (marker->isVisible())
            legend << marker->label();
    for (const QString& entry : {QStringLiteral("без искажений"), QStringLiteral("не обнаружена"),
                                 QStringLiteral("шрифт программы"), QStringLiteral("точки, отрезки — опыт, 95 %"),
                                 QStringLiteral("выбранное p = 0,01")})
        EXPECT_TRUE(legend.contains(entry)) << entry.toStdString() << " not in " << legend.join(QStringLiteral(" | ")).toStdString();

    // Each bar stands over its own outcome's name, whole.
    QChart& barChart = *part<QChartView>(channel, "TallyBars").chart();
    QStringList categories;
    for (QAbstractAxis* axis : barChart.axes())
        if (auto* names = qobject_cast<QBarCategoryAxis*>(axis))
            categories = names->categories();
    ASSERT_EQ(categories.size(), OutcomeCount);
    ASSERT_EQ(barChart.series().size(), 1);
    const QBarSet& set = *static_cast<QAbstractBarSeries*>(barChart.series().front())->barSets().front();
    for (int i = 0; i < OutcomeCount; ++i) {
        int outcome = 0;
        // The outcome is found by the bar's name and not by its position, so the bars may stand in
        // another order than the outcomes. The assertion after the loop keeps an unknown name from
        // indexing past the tallies.
        while (outcome < OutcomeCount && outcomeShortName(Outcome(outcome)) != categories[i])
            ++outcome;
        ASSERT_LT(outcome, OutcomeCount) << "no outcome is called " << categories[i].toStdString();
        const ChannelTally& tally = channel.results().front().tally;
        // The bars are drawn in per cent and a share runs from 0 to 1, hence the factor of 100.
        EXPECT_NEAR(set.at(i), 100 * shareInterval(tally.counts[outcome], tally.total()).share, 1e-9)
            << "the bar over " << categories[i].toStdString();
    }

    // Each outcome's points, in order, are that outcome's shares at the chart's p values.
    const FontResult& font = channel.results().front();
    std::vector<QScatterSeries*> points;
    for (QAbstractSeries* series : chart.series())
        if (auto* scatter = qobject_cast<QScatterSeries*>(series); scatter && scatter->objectName() == QStringLiteral("ExperimentPoints"))
            points.push_back(scatter);
    ASSERT_EQ(points.size(), std::size_t(OutcomeCount));
    for (int o = 0; o < OutcomeCount; ++o) {
        // Repeats the chart's rule for leaving points out: a share below 1e-9 is not drawn, and 0
        // has no logarithm at all. The series may therefore hold fewer points than there are
        // values of p, so the sizes are compared before the points. A share of 0.01 should lie at
        // -2.
        std::vector<double> expected;
        for (const CurvePoint& point : font.curve)
            if (const double share = shareInterval(point.tally.counts[o], point.tally.total()).share; share >= 1e-9)
                expected.push_back(std::log10(share));
        ASSERT_EQ(std::size_t(points[std::size_t(o)]->count()), expected.size()) << "outcome " << o;
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_NEAR(points[std::size_t(o)]->at(int(i)).y(), expected[i], 1e-9) << "outcome " << o << ", point " << i;
    }
}

// The lab's button opens the window with the lab's font already chosen beside the program's, which
// stays first in the results. Clicking a dot in the lab must then change the second result at
// once, as no events are waited for between the click and the check.
TEST_F(Channel, TheLabSendsItsOwnFontAndTheWindowFollowsItsEdits)
{
    CodeLabWindow& lab = openLab();
    QTest::mouseClick(&part<QPushButton>(lab, "ChannelForLabFont"), Qt::LeftButton);
    ChannelWindow* channel = findChannel();
    ASSERT_NE(channel, nullptr);
    auto& labFont = part<QCheckBox>(*channel, "LabFont");
    EXPECT_TRUE(labFont.isEnabled());
    EXPECT_TRUE(labFont.isChecked());
    ASSERT_EQ(channel->results().size(), 2u);
    EXPECT_EQ(channel->results()[1].name, "лаборатории");
    auto& words = part<DotGridView>(lab, "CodeWords");
    QTest::mouseClick(&words, Qt::LeftButton, {}, words.dotCentre(6, 14));
    ASSERT_EQ(channel->results().size(), 2u);
    EXPECT_EQ(channel->results()[1].code.words, codeBookOf(lab.font()).words) << "the lab's edit reached the channel";
}

TEST_F(Channel, FontFilesOpenOrSayWhyNot)
{
    ChannelWindow& channel = openChannel();
    QTemporaryDir dir;
    const QString good = testing::writeFontTo(dir, QStringLiteral("мой.txt"), Glyphs);
    {
        // Answers the message box that reports the failure, which would otherwise wait for a user.
        // It lives only in this block, so the successful opening below runs without it and is not
        // expected to show a box.
        MessageBoxAnswerer answerer;
        EXPECT_FALSE(channel.openFontFile(dir.filePath(QStringLiteral("нет.txt"))));
        ASSERT_EQ(answerer.seen.size(), 1u);
        EXPECT_TRUE(answerer.seen[0].text.startsWith(QStringLiteral("Не удалось открыть")));
    }
    // A failed opening must leave no trace: the file's check box stays disabled until a font has
    // really been read.
    EXPECT_FALSE(part<QCheckBox>(channel, "FileFont").isEnabled());
    EXPECT_TRUE(channel.openFontFile(good));
    EXPECT_TRUE(part<QCheckBox>(channel, "FileFont").isChecked());
    EXPECT_TRUE(part<QCheckBox>(channel, "FileFont").text().contains(QStringLiteral("мой.txt")));
    EXPECT_EQ(channel.results().back().name, "мой.txt");
}

TEST(ChannelTexts, SharesShowTheirSignificantDigitsAndNoTrailingZeros)
{
    // Percentages keep up to three significant digits: 0.0001146 is 0.01146 %, shown as 0,0115 %.
    // Between 2e-5 and 4e-6 the form changes to "1 из …", with two digits: 1 / 3.4e-7 is about
    // 2.94 million, shown as 2,9 млн. The table is typed with plain spaces before the per cent
    // sign, and the loop puts the no-break ones in.
    const struct {
        double share;
        const char* shown;
    } cases[] = {{0, "0 %"},           {1, "100 %"},           {0.7034, "70,3 %"},         {0.0058, "0,58 %"},
                 {0.001, "0,1 %"},        {0.00002, "0,002 %"},   {0.0001146, "0,0115 %"},    {0.5, "50 %"},
                 {3.4e-7, "1 из 2,9 млн"}, {2e-9, "1 из 500 млн"}, {2.4e-10, "1 из 4,2 млрд"}, {4e-6, "1 из 250 тыс."},
                 {1.57e-23, "1 из 6,4·10²²"}, {2.4e-8, "1 из 42 млн"}};
    // The sign stays on the figure's line: a no-break space before it.
    for (const auto& c : cases)
        EXPECT_EQ(percent(c.share), QString::fromUtf8(c.shown).replace(QStringLiteral(" %"), QStringLiteral("\u00A0%"))) << "share " << c.share;
}

// Checks two results of one large run: how far the progress bar came while it was going, and
// whether each chart row in the saved file has the rate for its own p. The first count is waited
// out beforehand, because the rates in the file and the comparison both need the census.
TEST_F(Channel, TheProgressRunsToTheEndAndTheCurveRowsCarryTheirOwnRates)
{
    ChannelWindow& channel = openChannel();
    waitForCensus(channel);
    part<QSpinBox>(channel, "Words").setValue(300'000);
    int most = 0;
    QSignalSpy finished(&channel, &ChannelWindow::finished);
    QObject::connect(&part<QProgressBar>(channel, "Progress"), &QProgressBar::valueChanged, &channel, [&](int value) {
        if (channel.isRunning()) // the run's own reports, not the end's
            most = std::max(most, value);
    });
    QTest::mouseClick(&part<QPushButton>(channel, "Run"), Qt::LeftButton);
    ASSERT_TRUE(finished.wait(120'000));
    EXPECT_GE(most, 990) << "the progress reports stopped short of the end";

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("канал.csv"));
    ASSERT_TRUE(channel.saveFigures(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const FontResult& font = channel.results().front();
    ASSERT_TRUE(font.census);
    int checked = 0;
    // The file's numbers have a decimal point in every locale; std::stod would follow the locale.
    const auto number = [](const std::string& field) {
        // Starts as not-a-number, so a field that cannot be read fails the comparison that follows
        // and cannot pass as some leftover value. The end pointer must also reach the end of the
        // field, which turns away a number with a decimal comma or trailing text.
        double value = std::nan("");
        const auto read = std::from_chars(field.data(), field.data() + field.size(), value);
        EXPECT_TRUE(read.ec == std::errc() && read.ptr == field.data() + field.size()) << "not a plain number: " << field;
        return value;
    };
    const std::string text = file.readAll().toStdString();
    // nextCsvRecord moves this position on past the record it has read, and the loop ends when it
    // reaches the end of the text. The header and the rows of the chosen p are read too, then
    // skipped by their second field.
    std::size_t at = 0;
    int line = 1;
    while (at < text.size()) {
        const auto fields = nextCsvRecord(text, at, line);
        ASSERT_TRUE(fields);
        // Шрифт,Строка,p,Зерно,Исход,Число,Слов,Доля,Нижняя,Верхняя,По формуле
        if (fields->size() != 11 || (*fields)[1] != "точка графика")
            continue;
        const double p = number((*fields)[2]);
        int outcome = 0;
        while (outcome < OutcomeCount && outcomeName(Outcome(outcome)) != (*fields)[4])
            ++outcome;
        ASSERT_LT(outcome, OutcomeCount) << (*fields)[4];
        const double rate = number((*fields)[10]);
        // The tolerance allows for the rounding of printed numbers. It is mostly relative: for a
        // rate of 0.5 it is about 5e-7, while for very small rates the fixed 1e-12 takes over.
        EXPECT_NEAR(rate, exactRates(*font.census, p)[std::size_t(outcome)], 1e-12 + 1e-6 * rate)
            << "p = " << p << ", " << (*fields)[4];
        ++checked;
    }
    // Without this count the test would pass on a file where no row was recognised as a chart
    // point.
    EXPECT_EQ(checked, OutcomeCount * int(std::size(CurveProbabilities)));
}

TEST_F(Channel, TheChartAndTheFiguresAreSavedWholeOrNotAtAll)
{
    ChannelWindow& channel = openChannel();
    part<QSpinBox>(channel, "Words").setValue(2000);
    ASSERT_TRUE(runAndWait(channel));
    // Saved from the results' tab, the chart's never opened: the chart comes forward as saved.
    ASSERT_EQ(part<QTabWidget>(channel, "ChannelTabs").currentIndex(), 0);
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("канал.png"));
    const QString svg = dir.filePath(QStringLiteral("канал.svg"));
    const QString csv = dir.filePath(QStringLiteral("канал.csv"));
    ASSERT_TRUE(channel.saveChart(png));
    ASSERT_TRUE(channel.saveChart(svg));
    ASSERT_TRUE(channel.saveFigures(csv));
    const QImage image(png);
    EXPECT_GE(image.width(), 1600) << "a chart fit to print, whatever the window's size";
    // Compares width to height, not the sizes themselves, because the saved picture is larger than
    // the chart on the screen.
    EXPECT_NEAR(double(image.width()) / image.height(),
                double(part<QChartView>(channel, "RateChart").width()) / part<QChartView>(channel, "RateChart").height(), 0.02)
        << "drawn whole, not cut or stretched";
    // The picture is the window's chart: scaled down to the chart's size it differs from a grab
    // of it only by the letters' and lines' smoothing, not by a part cut off or magnified.
    EXPECT_TRUE(part<QChartView>(channel, "RateChart").isVisible()) << "the chart saved is not the one shown";
    const QImage shown = part<QChartView>(channel, "RateChart").grab().toImage();
    const double difference = testing::meanDifference(image, shown);
    EXPECT_LT(difference, 6.0) << "the saved chart is not the window's drawing (mean difference " << difference << " of 255)";
    QFile svgFile(svg);
    ASSERT_TRUE(svgFile.open(QIODevice::ReadOnly));
    EXPECT_TRUE(svgFile.readAll().contains("<svg"));
    QFile csvFile(csv);
    ASSERT_TRUE(csvFile.open(QIODevice::ReadOnly));
    // Splitting at the newline leaves one empty piece after the last row, and the expected number
    // of lines includes it: the header, the rows, and that piece.
    const QList<QByteArray> lines = csvFile.readAll().split('\n');
    EXPECT_TRUE(lines.front().startsWith("\xEF\xBB\xBF" "Шрифт,Строка,p,")) << lines.front().toStdString();
    EXPECT_TRUE(lines.at(1).contains(",выбранное p,")) << lines.at(1).toStdString();
    EXPECT_TRUE(lines.at(1 + OutcomeCount).contains(",точка графика,")) << lines.at(1 + OutcomeCount).toStdString();
    EXPECT_EQ(lines.size(), 1 + OutcomeCount * (1 + qsizetype(std::size(CurveProbabilities))) + 1) << "rows and the last newline";

    // For a spreadsheet: a workbook whose p, seed, counts and shares are numbers, and a CSV of
    // semicolons and decimal commas.
    const QString book = dir.filePath(QStringLiteral("канал.xlsx"));
    ASSERT_TRUE(channel.saveFigures(book, TableFormat::Workbook));
    const auto read = testing::readWorkbook(QFile::encodeName(book).toStdString());
    ASSERT_EQ(read.failure, "");
    ASSERT_EQ(read.sheetNames.size(), 1u);
    const auto& sheet = read.sheets.at(read.sheetNames.front());
    EXPECT_EQ(sheet.frozen, "A2");
    const int rows = OutcomeCount * (1 + int(std::size(CurveProbabilities)));
    // Sheet rows are counted from 1 and the first is the header, so the figures start at row 2.
    // The columns listed hold p, the seed, the count, the words, the share and its two limits. The
    // names are text, and the formula's column is left out because this test does not wait for the
    // exact rates.
    for (int row = 2; row <= 1 + rows; ++row)
        for (int column : {3, 4, 6, 7, 8, 9, 10}) {
            ASSERT_TRUE(sheet.cells.count({row, column})) << "row " << row << ", column " << column;
            EXPECT_EQ(sheet.cells.at({row, column}).type, "n") << "row " << row << ", column " << column;
        }
    EXPECT_DOUBLE_EQ(testing::numberIn(sheet.cells.at({2, 3}).value), 0.01) << "the chosen p";
    // The share is stored as a plain fraction and only displayed as a percentage, so formulas in
    // the workbook can go on using it as a number.
    EXPECT_EQ(sheet.cells.at({2, 8}).format, "0.00%");
    EXPECT_EQ(testing::numberIn(sheet.cells.at({2, 7}).value), 2000) << "the words sent";
    const QString semicolons = dir.filePath(QStringLiteral("канал для таблиц.csv"));
    ASSERT_TRUE(channel.saveFigures(semicolons, TableFormat::SpreadsheetCsv));
    QFile semicolonFile(semicolons);
    ASSERT_TRUE(semicolonFile.open(QIODevice::ReadOnly));
    const QList<QByteArray> semicolonLines = semicolonFile.readAll().split('\n');
    // Trimming takes off whatever line ending is left after the split, so it does not stick to the
    // last field. The indices below count from 0, one less than the workbook's columns: p is field
    // 2 here and column 3 there.
    const QStringList chosen = QString::fromUtf8(semicolonLines.at(1)).trimmed().split(u';');
    ASSERT_EQ(chosen.size(), 11) << semicolonLines.at(1).toStdString();
    EXPECT_EQ(chosen[2], QStringLiteral("0,01")) << "p with a decimal comma";
    EXPECT_EQ(chosen[6], QStringLiteral("2000"));
    EXPECT_TRUE(chosen[7].endsWith(u'%') && chosen[7].contains(u',')) << chosen[7].toStdString();

    // A name typed with no extension gets the chosen file type's.
    for (const QString type : {QStringLiteral("Рисунок PNG (*.png)"), QStringLiteral("Рисунок SVG (*.svg)")}) {
        // The answerer stands ready before the button is clicked and types a name without an
        // extension, so the extension can only come from the file type chosen with it.
        testing::FileDialogAnswerer choose(dir.filePath(QStringLiteral("kanal-lab")));
        choose.nameFilter = type;
        QTest::mouseClick(&part<QPushButton>(channel, "SaveChart"), Qt::LeftButton);
        ASSERT_EQ(choose.shown, 1);
        // Takes the extension out of the filter text: the last four characters of "Рисунок PNG
        // (*.png)" are "png)", and the first three of those are "png".
        const QString saved = dir.filePath(QStringLiteral("kanal-lab.") + type.mid(type.size() - 4, 3));
        EXPECT_TRUE(QFile::exists(saved)) << "no " << saved.toStdString();
    }
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("kanal-lab"))));
    EXPECT_FALSE(QImage(dir.filePath(QStringLiteral("kanal-lab.png"))).isNull()) << "the PNG filter saved no picture";

    // The folder «нет» does not exist, so neither file can be written. A new answerer for each
    // name makes sure that each failure shows exactly one message.
    for (const QString& bad : {dir.filePath(QStringLiteral("нет/канал.png")), dir.filePath(QStringLiteral("нет/канал.csv"))}) {
        MessageBoxAnswerer answerer;
        EXPECT_FALSE(bad.endsWith(QStringLiteral(".csv")) ? channel.saveFigures(bad) : channel.saveChart(bad));
        ASSERT_EQ(answerer.seen.size(), 1u);
        EXPECT_TRUE(answerer.seen[0].text.startsWith(QStringLiteral("Не удалось сохранить")));
    }
}

// The summary a screen reader reads gives each outcome its own exact rate beside the one seen,
// not one outcome's rate for all of them.
TEST(ChannelTexts, TheSummaryGivesEachOutcomeItsOwnExactRate)
{
    FontResult font;
    font.name = "программы";
    // The counts add up to 1000, and each share differs from the exact rate of its outcome, as the
    // rates do from one another. A summary that repeated one rate, or mixed up shares and rates,
    // would therefore miss at least one expected phrase.
    font.tally.counts = {600, 250, 100, 40, 10};
    font.exact = OutcomeRates{0.61, 0.24, 0.09, 0.05, 0.01};
    const QString summary = experimentSummary({font}, {}, ChannelRun{}, false);
    for (int o = 0; o < OutcomeCount; ++o) {
        // Builds the phrase expected for the outcome. For the first it gives the title in small
        // letters, then 60 % as seen and 61 % by the formula. Both go through percent(), so the
        // spacing matches the summary's.
        const QString item = outcomeTitle(Outcome(o)).toLower() + QStringLiteral(" — ") +
                             percent(double(font.tally.counts[std::size_t(o)]) / 1000) + QStringLiteral(" (по формуле ") +
                             percent((*font.exact)[std::size_t(o)]) + QStringLiteral(")");
        EXPECT_TRUE(summary.contains(item)) << "no «" << item.toStdString() << "» in: " << summary.toStdString();
    }
}

} // namespace
} // namespace tochkomer
