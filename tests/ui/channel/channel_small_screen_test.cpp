// SPDX-License-Identifier: GPL-3.0-or-later
// The noise window on a 1024x600 netbook screen (the offscreen platform's one screen, set by the
// test's environment), with three fonts side by side: no text cut, in the table, the panel, the
// charts or the sample captions, in the window's own look and in the projector's.
#include "support/code_lab_fixture.h"
#include "support/font_files.h"

#include "channel/channel_charts.h"
#include "channel/channel_window.h"

#include <QAbstractButton>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QGraphicsTextItem>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QScreen>
#include <QScrollArea>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextDocument>

namespace tochkomer {
namespace {

using testing::CodeLab;

// A font with every dot a class of its own: estimated, its smallest rates far below a milliard.
Font spreadFont()
{
    Font font{};
    for (int dot = 0; dot < GlyphDots; ++dot) {
        const unsigned column = unsigned(dot * 29 + 5) % 1022 + 1;
        for (int digit = 0; digit < DigitCount; ++digit)
            font[std::size_t(digit)][std::size_t(dot)] = std::uint8_t(column >> digit & 1);
    }
    return font;
}

// Each line of a header's or cell's text against the room its section gives it.
void expectTableWhole(const QTableView& table)
{
    const QFontMetrics metrics = table.fontMetrics();
    const QAbstractItemModel& model = *table.model();
    const int padding = 2 * table.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &table) + 2;
    int widths = table.verticalHeader()->width();
    for (int column = 0; column < model.columnCount(); ++column) {
        widths += table.columnWidth(column);
        const QString header = model.headerData(column, Qt::Horizontal).toString();
        const int lines = int(header.count(u'\n')) + 1;
        for (const QString& line : header.split(u'\n'))
            EXPECT_LE(metrics.horizontalAdvance(line) + padding, table.columnWidth(column)) << "header cut: " << line.toStdString();
        EXPECT_GE(table.horizontalHeader()->height(), lines * metrics.height()) << "header lines cut: " << header.toStdString();
        for (int row = 0; row < model.rowCount(); ++row) {
            const QString cell = model.index(row, column).data().toString();
            EXPECT_FALSE(cell.contains(u'\n')) << "a number wraps: " << cell.toStdString();
            EXPECT_LE(metrics.horizontalAdvance(cell) + padding, table.columnWidth(column)) << "cell cut: " << cell.toStdString();
        }
    }
    EXPECT_LE(widths, table.width()) << "columns beyond the table's right edge";
    int heights = table.horizontalHeader()->height();
    for (int row = 0; row < model.rowCount(); ++row) {
        const QString name = model.headerData(row, Qt::Vertical).toString();
        EXPECT_LE(metrics.horizontalAdvance(name) + padding, table.verticalHeader()->width()) << "row name cut: " << name.toStdString();
        EXPECT_GE(table.rowHeight(row), metrics.height()) << name.toStdString();
        heights += table.rowHeight(row);
    }
    EXPECT_LE(heights, table.height()) << "rows below the table's bottom edge";
}

// The charts' old axes go with the next turn of the event loop: gone before the texts are read.
void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A chart drawn anew lays its legend out in a layout request of its own, posted by the first.
    for (int pass = 0; pass < 3; ++pass)
        QApplication::processEvents();
}

// Every text the chart draws: none shortened, none over another, all within the chart; and
// each of `shown` among them.
void expectChartWhole(const QChartView& view, int leastPixels, const QStringList& shown = {})
{
    const QRectF inside = view.chart()->rect();
    std::vector<std::pair<QString, QRectF>> texts;
    for (QGraphicsItem* item : view.scene()->items()) {
        const auto* text = dynamic_cast<const QGraphicsTextItem*>(item);
        if (!text || !text->isVisible() || text->toPlainText().isEmpty())
            continue;
        const QString plain = text->toPlainText();
        EXPECT_FALSE(plain.contains(QStringLiteral("...")) || plain.contains(u'…'))
            << view.objectName().toStdString() << ": shortened to " << plain.toStdString();
        const QRectF box = text->mapRectToScene(text->boundingRect());
        EXPECT_TRUE(inside.adjusted(-1, -1, 1, 1).contains(box)) << view.objectName().toStdString() << ": " << plain.toStdString() << " outside the chart";
        EXPECT_GE(text->font().pixelSize() > 0 ? text->font().pixelSize() : QFontInfo(text->font()).pixelSize(), leastPixels)
            << view.objectName().toStdString() << ": " << plain.toStdString();
        texts.emplace_back(plain, box);
    }
    EXPECT_GT(texts.size(), 5u) << view.objectName().toStdString() << " drew no labels";
    for (const QString& label : shown)
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const auto& text) { return text.first == label; }))
            << view.objectName().toStdString() << " does not show «" << label.toStdString() << "»";
    for (std::size_t a = 0; a < texts.size(); ++a)
        for (std::size_t b = a + 1; b < texts.size(); ++b) {
            // Text items carry a margin of their own: only their cores must stay apart.
            const QRectF one = texts[a].second.adjusted(3, 3, -3, -3), other = texts[b].second.adjusted(3, 3, -3, -3);
            EXPECT_FALSE(one.intersects(other)) << view.objectName().toStdString() << ": «" << texts[a].first.toStdString()
                                                << "» over «" << texts[b].first.toStdString() << "»";
        }
}

// Each caption as it is drawn, centred under its glyph: within the view, and clear of the others.
void expectCaptionsWhole(const DotGridView& samples)
{
    const QFontMetrics metrics = samples.fontMetrics();
    std::vector<std::pair<QString, QRect>> drawn;
    for (std::size_t m = 0; m < samples.matrices().size(); ++m) {
        const QString caption = samples.matrices()[m].caption;
        const QRect room = samples.captionRect(int(m));
        const int width = metrics.horizontalAdvance(caption);
        drawn.emplace_back(caption, QRect(room.center().x() - width / 2, room.top(), width, room.height()));
        EXPECT_TRUE(samples.rect().contains(drawn.back().second)) << "caption outside its view: " << caption.toStdString();
    }
    EXPECT_FALSE(drawn.empty());
    for (std::size_t a = 0; a < drawn.size(); ++a)
        for (std::size_t b = a + 1; b < drawn.size(); ++b)
            EXPECT_FALSE(drawn[a].second.intersects(drawn[b].second))
                << "captions overlap: «" << drawn[a].first.toStdString() << "» and «" << drawn[b].first.toStdString() << "»";
}

void expectControlsWhole(const QWidget& window)
{
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (button->isVisibleTo(&window) && !button->text().isEmpty()) {
            EXPECT_LE(button->sizeHint().width(), button->width()) << "button cut: " << button->text().toStdString();
        }
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (label->isVisibleTo(&window) && !label->wordWrap() && !label->text().isEmpty()) {
            EXPECT_LE(label->sizeHint().width(), label->width()) << "label cut: " << label->text().toStdString();
        }
}

// The rates take the plot's height: 100 % and one in a milliard lie within half a decade of its
// top and bottom edges, with no empty decades drawn beyond them.
void expectRatesFillThePlot(const QChartView& view)
{
    QChart& chart = *view.chart();
    ASSERT_FALSE(chart.series().isEmpty());
    const auto height = [&](double power) { return chart.mapToPosition(QPointF(0, power), chart.series().front()).y(); };
    const QRectF plot = chart.plotArea();
    const double decade = height(-1) - height(0);
    ASSERT_GT(decade, 0) << "the rates do not rise up the plot";
    EXPECT_LT(height(0) - plot.top(), decade / 2) << "empty room above 100 %";
    EXPECT_LT(plot.bottom() - height(-9), decade / 2) << "empty room below one in a milliard";
}

// No line drawn thinner than a pixel, which would show faint, as if half rubbed out.
void expectLinesSolid(const QChartView& view)
{
    for (QAbstractSeries* series : view.chart()->series())
        if (const auto* line = qobject_cast<const QLineSeries*>(series))
            EXPECT_GE(line->pen().widthF(), 1) << view.objectName().toStdString() << ": «" << line->name().toStdString() << "» "
                                               << line->count() << " points, " << line->pen().widthF() << " px wide";
}

// The summary in its view: as wide as the view, its lines wrapped to that width and none cut.
void expectSummaryWhole(QWidget& window)
{
    const auto* view = window.findChild<QScrollArea*>(QStringLiteral("ChannelSummaryView"));
    ASSERT_NE(view, nullptr);
    const auto* summary = qobject_cast<const QLabel*>(view->widget());
    ASSERT_NE(summary, nullptr) << "the summary is not in its view";
    EXPECT_EQ(summary->width(), view->viewport()->width()) << "the summary does not take its view's width";
    EXPECT_GE(summary->height(), summary->heightForWidth(summary->width())) << "the summary's last lines cut";
}

// The noise window opened with Ctrl+K, showing the program's font, the lab's with a dot changed
// and a font from a file that has to be estimated: the legend at its widest.
class ThreeFonts : public CodeLab {
protected:
    ChannelWindow* openWithThreeFonts()
    {
        pressKey(Qt::Key_K, Qt::ControlModifier);
        auto* channel = testing::findWindow<ChannelWindow>();
        EXPECT_NE(channel, nullptr) << "Ctrl+K opened no noise window";
        if (!channel)
            return nullptr;
        Font lab = Glyphs;
        lab[8][17] = !lab[8][17];
        channel->setLabFont(lab, true);
        const bool opened = channel->openFontFile(testing::writeFontTo(dir_, QStringLiteral("мой_шрифт.txt"), spreadFont()));
        EXPECT_TRUE(opened) << "the file's font did not open";
        return opened ? channel : nullptr;
    }

private:
    QTemporaryDir dir_;
};

TEST_F(ThreeFonts, OnANetbookTheNoiseWindowShowsThreeFontsWholeInBothLooks)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_EQ(screen.size(), QSize(1024, 600)) << "the test's screen is not set up";
    ChannelWindow* opened = openWithThreeFonts();
    ASSERT_NE(opened, nullptr);
    ChannelWindow& channel = *opened;
    // The room a 1024x600 screen leaves under a title bar, and no less than the window needs.
    const QSize smallest = channel.minimumSize().expandedTo(channel.minimumSizeHint());
    EXPECT_LE(smallest.width(), 1024);
    EXPECT_LE(smallest.height(), 570);
    EXPECT_TRUE(QRect(0, 0, 1366, 738).contains(QRect(QPoint(), channel.sizeHint()))) << "taller or wider than 1366x768";
    part<QSpinBox>(channel, "Words").setValue(20'000);
    QSignalSpy finished(&channel, &ChannelWindow::finished);
    QTest::mouseClick(&part<QPushButton>(channel, "Run"), Qt::LeftButton);
    ASSERT_TRUE(finished.wait(60'000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return channel.results().size() == 3 && channel.results()[2].estimated; }, 20'000))
        << "the file's font was never estimated";
    // The count of the file's font is held, so that no figure arriving draws the charts anew while
    // they are looked at; it may have ended already, and then the legend names no estimate.
    auto& stop = part<QPushButton>(channel, "Stop");
    if (stop.isEnabled())
        QTest::mouseClick(&stop, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !stop.isEnabled(); }, 60'000)) << "the count was never stopped";
    const QString fileFontCurve = fontCurveName(channel.results()[2]);
    auto& tabs = part<QTabWidget>(channel, "ChannelTabs");
    auto& projector = part<QCheckBox>(channel, "ProjectorLook");
    for (const bool large : {false, true}) {
        SCOPED_TRACE(large ? "for a projector, on 1366x768" : "for a screen, on 1024x600");
        projector.setChecked(large);
        // A projector's screen is larger than a netbook's: 1024x768 at least, often 1366x768.
        channel.resize(large ? QSize(1366, 738) : QSize(1024, 570));
        for (int tab = 0; tab < tabs.count(); ++tab) {
            tabs.setCurrentIndex(tab);
            settle();
            expectControlsWhole(channel);
        }
        tabs.setCurrentIndex(0);
        settle();
        expectTableWhole(part<QTableView>(channel, "Tallies"));
        expectCaptionsWhole(part<DotGridView>(channel, "Samples"));
        EXPECT_TRUE(part<DotGridView>(channel, "Samples").isVisibleTo(&channel)) << "the words sent are not drawn in the window";
        expectSummaryWhole(channel);
        QStringList outcomes;
        for (int o = 0; o < OutcomeCount; ++o)
            outcomes << outcomeShortName(Outcome(o));
        // On a screen, the charts' letters no smaller than the window's own.
        const int leastPixels = large ? 16 : QFontInfo(channel.font()).pixelSize();
        expectChartWhole(part<QChartView>(channel, "TallyBars"), leastPixels,
                         outcomes + QStringList{QStringLiteral("0 %"), QStringLiteral("50 %"), QStringLiteral("100 %")});
        tabs.setCurrentIndex(1);
        for (const bool logarithmic : {false, true}) {
            part<QCheckBox>(channel, "LogarithmicP").setChecked(logarithmic);
            settle();
            QStringList labels = outcomes;
            for (QAbstractAxis* axis : part<QChartView>(channel, "RateChart").chart()->axes())
                if (auto* categories = qobject_cast<QCategoryAxis*>(axis))
                    labels += categories->categoriesLabels();
            labels << QStringLiteral("шрифт программы") << QStringLiteral("шрифт лаборатории") << fileFontCurve;
            expectChartWhole(part<QChartView>(channel, "RateChart"), leastPixels, labels);
            expectRatesFillThePlot(part<QChartView>(channel, "RateChart"));
            expectLinesSolid(part<QChartView>(channel, "RateChart"));
        }
    }
    projector.setChecked(false);
}

// The p axis's labels, left to right, each with the box of its text alone (without the margin
// a text item keeps around it): those just under the plot, not the axis title below them.
std::vector<std::pair<QString, QRectF>> pLabels(const QChartView& view)
{
    const QRectF plot = view.chart()->plotArea();
    std::vector<std::pair<QString, QRectF>> labels;
    for (QGraphicsItem* item : view.scene()->items()) {
        const auto* text = dynamic_cast<const QGraphicsTextItem*>(item);
        if (!text || !text->isVisible() || text->toPlainText().isEmpty())
            continue;
        const qreal margin = text->document()->documentMargin();
        const QRectF box = text->mapRectToScene(text->boundingRect()).adjusted(margin, margin, -margin, -margin);
        if (box.top() > plot.bottom() && box.top() < plot.bottom() + box.height() / 2 && box.right() > plot.left() - box.width() &&
            box.left() < plot.right() + box.width())
            labels.emplace_back(text->toPlainText(), box);
    }
    std::sort(labels.begin(), labels.end(), [](const auto& a, const auto& b) { return a.second.left() < b.second.left(); });
    return labels;
}

// Small p drawn large: the axis names a few of its values, each whole, under its own place on
// the axis, and with at least a letter's room between one and the next, on a netbook in the
// smallest window and in the usual one, and on a projector's screen in the large look.
TEST_F(ThreeFonts, TheLogarithmicPAxisLabelsStandWholeAndApartUnderTheirValues)
{
    ChannelWindow* opened = openWithThreeFonts();
    ASSERT_NE(opened, nullptr);
    ChannelWindow& channel = *opened;
    part<QTabWidget>(channel, "ChannelTabs").setCurrentIndex(1);
    part<QCheckBox>(channel, "LogarithmicP").setChecked(true);
    auto& view = part<QChartView>(channel, "RateChart");
    const struct {
        bool large;
        QSize size;
        const char* what;
    } looks[] = {{false, QSize(1, 1), "the smallest window"},
                 {false, QSize(1024, 570), "a netbook's screen"},
                 {true, QSize(1024, 738), "a projector's 1024x768"},
                 {true, QSize(1366, 738), "a projector's 1366x768"}};
    for (const auto& look : looks) {
        SCOPED_TRACE(look.what);
        part<QCheckBox>(channel, "ProjectorLook").setChecked(look.large);
        channel.resize(look.size);
        settle();
        QChart& chart = *view.chart();
        QCategoryAxis* axis = nullptr;
        for (QAbstractAxis* horizontal : chart.axes(Qt::Horizontal))
            axis = qobject_cast<QCategoryAxis*>(horizontal);
        ASSERT_NE(axis, nullptr) << "the logarithmic p axis is not labelled by its values";
        const QStringList names = axis->categoriesLabels();
        const auto labels = pLabels(view);
        ASSERT_EQ(labels.size(), std::size_t(names.size())) << "a value of the axis drawn without its label, or a label that is not the axis's";
        ASSERT_FALSE(chart.series().isEmpty());
        const qreal em = QFontInfo(axis->labelsFont()).pixelSize();
        for (std::size_t i = 0; i < labels.size(); ++i) {
            const auto& [shown, box] = labels[i];
            EXPECT_EQ(shown, names[qsizetype(i)]) << "a label cut or out of order";
            const qreal place = chart.mapToPosition(QPointF(axis->endValue(names[qsizetype(i)]), 0), chart.series().front()).x();
            EXPECT_NEAR(box.center().x(), place, 2) << "«" << shown.toStdString() << "» stands off its value on the axis";
            if (i > 0) {
                EXPECT_GE(box.left() - labels[i - 1].second.right(), em)
                    << "«" << labels[i - 1].first.toStdString() << "» and «" << shown.toStdString() << "» crowd each other";
            }
        }
    }
}

} // namespace
} // namespace tochkomer
