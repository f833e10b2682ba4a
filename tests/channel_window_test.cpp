// SPDX-License-Identifier: GPL-3.0-or-later
// The noise window as a student uses it: how it is reached, a run and its stop, the slider, the
// fonts, and the files it saves.
#include "support/code_lab_fixture.h"
#include "support/font_files.h"
#include "support/message_box_answerer.h"
#include "support/popup_menu_answerer.h"

#include "channel/channel_charts.h"
#include "channel/channel_window.h"
#include "channel/transmission_glyphs.h"
#include "engine/channel/channel_report.h"
#include "engine/code/font_file.h"

#include <QAccessible>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QAbstractBarSeries>
#include <QCategoryAxis>
#include <QLegendMarker>
#include <QScatterSeries>
#include <QChartView>
#include <QChart>
#include <QDoubleSpinBox>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QTimer>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cmath>

namespace tochkomer {
namespace {

using testing::MessageBoxAnswerer;

// Gives null while no noise window exists, which the tests use to tell whether one has been made.
ChannelWindow* findChannel()
{
    return testing::findWindow<ChannelWindow>();
}

// Adds the noise window to the lab's fixture. The tests reach it through keys, clicks and named
// parts, so renaming a part in the window breaks the lookups here.
class Channel : public testing::CodeLab {
protected:
    // Opens the window by its shortcut on the board, so every test that calls this also depends on
    // Ctrl+K working.
    ChannelWindow& openChannel()
    {
        pressKey(Qt::Key_K, Qt::ControlModifier);
        ChannelWindow* channel = findChannel();
        EXPECT_NE(channel, nullptr) << "Ctrl+K opened no noise window";
        return *channel;
    }
    // Runs with the parameters shown and waits for the end; true when the run completed.
    static bool runAndWait(ChannelWindow& window)
    {
        // The spy has to be connected before the click, or an early end of the run would be missed
        // and the wait would last its full minute.
        QSignalSpy finished(&window, &ChannelWindow::finished);
        QTest::mouseClick(&part<QPushButton>(window, "Run"), Qt::LeftButton);
        if (!finished.wait(60'000))
            return false;
        // The first argument of the first signal tells a completed run from a stopped one.
        return finished.front().front().toBool();
    }
};

TEST_F(Channel, IsMadeOnlyWhenAskedForAndRunsToTheExactRates)
{
    // Has to come before openChannel, which makes the window.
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
    ASSERT_EQ(table.rowCount(), OutcomeCount);
    std::uint64_t counted = 0;
    // Column 0 holds the count as shown, with its thousands set apart. The spaces are removed
    // first because toULongLong gives 0 for text it cannot read whole, and the sum would come out
    // short.
    for (int row = 0; row < OutcomeCount; ++row)
        counted += table.index(row, 0).data().toString().remove(QChar(0xA0)).remove(u' ').toULongLong();
    EXPECT_EQ(counted, 20'000u) << "the table's counts add up to the words sent";
    EXPECT_EQ(table.index(0, 2).data().toString(), QStringLiteral("70,34 %")) << "(0.99)^35 at p = 0.01";
    // Thousands set apart by a no-break space, as Russian writes them.
    EXPECT_TRUE(part<QLabel>(channel, "ChannelSummary")
                    .text()
                    .startsWith(QStringLiteral("При p = 0,01. Шрифт программы, передано 20\u00A0000 слов")))
        << part<QLabel>(channel, "ChannelSummary").text().toStdString();
    // The chart draws lines by the formula and points from the runs as separate series, so there
    // have to be more series than outcomes.
    EXPECT_GT(part<QChartView>(channel, "RateChart").chart()->series().size(), OutcomeCount);
}

TEST_F(Channel, TheBoardsMenuOffersIt)
{
    // The menu, opened from the keyboard: Down to its second item, Return to take it.
    testing::PopupMenuAnswerer answerer([](QMenu& menu) {
        // A menu too short to have a second item is closed at once, so the test goes on and fails
        // at the window check instead of waiting on an open menu.
        if (menu.actions().size() < 2) {
            menu.close();
            return;
        }
        QTest::keyClick(&menu, Qt::Key_Down);
        QTest::keyClick(&menu, Qt::Key_Return);
    });
    // Shift+F10 is the keyboard's way to a context menu. The answerer is already in place by now,
    // because an open menu can hold up this call until somebody answers it.
    QTest::keyClick(&Form1, Qt::Key_F10, Qt::ShiftModifier);
    // Lets pending events run, so that a window opened from the menu has time to appear.
    QTest::qWait(200);
    ASSERT_NE(findChannel(), nullptr) << "the board's menu opened no noise window";
    EXPECT_TRUE(findChannel()->isVisible());
}

TEST_F(Channel, ALargeRunStopsWhenAsked)
{
    ChannelWindow& channel = openChannel();
    // The largest run allowed, so that it is still going when Stop is clicked.
    part<QSpinBox>(channel, "Words").setValue(int(MaxChannelWords));
    QSignalSpy finished(&channel, &ChannelWindow::finished);
    QTest::mouseClick(&part<QPushButton>(channel, "Run"), Qt::LeftButton);
    // The click on Run returns while the words are still being sent; otherwise neither this check
    // nor the click on Stop would find a run to act on.
    EXPECT_TRUE(channel.isRunning());
    EXPECT_FALSE(part<QPushButton>(channel, "Run").isEnabled());
    QTest::mouseClick(&part<QPushButton>(channel, "Stop"), Qt::LeftButton);
    // Stop only asks. The run ends a little later and says so by the signal, and wait counts only
    // signals that arrive while it is waiting.
    ASSERT_TRUE(finished.wait(30'000)) << "the stop was not heard";
    EXPECT_FALSE(finished.front().front().toBool());
    EXPECT_FALSE(channel.isRunning());
    EXPECT_TRUE(part<QPushButton>(channel, "Run").isEnabled());
}

TEST_F(Channel, TheSliderAndTheSpinBoxShowOnePAndTheTalliesFollow)
{
    ChannelWindow& channel = openChannel();
    auto& slider = part<QSlider>(channel, "ProbabilitySlider");
    auto& spin = part<QDoubleSpinBox>(channel, "Probability");
    // The slider counts in thousandths: 100 stands for p = 0.1, and 0.25 in the spin box puts it
    // at 250.
    slider.setValue(100);
    EXPECT_DOUBLE_EQ(spin.value(), 0.1);
    // Run was not pressed: moving p is enough to bring new tallies and a new summary.
    EXPECT_TRUE(part<QLabel>(channel, "ChannelSummary").text().startsWith(QStringLiteral("При p = 0,1.")));
    spin.setValue(0.25);
    EXPECT_EQ(slider.value(), 250);
    spin.setValue(0);
    // The results are read straight after the change, without waiting for a signal, so the live
    // run has to be over when setValue returns.
    ASSERT_EQ(channel.results().size(), 1u);
    EXPECT_EQ(channel.results().front().tally.counts[int(Outcome::Intact)], channel.results().front().tally.total())
        << "with p = 0 every word arrives intact";
}

TEST_F(Channel, PTakesADecimalPointOrComma)
{
    ChannelWindow& channel = openChannel();
    auto& spin = part<QDoubleSpinBox>(channel, "Probability");
    for (const QString& typed : {QStringLiteral("0.1"), QStringLiteral("0,2"), QStringLiteral(".3")}) {
        spin.setFocus();
        // Selects the old value so that the typed text replaces it and is not inserted into it.
        spin.selectAll();
        QTest::keyClicks(&spin, typed);
        QTest::keyClick(&spin, Qt::Key_Return);
        // The expected value is built from the last digit alone, 2 / 10 for "0,2", so the test
        // does not have to parse the comma itself.
        EXPECT_DOUBLE_EQ(spin.value(), typed.right(1).toDouble() / 10) << "typed " << typed.toStdString();
    }
    EXPECT_TRUE(spin.text().contains(QLatin1Char(','))) << "shown with the decimal comma: " << spin.text().toStdString();
}

TEST_F(Channel, EveryFigureKeepsThePOfTheRunThatMadeIt)
{
    QTemporaryDir folder;
    ChannelWindow& channel = openChannel();
    auto& spin = part<QDoubleSpinBox>(channel, "Probability");
    spin.setValue(0.3);
    // Enough words to keep the run going while p is moved below; the assertion after the click
    // confirms that it is still running.
    part<QSpinBox>(channel, "Words").setValue(2'000'000);
    QSignalSpy finished(&channel, &ChannelWindow::finished);
    QTest::mouseClick(&part<QPushButton>(channel, "Run"), Qt::LeftButton);
    ASSERT_TRUE(channel.isRunning());
    // The spin box now shows 0.01 while the run works at 0.3. Labels taken from the spin box at
    // the end would put the wrong p on the results.
    spin.setValue(0.01); // while the run goes on
    ASSERT_TRUE(finished.wait(120'000));
    ASSERT_TRUE(finished.front().front().toBool());
    // Saves the figures, reads them back and returns the first row after the header. With too few
    // lines value(1) gives an empty string, and the caller's check fails instead of the index
    // going out of range.
    const auto figuresAt = [&](const QString& name) {
        const QString path = folder.filePath(name);
        EXPECT_TRUE(channel.saveFigures(path));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n')).value(1);
    };
    EXPECT_TRUE(part<QLabel>(channel, "ChannelSummary").text().startsWith(QStringLiteral("При p = 0,3.")))
        << part<QLabel>(channel, "ChannelSummary").text().toStdString();
    EXPECT_TRUE(figuresAt(QStringLiteral("во время.csv")).contains(QStringLiteral(",0.3,")))
        << "the run's first figures row is not at its p";

    // Moved after the run: the live figures, the summary and the saved rows all move with it.
    spin.setValue(0.05);
    EXPECT_TRUE(part<QLabel>(channel, "ChannelSummary").text().startsWith(QStringLiteral("При p = 0,05.")));
    const QString row = figuresAt(QStringLiteral("после.csv"));
    EXPECT_TRUE(row.contains(QStringLiteral(",0.05,"))) << row.toStdString();
    // 5000 in place of 2,000,000 shows that the row comes from the live run and is not the old
    // tally under a new p.
    EXPECT_TRUE(row.contains(QStringLiteral(",5000,"))) << "the live run's words: " << row.toStdString();
}

TEST_F(Channel, EscapeAndCtrlWCloseIt)
{
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        // The board has to be the active window to take Ctrl+K, and on the second pass the noise
        // window has just been closed.
        Form1.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Form1));
        ChannelWindow& channel = openChannel();
        // Window shortcuts act only in the active window, so the keys are held back until the
        // noise window has become active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&channel));
        QTest::keySequence(&channel, keys);
        // The reference is still used after the closing keys, so closing must not destroy the
        // window on the spot.
        EXPECT_FALSE(channel.isVisible()) << keys.toString().toStdString() << " left the noise window open";
    }
}

TEST(TransmissionGlyphs, ADrawnTransmissionShowsTheOutcomeTheTallyCountedIt)
{
    // 1 and 2 share one word; 0 is that word with its first dot flipped. Sent 0, the flip of
    // that dot brings the shared word: unnoticed, though no single digit is decoded.
    Font font = Glyphs;
    font[2] = font[1];
    // Glyph 0 is copied first and changed afterwards; in the other order the copy would wipe out
    // the flipped dot.
    font[0] = font[1];
    font[0][0] ^= 1;
    const CodeBook code = codeBookOf(font);
    const CodeWord shared = code.words[1];
    int decoded = 0;
    // Also fills in decoded, which goes into the drawing below together with the outcome.
    const Outcome outcome = transmissionOutcome(code, 0, shared, &decoded);
    ASSERT_EQ(outcome, Outcome::Undetected);
    const auto glyphs = transmissionGlyphs(code, {0, shared, decoded, outcome});
    ASSERT_EQ(glyphs.size(), 3u);
    // The third glyph carries the verdict. It has to follow the recorded outcome: judged by the
    // decoded digit alone, a word shared by 1 and 2 could pass for a tie.
    EXPECT_EQ(glyphs[2].caption, QStringLiteral("не замечено")) << "drawn as " << glyphs[2].caption.toStdString();

    // A tie the tally counted is still drawn as one.
    const auto tie = transmissionGlyphs(code, {3, code.words[3] ^ 1, -1, Outcome::Tie});
    EXPECT_EQ(tie[2].caption, QStringLiteral("ничья"));
}

TEST_F(Channel, TheChartSpeaksPlainlyAndItsPointsAreTheTallies)
{
    ChannelWindow& channel = openChannel();
    part<QSpinBox>(channel, "Words").setValue(20'000);
    ASSERT_TRUE(runAndWait(channel));
    auto& view = part<QChartView>(channel, "RateChart");
    channel.findChild<QTabWidget*>()->setCurrentWidget(&view); // a legend is laid out where it shows
    QApplication::processEvents();
    QChart& chart = *view.chart();

    // The rate axis in words, the p axis with decimal commas.
    QStringList rateLabels;
    // Looks for the axis by its type, because the words can only be read from a category axis.
    for (QAbstractAxis* axis : chart.axes(Qt::Vertical))
        if (auto* categories = qobject_cast<QCategoryAxis*>(axis))
            rateLabels = categories->categoriesLabels();
    EXPECT_TRUE(rateLabels.contains(QStringLiteral("1 %")) && rateLabels.contains(QStringLiteral("1 из миллиона")))
        << rateLabels.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(chart.localizeNumbers());
    EXPECT_EQ(chart.locale().decimalPoint(), QStringLiteral(","));

    // Every legend entry whole: the outcomes, and what the lines, points, whiskers and the
    // dashed line mean.
    QStringList legend;
    // Hidden markers are passed over, so an entry counts only if a reader of the chart can see it.
    for (QLegendMarker* marker : chart.legend()->markers())
        if (marker->isVisible())
            legend << marker->label();
    for (const QString& entry : {QStringLiteral("без искажений"), QStringLiteral("не обнаружена"),
                                 QStringLiteral("линии — по формуле"), QStringLiteral("точки — опыт"),
                                 QStringLiteral("отрезки — 95 % опытов"), QStringLiteral("выбранное p = 0,01")})
        EXPECT_TRUE(legend.contains(entry)) << entry.toStdString() << " not in " << legend.join(QStringLiteral(" | ")).toStdString();

    // Each bar stands over its own outcome's name, whole.
    QChart& barChart = *part<QChartView>(channel, "TallyBars").chart();
    QStringList categories;
    for (QAbstractAxis* axis : barChart.axes())
        if (auto* names = qobject_cast<QBarCategoryAxis*>(axis))
            categories = names->categories();
    ASSERT_EQ(categories.size(), OutcomeCount);
    ASSERT_EQ(barChart.series().size(), 1);
    // The cast relies on the two checks just above: the chart has a single series, and it is the
    // bar series.
    const QBarSet& set = *static_cast<QAbstractBarSeries*>(barChart.series().front())->barSets().front();
    for (int i = 0; i < OutcomeCount; ++i) {
        // Finds the outcome by the name under the bar and not by its position, so the bars may
        // stand in any order as long as each is over its own name.
        int outcome = 0;
        while (outcome < OutcomeCount && outcomeShortName(Outcome(outcome)) != categories[i])
            ++outcome;
        ASSERT_LT(outcome, OutcomeCount) << "no outcome is called " << categories[i].toStdString();
        const ChannelTally& tally = channel.results().front().tally;
        EXPECT_NEAR(set.at(i), 100 * shareInterval(tally.counts[outcome], tally.total()).share, 1e-9)
            << "the bar over " << categories[i].toStdString();
    }

    // Each outcome's points, in order, are that outcome's shares at the chart's p values.
    const FontResult& font = channel.results().front();
    std::vector<QScatterSeries*> points;
    // Scatter series without points are left out, since they have no tallies to compare; one
    // series per outcome must remain.
    for (QAbstractSeries* series : chart.series())
        if (auto* scatter = qobject_cast<QScatterSeries*>(series); scatter && !scatter->points().isEmpty())
            points.push_back(scatter);
    ASSERT_EQ(points.size(), std::size_t(OutcomeCount));
    for (int o = 0; o < OutcomeCount; ++o) {
        std::vector<double> expected;
        // A share of 0 has no logarithm, so the chart has no point for it. With 20,000 words the
        // smallest other share is 1 / 20,000, drawn at about -4.3, so the limit of 1e-9 drops
        // nothing but zeros.
        for (const CurvePoint& point : font.curve)
            if (const double share = shareInterval(point.tally.counts[o], point.tally.total()).share; share >= 1e-9)
                expected.push_back(std::log10(share));
        // The counts must match before the points are compared by index; a point drawn for a zero
        // share would shift all that follow it.
        ASSERT_EQ(std::size_t(points[std::size_t(o)]->count()), expected.size()) << "outcome " << o;
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_NEAR(points[std::size_t(o)]->at(int(i)).y(), expected[i], 1e-9) << "outcome " << o << ", point " << i;
    }
}

TEST_F(Channel, TheLabSendsItsOwnFontAndTheWindowFollowsItsEdits)
{
    CodeLabWindow& lab = openLab();
    QTest::mouseClick(&part<QPushButton>(lab, "ChannelForLabFont"), Qt::LeftButton);
    ChannelWindow* channel = findChannel();
    ASSERT_NE(channel, nullptr);
    auto& labFont = part<QCheckBox>(*channel, "LabFont");
    EXPECT_TRUE(labFont.isEnabled());
    EXPECT_TRUE(labFont.isChecked());
    // The program's font stays in the experiment and comes first, so the lab's is at index 1.
    ASSERT_EQ(channel->results().size(), 2u);
    EXPECT_EQ(channel->results()[1].name, "лаборатории");
    auto& words = part<DotGridView>(lab, "CodeWords");
    QTest::mouseClick(&words, Qt::LeftButton, {}, words.dotCentre(6, 14));
    // Nothing is pressed in the noise window after the edit, and nothing is waited for: the click
    // on a dot in the lab must bring the new results by itself.
    ASSERT_EQ(channel->results().size(), 2u);
    EXPECT_EQ(channel->results()[1].code.words, codeBookOf(lab.font()).words) << "the lab's edit reached the channel";
}

TEST_F(Channel, FontFilesOpenOrSayWhyNot)
{
    ChannelWindow& channel = openChannel();
    QTemporaryDir dir;
    const QString good = testing::writeFontTo(dir, QStringLiteral("мой.txt"), Glyphs);
    {
        // Has to exist before the file is opened, because a message box would otherwise wait for a
        // person. The inner block ends it before the good file is tried.
        MessageBoxAnswerer answerer;
        EXPECT_FALSE(channel.openFontFile(dir.filePath(QStringLiteral("нет.txt"))));
        ASSERT_EQ(answerer.seen.size(), 1u);
        EXPECT_TRUE(answerer.seen[0].text.startsWith(QStringLiteral("Не удалось открыть")));
    }
    // A failed opening must leave the window as it was, with no file font to choose.
    EXPECT_FALSE(part<QCheckBox>(channel, "FileFont").isEnabled());
    EXPECT_TRUE(channel.openFontFile(good));
    EXPECT_TRUE(part<QCheckBox>(channel, "FileFont").isChecked());
    EXPECT_TRUE(part<QCheckBox>(channel, "FileFont").text().contains(QStringLiteral("мой.txt")));
    // The font is named after the file without its folder, and it comes last among the results.
    EXPECT_EQ(channel.results().back().name, "мой.txt");
}

TEST_F(Channel, TheChartAndTheFiguresAreSavedWholeOrNotAtAll)
{
    ChannelWindow& channel = openChannel();
    part<QSpinBox>(channel, "Words").setValue(2000);
    ASSERT_TRUE(runAndWait(channel));
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("канал.png"));
    const QString svg = dir.filePath(QStringLiteral("канал.svg"));
    const QString csv = dir.filePath(QStringLiteral("канал.csv"));
    ASSERT_TRUE(channel.saveChart(png));
    // The same call writes both pictures; the format follows the extension of the name.
    ASSERT_TRUE(channel.saveChart(svg));
    ASSERT_TRUE(channel.saveFigures(csv));
    EXPECT_FALSE(QImage(png).isNull()) << "a PNG an image viewer opens";
    QFile svgFile(svg);
    ASSERT_TRUE(svgFile.open(QIODevice::ReadOnly));
    EXPECT_TRUE(svgFile.readAll().contains("<svg"));
    QFile csvFile(csv);
    ASSERT_TRUE(csvFile.open(QIODevice::ReadOnly));
    // The text ends with a newline, so the split gives one more, empty, piece at the end, which
    // the count of lines below includes.
    const QList<QByteArray> lines = csvFile.readAll().split('\n');
    EXPECT_TRUE(lines.front().startsWith("\xEF\xBB\xBF" "Шрифт,Строка,p,")) << lines.front().toStdString();
    EXPECT_TRUE(lines.at(1).contains(",выбранное p,")) << lines.at(1).toStdString();
    EXPECT_TRUE(lines.at(1 + OutcomeCount).contains(",точка графика,")) << lines.at(1 + OutcomeCount).toStdString();
    EXPECT_EQ(lines.size(), 1 + OutcomeCount * (1 + qsizetype(std::size(CurveProbabilities))) + 1) << "rows and the last newline";

    // The folder in these paths was never made, so neither file can be created, whatever rights
    // the test has.
    for (const QString& bad : {dir.filePath(QStringLiteral("нет/канал.png")), dir.filePath(QStringLiteral("нет/канал.csv"))}) {
        // A new answerer on each pass, so that the count of one message belongs to a single failed
        // save.
        MessageBoxAnswerer answerer;
        EXPECT_FALSE(bad.endsWith(QStringLiteral(".csv")) ? channel.saveFigures(bad) : channel.saveChart(bad));
        ASSERT_EQ(answerer.seen.size(), 1u);
        EXPECT_TRUE(answerer.seen[0].text.startsWith(QStringLiteral("Не удалось сохранить")));
    }
}

} // namespace
} // namespace tochkomer
