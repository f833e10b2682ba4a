// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/card_sheets.h"

#include "engine/tasks/exercise.h"
#include "engine/tasks/exercise_texts.h"
#include "engine/tasks/task_words.h"

#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

namespace tochkomer {

namespace {

// A glyph's width and height, and the gap after it, in dot pitches.
constexpr double GlyphWidth = GlyphColumns - 1 + 0.8;
// With 5 columns and 7 rows a glyph is 4.8 by 6.8 pitches: the last dot adds only its own diameter
// of 0.8, not a whole pitch.
constexpr double GlyphHeight = GlyphRows - 1 + 0.8;
constexpr double GlyphGap = 1.6;
constexpr double CaptionHeight = 1.8;
// The band above a glyph for its column numbers, in dot pitches.
constexpr double LabelHeight = 1.0;
// drawKeys sizes its blocks by this, and cardPages and drawCards count key pages by it, so the
// three stay in step.
constexpr int KeysPerPage = 6;
// The width a card is laid out on, in millimetres: A4's less its margins. Narrower paper gets the
// same card made smaller, as a printer fits a page, since its fonts and dots cannot shrink apart.
constexpr double CardWidth = 180;

// The area is in the painter's scaled coordinates, in which a page is at least about CardWidth
// wide. Lengths are given as a number of millimetres times mm and shrink with the painter on
// narrow paper.
struct Page {
    QPainter& painter;
    QRectF area;
    double mm;  // device pixels in a millimetre
};

QString text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

// Sizes are in points, so the device's resolution sets the pixels and the painter's scale then
// shrinks letters along with dots.
QFont fontOf(double points, bool bold = false)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

struct Drawn {
    Glyph dots{};
    QString caption;
    Glyph changed{}; // dots changed from the program's font, framed by a square
};

// A row of glyphs from `topLeft`, with captions under them, as large as fits `size` up to a
// pitch of `largest` millimetres. Lit dots are solid black, dark ones a thin ring, so that the
// card reads in black and white and a pencil mark shows on any dot. Columns are numbered 1–5
// above each glyph and rows 1–7 to its left, as the key names dots: "3.2" is row 3, column 2.
void drawGlyphRow(const Page& page, QPointF topLeft, QSizeF size, const std::vector<Drawn>& glyphs, double largest)
{
    if (glyphs.empty())
        return;
    const double count = double(glyphs.size());
    // A glyph with its gap takes 6.4 pitches across, and 9.6 down with its numbers and caption.
    // Ten glyphs in 176 mm get min(3.6, 176 / 64) = 2.75 mm, if the height allows it.
    const double pitch = std::min({largest * page.mm, size.width() / (count * (GlyphWidth + GlyphGap)),
                                   size.height() / (LabelHeight + GlyphHeight + CaptionHeight)});
    const double dot = 0.8 * pitch;
    QPainter& painter = page.painter;
    // Fonts follow the pitch down to a floor that keeps them legible: at 3.6 mm a caption is 10.8
    // points, at 2 mm it would be 6 and stays at 7.
    const QFont captionFont = fontOf(std::max(7.0, pitch / page.mm * 3.0));
    const QFont labelFont = fontOf(std::max(5.0, pitch / page.mm * 1.6));
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        // The shift of 0.6 pitch makes room for the row numbers, which stand left of the dots. It
        // is taken out of the gap after the last glyph, so the row still fits its width.
        const QPointF origin = topLeft + QPointF((double(i) * (GlyphWidth + GlyphGap) + 0.6) * pitch, LabelHeight * pitch);
        painter.setFont(labelFont);
        painter.setPen(Qt::darkGray);
        for (int column = 0; column < GlyphColumns; ++column)
            painter.drawText(QRectF(origin + QPointF(column * pitch, -LabelHeight * pitch), QSizeF(dot, LabelHeight * pitch)),
                             Qt::AlignCenter, QString::number(column + 1));
        for (int row = 0; row < GlyphRows; ++row)
            painter.drawText(QRectF(origin + QPointF(-0.7 * pitch, row * pitch), QSizeF(0.6 * pitch, dot)),
                             Qt::AlignRight | Qt::AlignVCenter, QString::number(row + 1));
        painter.setFont(captionFont);
        // Dots are stored row by row: dot 11 has 11 / 5 = 2 and 11 % 5 = 1, which the labels call
        // row 3, column 2.
        for (int k = 0; k < GlyphDots; ++k) {
            const QRectF disc(origin + QPointF((k % GlyphColumns) * pitch, (k / GlyphColumns) * pitch), QSizeF(dot, dot));
            if (glyphs[i].changed[k]) {
                painter.setPen(QPen(Qt::black, 0.3 * page.mm));
                painter.setBrush(Qt::NoBrush);
                // The square is 0.8 + 2 × 0.08 = 0.96 pitch wide, so the frames of two
                // neighbouring changed dots stay apart.
                painter.drawRect(disc.adjusted(-0.08 * pitch, -0.08 * pitch, 0.08 * pitch, 0.08 * pitch));
            }
            if (glyphs[i].dots[k]) {
                painter.setPen(Qt::NoPen);
                painter.setBrush(Qt::black);
            } else {
                painter.setPen(QPen(Qt::gray, 0.15 * page.mm));
                painter.setBrush(Qt::NoBrush);
            }
            painter.drawEllipse(disc);
        }
        painter.setPen(Qt::black);
        // Reaches one pitch past the glyph on both sides, so the caption is centred under the dots
        // and may be a little wider than they are.
        const QRectF caption(origin + QPointF(-pitch, GlyphHeight * pitch), QSizeF((GlyphWidth + 2) * pitch, CaptionHeight * pitch));
        painter.drawText(caption, Qt::AlignCenter, glyphs[i].caption);
    }
}

// An empty result matters to drawCard: such a task gets a band measured from its text instead of a
// share of the page.
std::vector<Drawn> glyphsOf(const Exercise& task)
{
    std::vector<Drawn> glyphs;
    // Only a small code's changed dots are framed: they are what its question is about.
    for (const TaskWord& word : taskWords(task))
        glyphs.push_back({word.dots, word.digit < 0 ? QStringLiteral("принято") : QString::number(word.digit),
                          task.kind == ExerciseKind::SmallCode ? word.changed : Glyph{}});
    // The blank grid is where the student circles the dots; answerLine refers to it by this
    // caption, so the two must agree.
    if (task.kind == ExerciseKind::DifferingDots)
        glyphs.push_back({Glyph{}, QStringLiteral("Ответ"), {}});
    return glyphs;
}

QString answerLine(const Exercise& task)
{
    switch (task.kind) {
    case ExerciseKind::PairDistance: return QStringLiteral("Ответ: ______");
    case ExerciseKind::DifferingDots: return QStringLiteral("Обведите на сетке «Ответ» различающиеся точки.");
    case ExerciseKind::SmallCode:
        return QStringLiteral("d = ______   пары: ______________________   (изменённые точки обведены квадратом)");
    case ExerciseKind::DistancePower:
        return task.power == PowerQuestion::WhatItBuys ? QStringLiteral("Обнаруживает: ______   Исправляет: ______")
                                                       : QStringLiteral("d = ______");
    case ExerciseKind::Decoding:
        // Tasks of version 1 offer one choice of three outcomes, later ones ask about the output
        // and the noticing separately, so the line must follow the version printed and not the
        // newest.
        if (task.version == 1)
            return QStringLiteral("Ответ: цифра ____, или «не может выбрать», или «не заметит ошибку» (подчеркните).");
        return QStringLiteral("Приёмник выдаст: цифру ____ или «не может выбрать».   Ошибку: заметит / не заметит "
                              "(подчеркните).");
    case ExerciseKind::Design:
        return QStringLiteral("Обведите на последней сетке (цифра %1) точки, которые нужно изменить.").arg(task.designDigit);
    }
    return {};
}

// Works in two passes: the first gives each task a band of the page's height, the second draws
// question, glyphs and answer line inside it. Heights must be known beforehand because the tasks
// with glyphs share what the others leave.
void drawCard(const Page& page, int variant, TaskSetting setting, int version)
{
    QPainter& painter = page.painter;
    const QRectF area = page.area;
    painter.setPen(Qt::black);
    painter.setFont(fontOf(16, true));
    const QRectF heading(area.topLeft(), QSizeF(area.width(), 10 * page.mm));
    // The number as the student types it, and the setting beside it, smaller; under them the
    // version of the tasks, so that a card goes with its key and with results of the same tasks.
    QRectF number;
    // The call also reports the rectangle the text took, which is where the smaller setting name
    // begins.
    painter.drawText(heading, Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Вариант %1").arg(text(variantLabel(variant, setting))), &number);
    painter.setFont(fontOf(11));
    painter.drawText(heading.adjusted(number.width(), 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral(" · %1").arg(text(settingName(setting)).toLower()));
    painter.drawText(heading, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Фамилия, имя: ______________________"));
    painter.setFont(fontOf(7));
    painter.drawText(QRectF(heading.left(), heading.bottom(), heading.width(), 3 * page.mm), Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("задания версии %1").arg(version));

    // drawKeys asks for the exercises with the same variant, setting and version. Any difference
    // between the two calls would give a key that does not match the card.
    const std::vector<Exercise> tasks = cardExercises(generatorVariant(variant, setting), version);
    const auto questionOf = [&](std::size_t i) { return QStringLiteral("%1. %2").arg(i + 1).arg(text(taskText(tasks[i]))); };
    painter.setFont(fontOf(10));
    // A task without glyphs takes the height its question and its answer line need, measured,
    // so that however the question wraps the answer line stays whole; the others share the rest.
    const QRectF pageWide(0, 0, area.width(), area.height());
    // The question, 1.5 mm, the answer line and 3 mm more. Of the 3 mm, 2 go to the space between
    // bands, which leaves the answer 1 mm to spare.
    const auto linesHeight = [&](std::size_t i) {
        return painter.boundingRect(pageWide, Qt::TextWordWrap, questionOf(i)).height() + 1.5 * page.mm +
               painter.boundingRect(pageWide, Qt::TextWordWrap, answerLine(tasks[i])).height() + 3 * page.mm;
    };
    std::vector<double> bands(tasks.size(), 0.0);
    double slotTop = heading.bottom() + 3 * page.mm;
    double shared = area.bottom() - slotTop;
    int sharing = 0;
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        if (glyphsOf(tasks[i]).empty()) {
            bands[i] = linesHeight(i);
            shared -= bands[i];
        } else {
            ++sharing;
        }
    }
    // Zero still stands for "not measured", as linesHeight gives at least 4.5 mm. A zero band
    // means that sharing has counted it, so the division is never by zero.
    for (double& band : bands)
        if (band == 0.0)
            band = shared / sharing;
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        const Exercise& task = tasks[i];
        const double band = bands[i];
        // The slot leaves the last 2 mm of its band free, for the line that divides the tasks.
        const QRectF slot(area.left(), slotTop, area.width(), band - 2 * page.mm);
        slotTop += band;
        painter.setPen(Qt::black);
        painter.setFont(fontOf(10));
        const QString question = questionOf(i);
        const QRectF questionRect = painter.boundingRect(slot, Qt::TextWordWrap, question);
        painter.drawText(slot, Qt::TextWordWrap, question);

        // The answer line goes beside the glyphs where they leave room, else under them.
        const std::vector<Drawn> glyphs = glyphsOf(task);
        const QString answer = answerLine(task);
        const double glyphTop = questionRect.bottom() + 1.5 * page.mm;
        // Reckoned at the largest pitch, so it is the most the row can take. On a card 180 mm wide
        // four glyphs take 92 mm and leave 84 beside them, over the 70 needed; five take 115 and
        // leave 61, so the answer goes below.
        const double rowWidth = double(glyphs.size()) * (GlyphWidth + GlyphGap) * 3.6 * page.mm;
        const double besideWidth = slot.width() - rowWidth - 4 * page.mm;
        QRectF answerRect;
        double glyphsBottom = slot.bottom();
        if (besideWidth >= 70 * page.mm) {
            answerRect = QRectF(slot.right() - besideWidth, glyphTop, besideWidth, slot.bottom() - glyphTop);
            painter.drawText(answerRect, Qt::AlignLeft | Qt::AlignBottom | Qt::TextWordWrap, answer);
        } else {
            // Measured first for its height alone, then set against the slot's bottom, so a
            // wrapped answer grows upwards and glyphsBottom takes the room from the glyphs.
            const QRectF wrapped = painter.boundingRect(QRectF(slot.left(), 0, slot.width(), slot.height()),
                                                        Qt::TextWordWrap, answer);
            answerRect = QRectF(slot.left(), slot.bottom() - wrapped.height(), slot.width(), wrapped.height());
            painter.drawText(answerRect, Qt::AlignLeft | Qt::TextWordWrap, answer);
            glyphsBottom = answerRect.top() - page.mm;
        }
        // The largest pitch must be the 3.6 used for rowWidth above; a larger one here could run
        // the glyphs into an answer beside them.
        drawGlyphRow(page, QPointF(slot.left() + 2 * page.mm, glyphTop),
                     QSizeF(slot.width() - 4 * page.mm, glyphsBottom - glyphTop), glyphs, 3.6);
        painter.setPen(QPen(Qt::lightGray, 0.2 * page.mm));
        painter.drawLine(QPointF(slot.left(), slot.bottom() + page.mm), QPointF(slot.right(), slot.bottom() + page.mm));
    }
}

// The range from–to counts from firstVariant and leaves out its end: with firstVariant 17, from 6
// and to 12 the page holds variants 23 to 28.
void drawKeys(const Page& page, int firstVariant, int from, int to, TaskSetting setting, int version)
{
    QPainter& painter = page.painter;
    painter.setPen(Qt::black);
    painter.setFont(fontOf(14, true));
    const QRectF heading(page.area.topLeft(), QSizeF(page.area.width(), 9 * page.mm));
    painter.drawText(heading, Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Ответы к карточкам: варианты %1–%2, задания версии %3")
                         .arg(text(variantLabel(firstVariant + from, setting)), text(variantLabel(firstVariant + to - 1, setting)))
                         .arg(version));
    painter.setFont(fontOf(9));
    const QRectF legend(heading.bottomLeft(), QSizeF(page.area.width(), 6 * page.mm));
    painter.drawText(legend, Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Точки названы строкой и столбцом, как подписаны сетки карточек: 3.2 — строка 3, столбец 2."));
    const double top = legend.bottom() + 2 * page.mm;
    // Divided by the full number of blocks even when fewer are left, so a short last page keeps
    // the spacing of the others.
    const double block = (page.area.bottom() - top) / KeysPerPage;
    for (int i = from; i < to; ++i) {
        const int variant = firstVariant + i;
        QRectF slot(page.area.left(), top + double(i - from) * block, page.area.width(), block);
        painter.setFont(fontOf(11, true));
        painter.drawText(slot, Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Вариант %1").arg(text(variantLabel(variant, setting))));
        painter.setFont(fontOf(9));
        QStringList lines;
        int number = 0;
        for (const Exercise& task : cardExercises(generatorVariant(variant, setting), version)) {
            QString line = QStringLiteral("%1. %2").arg(++number).arg(text(rightAnswerText(task)));
            // A design can be solved in several ways, so its line gives the condition to check an
            // answer by and one solution as an example. The number was already counted in the line
            // above and is only reused.
            if (task.kind == ExerciseKind::Design)
                line = QStringLiteral("%1. %2 Пример: %3.")
                           .arg(number)
                           .arg(text(designCheckText(task)), text(rightAnswerText(task)));
            lines << line;
        }
        // Moves the top edge alone, so the answers start under the variant's heading and still end
        // with the block.
        slot.setTop(slot.top() + 6 * page.mm);
        painter.drawText(slot, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, lines.join(QLatin1Char('\n')));
    }
}

} // namespace

int cardsThere(int firstVariant, int count)
{
    // A request past the end is cut: 30 cards starting 4 before LastVariant become 5. std::clamp
    // needs its bounds in order, so firstVariant may be at most LastVariant + 1.
    return std::clamp(count, 0, LastVariant - firstVariant + 1);
}

int cardPages(int firstVariant, int count, CardOptions options)
{
    count = cardsThere(firstVariant, count);
    // Rounds up, as a part-filled key page is still a page: 30 cards need 5 key pages, 31 need 6.
    // The sum must equal the pages drawCards reports, or the progress shown would end short or run
    // over.
    return count + (options.withKey ? (count + KeysPerPage - 1) / KeysPerPage : 0);
}

// Draws the cards, then the key pages, and returns false as soon as goOn refuses. The device then
// holds only part of the document, and it is for the caller to discard it, as cardsPdf does.
bool drawCards(QPagedPaintDevice& device, int firstVariant, int count, CardOptions options,
               const std::function<bool(int)>& goOn)
{
    QPainter painter(&device);
    painter.setRenderHint(QPainter::Antialiasing);
    const double mm = device.logicalDpiX() / 25.4;
    // Paper with 120 mm to print on gives 120 / 180, about 0.67. Wider paper keeps 1, so cards are
    // never enlarged.
    const double scale = std::min(1.0, device.width() / (CardWidth * mm));
    painter.scale(scale, scale);
    // Dividing by the scale turns the device's size into the painter's units: at 0.67 the 120 mm
    // page is again 180 mm wide to the layout, and taller in the same measure.
    const Page page{painter, QRectF(0, 0, device.width() / scale, device.height() / scale), mm};
    count = cardsThere(firstVariant, count);
    int pages = 0;
    // Without goOn the drawing runs to its end. Otherwise goOn hears the number of pages finished,
    // starting from 1 and running on through the key.
    const auto pageDone = [&] { return !goOn || goOn(++pages); };
    for (int i = 0; i < count; ++i) {
        // The painter opens the first page by itself; a new page before card 0 would leave a blank
        // sheet in front.
        if (i > 0)
            device.newPage();
        drawCard(page, firstVariant + i, options.setting, options.taskVersion);
        if (!pageDone())
            return false;
    }
    // With no cards the loop is not entered, so the new page it starts with always follows a card.
    for (int from = 0; options.withKey && from < count; from += KeysPerPage) {
        device.newPage();
        drawKeys(page, firstVariant, from, std::min(count, from + KeysPerPage), options.setting, options.taskVersion);
        if (!pageDone())
            return false;
    }
    return true;
}

} // namespace tochkomer
