// SPDX-License-Identifier: GPL-3.0-or-later
// The cards as a teacher sees them printed, read back from the PDF by poppler: every word on its
// page and clear of the others, each task's grids showing its words' dots, numbered as the key
// names dots, and its question and answer line whole in its own band.
#include "support/code_lab_fixture.h"
#include "support/page_probes.h"
#include "support/pdf_pages.h"
#include "support/printed_grids.h"

#include "cards/card_print_dialog.h"
#include "cards/card_sheets.h"
#include "engine/tasks/exercise.h"
#include "engine/tasks/exercise_texts.h"
#include "engine/tasks/task_words.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPdfWriter>

#include <array>
#include <vector>

namespace tochkomer {
namespace {

using testing::Grid;
using testing::PageImage;
using testing::PdfPage;
using testing::PdfWord;

constexpr double PointsPerMm = 72.0 / 25.4;
constexpr int Dpi = 300;

struct Paper {
    const char* name;
    QPageSize::PageSizeId size;
    QMarginsF margins; // millimetres
};

// The cards' own A4, and a printer's smaller paper, which the print dialog may choose.
const Paper A4{"A4", QPageSize::A4, QMarginsF(15, 12, 15, 12)};
const Paper A5{"A5", QPageSize::A5, QMarginsF(10, 10, 10, 10)};

QByteArray cardsOn(const Paper& paper, int first, int count, CardOptions options = {})
{
    if (paper.size == QPageSize::A4)
        return cardsPdf(first, count, options);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(300);
        writer.setPageLayout(QPageLayout(QPageSize(paper.size), QPageLayout::Portrait, paper.margins, QPageLayout::Millimeter));
        EXPECT_TRUE(drawCards(writer, first, count, options));
    }
    return buffer.data();
}

// The printable area of a page, in points.
QRectF printable(const Paper& paper)
{
    const QSizeF page = QPageSize(paper.size).size(QPageSize::Point);
    return QRectF(QPointF(0, 0), page)
        .marginsRemoved(QMarginsF(paper.margins.left() * PointsPerMm, paper.margins.top() * PointsPerMm,
                                  paper.margins.right() * PointsPerMm, paper.margins.bottom() * PointsPerMm));
}

// A text's words as pdftotext splits them: at spaces, no-break ones too, word joiners left out.
QStringList wordsOf(QString text)
{
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    return text.replace(QChar(0xA0), u' ').remove(QChar(0x2060)).split(spaces, Qt::SkipEmptyParts);
}

QString shown(const std::vector<const PdfWord*>& words)
{
    QStringList texts;
    for (const PdfWord* word : words)
        texts << word->text;
    return texts.join(u' ');
}

// What a task's grids should show, left to right: its words, and for "which dots differ" an empty
// grid to ring them on.
struct ShownWord {
    Glyph dots{};
    QString caption;
    Glyph framed{};
};

std::vector<ShownWord> expectedGrids(const Exercise& task)
{
    std::vector<ShownWord> shown;
    for (const TaskWord& word : taskWords(task))
        shown.push_back({word.dots, word.digit < 0 ? QStringLiteral("принято") : QString::number(word.digit),
                         task.kind == ExerciseKind::SmallCode ? word.changed : Glyph{}});
    if (task.kind == ExerciseKind::DifferingDots)
        shown.push_back({Glyph{}, QStringLiteral("Ответ"), {}});
    return shown;
}

QString glyphPicture(const Glyph& dots)
{
    QString picture;
    for (int k = 0; k < GlyphDots; ++k)
        picture += (dots[std::size_t(k)] ? u'#' : u'.') + QString(k % GlyphColumns == GlyphColumns - 1 ? QStringLiteral("/") : QString());
    return picture;
}

// How a task's answer line begins: what the student is asked to write or mark.
QString answerOpening(const Exercise& task)
{
    switch (task.kind) {
    case ExerciseKind::PairDistance: return QStringLiteral("Ответ: ___");
    case ExerciseKind::DifferingDots: return QStringLiteral("Обведите на сетке «Ответ» различающиеся точки.");
    case ExerciseKind::SmallCode: return QStringLiteral("d = ___");
    case ExerciseKind::DistancePower:
        return task.power == PowerQuestion::WhatItBuys ? QStringLiteral("Обнаруживает: ___") : QStringLiteral("d = ___");
    case ExerciseKind::Decoding: return QStringLiteral("Приёмник выдаст: цифру ___");
    case ExerciseKind::Design: return QStringLiteral("Обведите на последней сетке (цифра %1)").arg(task.designDigit);
    }
    return {};
}

class CardSheets : public testing::CodeLab {};

// Every word of the cards and of the key lies on the printable part of its page, and no word
// overprints another: on A4 as the dialog makes it, and on a printer's smaller paper.
TEST_F(CardSheets, EveryWordIsOnItsPageAndClearOfTheOthers)
{
    for (const Paper& paper : {A4, A5})
        for (const TaskSetting setting : {TaskSetting::Training, TaskSetting::Exam}) {
            SCOPED_TRACE(std::string(paper.name) + (setting == TaskSetting::Exam ? ", exam" : ", training"));
            const int count = 13; // three pages of the key, the last one not full
            const std::vector<PdfPage> pages = testing::pdfPages(cardsOn(paper, 1, count, {setting, true}));
            ASSERT_EQ(pages.size(), std::size_t(count + 3)) << "pdftotext read no such document (is poppler-utils installed?)";
            const QRectF area = printable(paper).adjusted(-0.5, -0.5, 0.5, 0.5);
            for (std::size_t p = 0; p < pages.size(); ++p) {
                const std::vector<PdfWord>& words = pages[p].words;
                ASSERT_FALSE(words.empty()) << "page " << p + 1 << " is blank";
                for (const PdfWord& word : words)
                    EXPECT_TRUE(area.contains(word.box))
                        << "page " << p + 1 << ": «" << word.text.toStdString() << "» runs off the printable area at (" << word.box.left()
                        << ", " << word.box.top() << ")–(" << word.box.right() << ", " << word.box.bottom() << ") pt";
                int overlaps = 0;
                for (std::size_t i = 0; i < words.size(); ++i)
                    for (std::size_t j = i + 1; j < words.size(); ++j) {
                        // Boxes of neighbouring lines may touch; shrunk a little, they must not meet.
                        const QRectF a = words[i].box.adjusted(0.6, 0.6, -0.6, -0.6), b = words[j].box.adjusted(0.6, 0.6, -0.6, -0.6);
                        if (a.intersects(b) && ++overlaps <= 3)
                            ADD_FAILURE() << "page " << p + 1 << ": «" << words[i].text.toStdString() << "» and «"
                                          << words[j].text.toStdString() << "» overprint each other";
                    }
                EXPECT_EQ(overlaps, 0) << "page " << p + 1;
            }
            // Each page of the key names the variants it answers.
            for (int keyPage = 0; keyPage < 3; ++keyPage) {
                QStringList texts;
                for (const PdfWord& word : pages[std::size_t(count + keyPage)].words)
                    texts << word.text;
                const QString heading = QStringLiteral("Ответы к карточкам: варианты %1–%2, задания версии %3")
                                            .arg(QString::fromStdString(variantLabel(1 + 6 * keyPage, setting)),
                                                 QString::fromStdString(variantLabel(std::min(count, 6 * keyPage + 6), setting)))
                                            .arg(TaskVersion);
                EXPECT_TRUE(texts.join(u' ').startsWith(heading)) << "key page " << keyPage + 1 << " opens «"
                                                                 << texts.join(u' ').left(80).toStdString() << "»";
            }
            // The heading opens the card at the printable area's top left, the name line ends at
            // its right edge, and the tasks fill the page down to the bottom margin.
            for (int card = 0; card < count; ++card) {
                const std::vector<PdfWord>& words = pages[std::size_t(card)].words;
                const PdfWord& heading = words.front();
                EXPECT_EQ(heading.text, QStringLiteral("Вариант")) << "card " << card + 1;
                EXPECT_NEAR(heading.box.left(), printable(paper).left(), 1.0) << "card " << card + 1;
                // On narrower paper than A4's the whole card is drawn smaller.
                const double scale = std::min(1.0, printable(paper).width() / (180 * PointsPerMm));
                EXPECT_NEAR(heading.box.center().y(), printable(paper).top() + 5 * PointsPerMm * scale, 1.0) << "card " << card + 1;
                const auto right = std::max_element(words.begin(), words.end(),
                                                    [](const PdfWord& a, const PdfWord& b) { return a.box.right() < b.box.right(); });
                EXPECT_NEAR(right->box.right(), printable(paper).right(), 1.0) << "card " << card + 1;
                const auto lowest = std::max_element(words.begin(), words.end(),
                                                     [](const PdfWord& a, const PdfWord& b) { return a.box.bottom() < b.box.bottom(); });
                EXPECT_GT(lowest->box.bottom(), printable(paper).bottom() - 6 * PointsPerMm)
                    << "card " << card + 1 << ": the tasks leave the foot of the page empty";
            }
        }
}

// Each task stands in its own band, from its number to the next task's: its question read whole
// and in order, then its grids, each showing its word's dots lit under the column and beside
// the row the key names them by, captioned with its digit; the changed dots of a small code are
// framed; the answer line is whole in the band and clear of the grids.
TEST_F(CardSheets, EveryTaskShowsItsWordsAndItsAnswerLineInItsOwnBand)
{
    struct Case {
        const Paper& paper;
        int first, count;
        TaskSetting setting;
    };
    for (const Case& c : {Case{A4, 1, 12, TaskSetting::Training}, Case{A4, 60, 4, TaskSetting::Exam}, Case{A5, 13, 4, TaskSetting::Training}}) {
        SCOPED_TRACE(std::string(c.paper.name) + ", from variant " + std::to_string(c.first));
        const QByteArray pdf = cardsOn(c.paper, c.first, c.count, {c.setting, false});
        const std::vector<PdfPage> pages = testing::pdfPages(pdf);
        const std::vector<QImage> images = testing::pdfPageImages(pdf, Dpi);
        ASSERT_EQ(pages.size(), std::size_t(c.count)) << "pdftotext read no such document (is poppler-utils installed?)";
        ASSERT_EQ(images.size(), std::size_t(c.count)) << "pdftoppm rendered no such document";
        for (int card = 0; card < c.count; ++card) {
            const int variant = c.first + card;
            SCOPED_TRACE("variant " + std::to_string(variant));
            const std::vector<PdfWord>& words = pages[std::size_t(card)].words;
            const PageImage image{images[std::size_t(card)], Dpi / 72.0};
            const std::vector<Exercise> tasks = cardExercises(generatorVariant(variant, c.setting));
            ASSERT_EQ(tasks.size(), std::size_t(LastLevel));

            // The heading, black, stands out above the tasks.
            EXPECT_LT(testing::darkestIn(image, words.front().box), 100) << "the heading is printed grey";
            // The bands: from a task's number at the left margin to the next one's.
            std::vector<double> tops;
            std::size_t from = 0;
            for (std::size_t t = 0; t < tasks.size(); ++t) {
                const QString number = QStringLiteral("%1.").arg(t + 1);
                const auto found = std::find_if(words.begin() + std::ptrdiff_t(from), words.end(), [&](const PdfWord& w) {
                    return w.text == number && w.box.left() < printable(c.paper).left() + 1.0 &&
                           (tops.empty() || w.box.top() > tops.back());
                });
                ASSERT_TRUE(found != words.end()) << "task " << t + 1 << " has no number at the left margin";
                tops.push_back(found->box.top());
                from = std::size_t(found - words.begin());
                EXPECT_GT(words.front().box.height(), 1.3 * found->box.height()) << "the heading no larger than task " << t + 1;
            }
            tops.push_back(printable(c.paper).bottom() + 1.0);

            for (std::size_t t = 0; t < tasks.size(); ++t) {
                const Exercise& task = tasks[t];
                SCOPED_TRACE("task " + std::to_string(t + 1));
                std::vector<const PdfWord*> band;
                for (const PdfWord& word : words)
                    if (word.box.top() >= tops[t] - 0.3 && word.box.top() < tops[t + 1] - 0.3)
                        band.push_back(&word);

                // The question first, word for word.
                const QStringList question = wordsOf(QStringLiteral("%1. %2").arg(t + 1).arg(QString::fromStdString(taskText(task))));
                ASSERT_GE(band.size(), std::size_t(question.size()));
                const QStringList read = wordsOf(shown({band.begin(), band.begin() + question.size()}));
                EXPECT_EQ(read, question) << "the question does not read whole";
                double questionBottom = 0;
                for (qsizetype i = 0; i < question.size(); ++i)
                    questionBottom = std::max(questionBottom, band[std::size_t(i)]->box.bottom());
                const std::vector<const PdfWord*> rest(band.begin() + question.size(), band.end());

                // The grids, each with its caption under it.
                const std::vector<ShownWord> expected = expectedGrids(task);
                const std::vector<Grid> grids = testing::gridsIn(rest);
                ASSERT_EQ(grids.size(), expected.size()) << "grids with both their numbers among «" << shown(rest).toStdString() << "»";
                std::vector<const PdfWord*> answer;
                std::vector<const PdfWord*> captions(grids.size(), nullptr);
                for (const PdfWord* word : rest) {
                    bool placed = false;
                    for (std::size_t g = 0; g < grids.size() && !placed; ++g) {
                        const Grid& grid = grids[g];
                        placed = std::find(grid.labels.begin(), grid.labels.end(), word) != grid.labels.end();
                        const double below = word->box.top() - grid.area.bottom();
                        if (!placed && below > -0.5 && below < grid.pitch() * 1.5 && word->box.center().x() > grid.area.left() &&
                            word->box.center().x() < grid.area.right() && !captions[g]) {
                            captions[g] = word;
                            placed = true;
                        }
                    }
                    if (!placed)
                        answer.push_back(word);
                }
                for (std::size_t g = 0; g < grids.size(); ++g) {
                    const Grid& grid = grids[g];
                    const ShownWord& want = expected[g];
                    SCOPED_TRACE("grid " + std::to_string(g + 1));
                    EXPECT_GT(grid.area.top(), questionBottom - 0.5) << "the grid's numbers overprint the question";
                    if (g > 0) {
                        EXPECT_GT(grid.area.left(), grids[g - 1].area.right()) << "the grid runs into the one before";
                    }
                    EXPECT_TRUE(captions[g] && captions[g]->text == want.caption)
                        << "the grid's caption is «" << (captions[g] ? captions[g]->text.toStdString() : std::string()) << "», not «"
                        << want.caption.toStdString() << "»";
                    if (captions[g]) {
                        EXPECT_NEAR(captions[g]->box.center().x(), (grid.columns.front() + grid.columns.back()) / 2, grid.pitch() / 4)
                            << "the caption is not under the middle of its grid";
                        EXPECT_LT(grid.labels.front()->box.height(), 0.8 * captions[g]->box.height())
                            << "the grid's numbers as large as its caption";
                    }
                    // The numbers stand beside the grid they name: the columns' just above its
                    // first row, the rows' just left of its first column.
                    const double aboveFirstRow = grid.rows.front() - grid.labels.front()->box.center().y();
                    EXPECT_GT(aboveFirstRow, 0.5 * grid.pitch()) << "the column numbers sit on the first row";
                    EXPECT_LT(aboveFirstRow, 1.2 * grid.pitch()) << "the column numbers stand away from their grid";
                    EXPECT_LT(grid.columns.front() - grid.labels[GlyphColumns]->box.right(), 0.8 * grid.pitch())
                        << "the row numbers stand away from their grid";
                    Glyph lit{};
                    QStringList misframed;
                    const double pitch = grid.pitch();
                    for (int k = 0; k < GlyphDots; ++k) {
                        const int row = k / GlyphColumns, column = k % GlyphColumns;
                        const QPointF centre(grid.columns[std::size_t(column)], grid.rows[std::size_t(row)]);
                        lit[std::size_t(k)] = testing::solidAt(image, centre);
                        if (!want.dots[std::size_t(k)]) {
                            EXPECT_TRUE(testing::ringAt(image, centre, 0.4 * grid.pitch()))
                                << "dot " << row + 1 << "." << column + 1 << " is unlit without its ring to mark";
                        }
                        // Halfway to each neighbour the paper is blank, but for the side of a
                        // frame, this dot's or the neighbour's: adjacent frames nearly meet. The
                        // smallest grids (a decoding's eleven on small paper) leave too thin a gap to tell.
                        if (pitch < 2 * PointsPerMm)
                            continue;
                        for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                            const QPointF halfway = centre + QPointF(step) * (pitch / 2);
                            const int r = row + step.y(), c = column + step.x();
                            const bool inside = r >= 0 && r < GlyphRows && c >= 0 && c < GlyphColumns;
                            const bool side = want.framed[std::size_t(k)] || (inside && want.framed[std::size_t(r * GlyphColumns + c)]);
                            if (testing::darkAt(image, halfway, step) != side)
                                misframed << QStringLiteral("%1.%2%3").arg(row + 1).arg(column + 1).arg(QChar(
                                    step.x() > 0 ? u'→' : step.x() < 0 ? u'←' : step.y() > 0 ? u'↓' : u'↑'));
                            if (!side) {
                                EXPECT_FALSE(testing::solidAt(image, halfway)) << "dot " << row + 1 << "." << column + 1 << " runs into its neighbour";
                            }
                        }
                    }
                    EXPECT_EQ(glyphPicture(lit), glyphPicture(want.dots)) << "the lit dots under the grid's numbers";
                    EXPECT_TRUE(misframed.isEmpty()) << "the frames, wanted round " << glyphPicture(want.framed).toStdString()
                                                     << ", are wrong beside " << misframed.join(u' ').toStdString();
                }

                // The answer line: all of it in the band, under the question, clear of the grids.
                const QStringList answered = wordsOf(shown(answer));
                const QStringList opening = wordsOf(answerOpening(task));
                // "___" stands for a blank of any length.
                bool opens = answered.size() >= opening.size();
                for (qsizetype i = 0; opens && i < opening.size(); ++i)
                    opens = opening[i] == QStringLiteral("___") ? answered[i].count(u'_') == answered[i].size() : answered[i] == opening[i];
                EXPECT_TRUE(opens) << "the band's words after the grids: «" << shown(answer).toStdString() << "», not opening with «"
                                   << opening.join(u' ').toStdString() << "»";
                // Questions and answer lines print black, and a rule parts the task from the next.
                for (const PdfWord* word : answer)
                    EXPECT_LT(testing::darkestIn(image, word->box), 100) << "«" << word->text.toStdString() << "» is printed grey";
                for (qsizetype i = 0; i < question.size(); ++i)
                    EXPECT_LT(testing::darkestIn(image, band[std::size_t(i)]->box), 100) << "«" << band[std::size_t(i)]->text.toStdString() << "» is printed grey";
                if (t + 1 < tasks.size()) {
                    double lowest = 0;
                    for (const PdfWord* word : band)
                        lowest = std::max(lowest, word->box.bottom());
                    EXPECT_TRUE(testing::ruledBetween(image, lowest - 0.5, tops[t + 1], printable(c.paper)))
                        << "no rule under the task, between " << lowest << " and " << tops[t + 1] << " pt";
                }
                for (const PdfWord* word : answer) {
                    EXPECT_GT(word->box.top(), questionBottom - 0.5) << "«" << word->text.toStdString() << "» overprints the question";
                    for (const Grid& grid : grids)
                        EXPECT_FALSE(grid.area.intersects(word->box)) << "«" << word->text.toStdString() << "» overprints a grid";
                }
            }
        }
    }
}

} // namespace
} // namespace tochkomer
