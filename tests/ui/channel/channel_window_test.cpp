// SPDX-License-Identifier: GPL-3.0-or-later
// The noise window as a student uses it: how it is reached, a run and its stop, the slider, the
// fonts, and the files it saves.
#include "support/code_lab_fixture.h"
#include "support/font_files.h"
#include "support/message_box_answerer.h"
#include "support/popup_menu_answerer.h"

#include "channel/channel_charts.h"
#include "channel/channel_texts.h"
#include "channel/channel_window.h"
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

ChannelWindow* findChannel()
{
    return testing::findWindow<ChannelWindow>();
}

class Channel : public testing::CodeLab {
protected:
    ChannelWindow& openChannel()
    {
        pressKey(Qt::Key_K, Qt::ControlModifier);
        ChannelWindow* channel = findChannel();
        EXPECT_NE(channel, nullptr) << "Ctrl+K opened no noise window";
        return *channel;
    }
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
        for (QAbstractSeries* series : chart.series())
            if (series->name() == outcomeShortName(outcome))
                return qobject_cast<const QLineSeries*>(series);
        return nullptr;
    }
    // Runs with the parameters shown and waits for the end; true when the run completed.
    static bool runAndWait(ChannelWindow& window)
    {
        QSignalSpy finished(&window, &ChannelWindow::finished);
        QTest::mouseClick(&part<QPushButton>(window, "Run"), Qt::LeftButton);
        if (!finished.wait(60'000))
            return false;
        return finished.front().front().toBool();
    }
};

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
    ASSERT_EQ(table.rowCount(), OutcomeCount);
    std::uint64_t counted = 0;
    for (int row = 0; row < OutcomeCount; ++row)
        counted += table.index(row, 0).data().toString().remove(QChar(0xA0)).remove(u' ').toULongLong();
    EXPECT_EQ(counted, 20'000u) << "the table's counts add up to the words sent";
    waitForCensus(channel);
    // (0.99)^35, and the corrected share counted over every error pattern.
    EXPECT_EQ(table.index(int(Outcome::Intact), 2).data().toString(), QStringLiteral("70,34 %"));
    EXPECT_EQ(table.index(int(Outcome::Corrected), 2).data().toString(), QStringLiteral("28,85 %"));
    // Thousands set apart by a no-break space, as Russian writes them.
    EXPECT_TRUE(part<QLabel>(channel, "ChannelSummary")
                    .text()
                    .startsWith(QStringLiteral("При p = 0,01, зерно 1. Шрифт программы, передано 20\u00A0000\u00A0слов")))
        << part<QLabel>(channel, "ChannelSummary").text().toStdString();
    // Every outcome's exact line runs over the whole axis.
    const QChart& chart = *part<QChartView>(channel, "RateChart").chart();
    for (int o = 0; o < OutcomeCount; ++o) {
        const auto* line = exactLine(chart, Outcome(o));
        ASSERT_NE(line, nullptr) << "no exact line for outcome " << o;
        ASSERT_GT(line->count(), 100) << "outcome " << o;
        if (o == int(Outcome::Corrected) || o == int(Outcome::Miscorrected) || o == int(Outcome::Tie)) {
            EXPECT_DOUBLE_EQ(line->points().back().x(), 0.5) << "outcome " << o << " stops short of p = 0.5";
        }
    }
}

TEST_F(Channel, TheBoardsMenuOffersIt)
{
    // The menu, opened from the keyboard: Down to its second item, Return to take it.
    testing::PopupMenuAnswerer answerer([](QMenu& menu) {
        if (menu.actions().size() < 2) {
            menu.close();
            return;
        }
        QTest::keyClick(&menu, Qt::Key_Down);
        QTest::keyClick(&menu, Qt::Key_Return);
    });
    QTest::keyClick(&Form1, Qt::Key_F10, Qt::ShiftModifier);
    QTest::qWait(200);
    ASSERT_NE(findChannel(), nullptr) << "the board's menu opened no noise window";
    EXPECT_TRUE(findChannel()->isVisible());
}

TEST_F(Channel, ALargeRunStopsWhenAsked)
{
    ChannelWindow& channel = openChannel();
    part<QSpinBox>(channel, "Words").setValue(int(MaxChannelWords));
    QSignalSpy finished(&channel, &ChannelWindow::finished);
    QTest::mouseClick(&part<QPushButton>(channel, "Run"), Qt::LeftButton);
    EXPECT_TRUE(channel.isRunning());
    EXPECT_FALSE(part<QPushButton>(channel, "Run").isEnabled());
    QTest::mouseClick(&part<QPushButton>(channel, "Stop"), Qt::LeftButton);
    ASSERT_TRUE(finished.wait(30'000)) << "the stop was not heard";
    EXPECT_FALSE(finished.front().front().toBool());
    EXPECT_FALSE(channel.isRunning());
    EXPECT_TRUE(part<QPushButton>(channel, "Run").isEnabled());
    const QString said = part<QLabel>(channel, "ChannelSummary").text();
    EXPECT_TRUE(said.startsWith(QStringLiteral("Передача остановлена: к этому времени передано ")))
        << "a stopped run says so: " << said.toStdString();
}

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
    spin.setValue(0);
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
        spin.selectAll();
        QTest::keyClicks(&spin, typed);
        QTest::keyClick(&spin, Qt::Key_Return);
        EXPECT_DOUBLE_EQ(spin.value(), typed.right(1).toDouble() / 10) << "typed " << typed.toStdString();
    }
    EXPECT_TRUE(spin.text().contains(QLatin1Char(','))) << "shown with the decimal comma: " << spin.text().toStdString();
}

TEST_F(Channel, EveryFigureKeepsTheParametersOfTheRunThatMadeIt)
{
    QTemporaryDir folder;
    ChannelWindow& channel = openChannel();
    auto& spin = part<QDoubleSpinBox>(channel, "Probability");
    auto& words = part<QSpinBox>(channel, "Words");
    auto& seed = part<QSpinBox>(channel, "Seed");
    spin.setValue(0.3);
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
    const QString row = figuresAt(QStringLiteral("после.csv")).value(1);
    EXPECT_TRUE(row.startsWith(QStringLiteral("лаборатории,выбранное p,0.05,9,"))) << row.toStdString();
    EXPECT_TRUE(row.contains(QStringLiteral(",300,"))) << "the live run's words: " << row.toStdString();
}

TEST_F(Channel, TheExactRatesFollowTheLabsFontAndAStopHoldsTheirCount)
{
    ChannelWindow& channel = openChannel();
    waitForCensus(channel);
    const QAbstractItemModel& table = *part<QTableView>(channel, "Tallies").model();
    Font other = Glyphs;
    other[8][17] = !other[8][17];
    other[0][3] = !other[0][3];
    part<QCheckBox>(channel, "ProgramFont").setChecked(false);
    QSignalSpy taken(&channel, &ChannelWindow::censusTaken);
    channel.setLabFont(other, true);
    ASSERT_TRUE(channel.isTakingCensus()) << "a new font starts its count";
    EXPECT_EQ(table.index(int(Outcome::Corrected), 2).data().toString(), QStringLiteral("считается…"));
    EXPECT_TRUE(part<QPushButton>(channel, "Stop").isEnabled());
    QTest::mouseClick(&part<QPushButton>(channel, "Stop"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !channel.isTakingCensus(); }, 10'000)) << "the stop was not heard";
    EXPECT_TRUE(taken.isEmpty()) << "a stopped count gave rates";
    EXPECT_FALSE(part<QPushButton>(channel, "Stop").isEnabled());

    // The next p counts again, and the rates that come are the lab's font's own.
    part<QDoubleSpinBox>(channel, "Probability").setValue(0.1);
    ASSERT_TRUE(channel.isTakingCensus()) << "the count waits only until the next p";
    waitForCensus(channel);
    const auto expected = exactRates(*takeDecodingCensus(codeBookOf(other)), 0.1);
    EXPECT_EQ(channel.results().front().name, "лаборатории");
    EXPECT_EQ(*channel.results().front().exact, expected);
    EXPECT_NE(expected, exactRates(*takeDecodingCensus(codeBookOf(Glyphs)), 0.1)) << "the test's font is the program's";
    EXPECT_EQ(table.index(int(Outcome::Tie), 2).data().toString(), percent(expected[int(Outcome::Tie)]));

    // A font changed meanwhile stops the count for the one it replaced: here one with every dot
    // a class of its own, whose count would take a minute or more.
    Font spread{};
    for (int digit = 0; digit < DigitCount; ++digit)
        for (int dot = 0; dot < GlyphDots; ++dot)
            spread[std::size_t(digit)][std::size_t(dot)] = ((dot + 1) * (digit + 3) * 2654435761u >> 7) & 1;
    channel.setLabFont(spread, true);
    ASSERT_TRUE(channel.isTakingCensus());
    Font last = other;
    last[5][5] = !last[5][5];
    channel.setLabFont(last, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !channel.results().empty() && channel.results().front().exact; }, 30'000))
        << "the count for a font no longer chosen went on";
    EXPECT_EQ(*channel.results().front().exact, exactRates(*takeDecodingCensus(codeBookOf(last)), 0.1));
}

TEST_F(Channel, EachChosenFontHasItsWordsDrawn)
{
    ChannelWindow& channel = openChannel();
    Font other = Glyphs;
    other[2][2] = !other[2][2];
    channel.setLabFont(other, true);
    const auto& drawn = part<DotGridView>(channel, "Samples").matrices();
    QStringList named;
    for (const DotGridView::Matrix& glyph : drawn)
        if (glyph.caption.contains(u':'))
            named += glyph.caption.section(u':', 0, 0);
    EXPECT_EQ(named, QStringList({QStringLiteral("программы"), QStringLiteral("лаборатории")}));
    EXPECT_EQ(drawn.size(), 6u) << "one transmission of three glyphs for each font";
}

TEST_F(Channel, CtrlLEAndKOpenTheirWindowsFromEveryWindow)
{
    CodeLabWindow& lab = openLab();
    Form1.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form1));
    pressKey(Qt::Key_E, Qt::ControlModifier);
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

TEST_F(Channel, EscapeAndCtrlWCloseIt)
{
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        Form1.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Form1));
        ChannelWindow& channel = openChannel();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&channel));
        QTest::keySequence(&channel, keys);
        EXPECT_FALSE(channel.isVisible()) << keys.toString().toStdString() << " left the noise window open";
    }
}

TEST(TransmissionGlyphs, ADrawnTransmissionShowsTheOutcomeTheTallyCountedIt)
{
    // 1 and 2 share one word; 0 is that word with its first dot flipped. Sent 0, the flip of
    // that dot brings the shared word: unnoticed, though no single digit is decoded.
    Font font = Glyphs;
    font[2] = font[1];
    font[0] = font[1];
    font[0][0] ^= 1;
    const CodeBook code = codeBookOf(font);
    const CodeWord shared = code.words[1];
    int decoded = 0;
    const Outcome outcome = transmissionOutcome(code, 0, shared, &decoded);
    ASSERT_EQ(outcome, Outcome::Undetected);
    const auto glyphs = transmissionGlyphs(code, {0, shared, decoded, outcome});
    ASSERT_EQ(glyphs.size(), 3u);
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
    const QBarSet& set = *static_cast<QAbstractBarSeries*>(barChart.series().front())->barSets().front();
    for (int i = 0; i < OutcomeCount; ++i) {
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
    for (QAbstractSeries* series : chart.series())
        if (auto* scatter = qobject_cast<QScatterSeries*>(series); scatter && !scatter->points().isEmpty())
            points.push_back(scatter);
    ASSERT_EQ(points.size(), std::size_t(OutcomeCount));
    for (int o = 0; o < OutcomeCount; ++o) {
        std::vector<double> expected;
        for (const CurvePoint& point : font.curve)
            if (const double share = shareInterval(point.tally.counts[o], point.tally.total()).share; share >= 1e-9)
                expected.push_back(std::log10(share));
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
        MessageBoxAnswerer answerer;
        EXPECT_FALSE(channel.openFontFile(dir.filePath(QStringLiteral("нет.txt"))));
        ASSERT_EQ(answerer.seen.size(), 1u);
        EXPECT_TRUE(answerer.seen[0].text.startsWith(QStringLiteral("Не удалось открыть")));
    }
    EXPECT_FALSE(part<QCheckBox>(channel, "FileFont").isEnabled());
    EXPECT_TRUE(channel.openFontFile(good));
    EXPECT_TRUE(part<QCheckBox>(channel, "FileFont").isChecked());
    EXPECT_TRUE(part<QCheckBox>(channel, "FileFont").text().contains(QStringLiteral("мой.txt")));
    EXPECT_EQ(channel.results().back().name, "мой.txt");
}

TEST(ChannelTexts, SharesKeepTheirSmallDigits)
{
    const struct {
        double share;
        const char* shown;
    } cases[] = {{0, "0,00 %"}, {1, "100,00 %"}, {0.7034, "70,34 %"}, {0.001, "0,10 %"}, {0.00002, "0,00200 %"},
                 {0.0001146, "0,01146 %"}};
    for (const auto& c : cases)
        EXPECT_EQ(percent(c.share), QString::fromUtf8(c.shown)) << "share " << c.share;
}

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
    const std::string text = file.readAll().toStdString();
    std::size_t at = 0;
    int line = 1;
    while (at < text.size()) {
        const auto fields = nextCsvRecord(text, at, line);
        ASSERT_TRUE(fields);
        // Шрифт,Строка,p,Зерно,Исход,Число,Слов,Доля,Нижняя,Верхняя,По формуле
        if (fields->size() != 11 || (*fields)[1] != "точка графика")
            continue;
        const double p = std::stod((*fields)[2]);
        int outcome = 0;
        while (outcome < OutcomeCount && outcomeName(Outcome(outcome)) != (*fields)[4])
            ++outcome;
        ASSERT_LT(outcome, OutcomeCount) << (*fields)[4];
        const double rate = std::stod((*fields)[10]);
        EXPECT_NEAR(rate, exactRates(*font.census, p)[std::size_t(outcome)], 1e-12 + 1e-6 * rate)
            << "p = " << p << ", " << (*fields)[4];
        ++checked;
    }
    EXPECT_EQ(checked, OutcomeCount * int(std::size(CurveProbabilities)));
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
    ASSERT_TRUE(channel.saveChart(svg));
    ASSERT_TRUE(channel.saveFigures(csv));
    const QImage image(png);
    EXPECT_GE(image.width(), 1600) << "a chart fit to print, whatever the window's size";
    EXPECT_NEAR(double(image.width()) / image.height(),
                double(part<QChartView>(channel, "RateChart").width()) / part<QChartView>(channel, "RateChart").height(), 0.02)
        << "drawn whole, not cut or stretched";
    QFile svgFile(svg);
    ASSERT_TRUE(svgFile.open(QIODevice::ReadOnly));
    EXPECT_TRUE(svgFile.readAll().contains("<svg"));
    QFile csvFile(csv);
    ASSERT_TRUE(csvFile.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = csvFile.readAll().split('\n');
    EXPECT_TRUE(lines.front().startsWith("\xEF\xBB\xBF" "Шрифт,Строка,p,")) << lines.front().toStdString();
    EXPECT_TRUE(lines.at(1).contains(",выбранное p,")) << lines.at(1).toStdString();
    EXPECT_TRUE(lines.at(1 + OutcomeCount).contains(",точка графика,")) << lines.at(1 + OutcomeCount).toStdString();
    EXPECT_EQ(lines.size(), 1 + OutcomeCount * (1 + qsizetype(std::size(CurveProbabilities))) + 1) << "rows and the last newline";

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
    font.tally.counts = {600, 250, 100, 40, 10};
    font.exact = OutcomeRates{0.61, 0.24, 0.09, 0.05, 0.01};
    const QString summary = experimentSummary({font}, ChannelRun{}, false);
    for (int o = 0; o < OutcomeCount; ++o) {
        const QString item = outcomeTitle(Outcome(o)).toLower() + QStringLiteral(" — ") +
                             percent(double(font.tally.counts[std::size_t(o)]) / 1000) + QStringLiteral(" (по формуле ") +
                             percent((*font.exact)[std::size_t(o)]) + QStringLiteral(")");
        EXPECT_TRUE(summary.contains(item)) << "no «" << item.toStdString() << "» in: " << summary.toStdString();
    }
}

} // namespace
} // namespace tochkomer
