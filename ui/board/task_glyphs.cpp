// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/task_glyphs.h"

#include "engine/tasks/exercise_texts.h"
#include "engine/tasks/task_words.h"

#include <QStringList>

namespace tochkomer {

namespace {

// Turns a task into grids of dots to show: one for a code word, plus the grid the student answers
// on. taskMatrices takes the words from taskWords and, once the task is checked, adds marks worked
// out dot by dot with the helpers below. answerMatrix builds the separate grid for the kinds that
// answeredOnGrid accepts, and spokenMatrices reads finished matrices back as one string. The
// functions keep no state between calls.
Glyph differingDots(const Glyph& a, const Glyph& b)
{
    Glyph differing{};
    for (int dot = 0; dot < GlyphDots; ++dot)
        differing[dot] = a[dot] != b[dot];
    return differing;
}

void orWith(Glyph& into, const Glyph& dots)
{
    for (int dot = 0; dot < GlyphDots; ++dot)
        into[dot] |= dots[dot];
}

} // namespace

std::vector<DotGridView::Matrix> taskMatrices(const Exercise& task, bool checked)
{
    std::vector<DotGridView::Matrix> words;
    for (const TaskWord& word : taskWords(task)) {
        // The digit a design changes is the answer's own grid (answerMatrix).
        if (task.kind == ExerciseKind::Design && word.digit == task.designDigit)
            continue;
        DotGridView::Matrix matrix;
        matrix.dots = word.dots;
        matrix.changed = word.changed;
        // A negative digit marks the received word, which stands for no digit of the font and so
        // gets a word as its caption.
        if (word.digit < 0) {
            matrix.caption = QStringLiteral("принято");
            matrix.spokenName = QStringLiteral("принятое слово");
        } else {
            matrix.caption = QString::number(word.digit);
            matrix.spokenName = QStringLiteral("цифра %1").arg(word.digit);
        }
        if (checked) {
            switch (task.kind) {
            case ExerciseKind::PairDistance:
            case ExerciseKind::DifferingDots: matrix.marked = task.differing; break;
            // A digit can be in several closest pairs, so its marks add up: with pairs 1–7 and
            // 1–4, digit 1 is marked where it differs from 7 or from 4, and digit 7 only where it
            // differs from 1.
            case ExerciseKind::SmallCode:
                for (const DigitPair pair : task.closest)
                    if (pair.first == word.digit || pair.second == word.digit)
                        orWith(matrix.marked, differingDots(task.font[pair.first], task.font[pair.second]));
                break;
            case ExerciseKind::Decoding:
                // The received word alone gets marks, where it departs from the digit sent. A
                // digit's caption gains its distance instead: digit 3, two dots away, reads "3:
                // 2".
                if (word.digit < 0)
                    matrix.marked = differingDots(task.received, task.font[task.sentDigit]);
                else
                    matrix.caption = QStringLiteral("%1: %2").arg(word.digit).arg(wordDistance(task.received, task.font[word.digit]));
                break;
            case ExerciseKind::DistancePower:
            case ExerciseKind::Design: break;
            }
        }
        words.push_back(matrix);
    }
    return words;
}

bool answeredOnGrid(const Exercise& task)
{
    return task.kind == ExerciseKind::DifferingDots || task.kind == ExerciseKind::Design;
}

// A null verdict means the task is not checked yet: the marks of the check stay empty, while a
// design's own flips show either way.
DotGridView::Matrix answerMatrix(const Exercise& task, const Glyph& answerDots, const ExerciseVerdict* verdict)
{
    DotGridView::Matrix answer;
    if (task.kind == ExerciseKind::Design) {
        answer.dots = designedFont(task, answerDots)[task.designDigit];
        answer.changed = answerDots;
        answer.caption = QString::number(task.designDigit);
        answer.spokenName = QStringLiteral("новая цифра %1").arg(task.designDigit);
        if (verdict && !verdict->right())
            answer.marked = task.designFlips;
    } else {
        answer.dots = answerDots;
        answer.caption = QStringLiteral("ответ");
        answer.spokenName = QStringLiteral("ответ");
        if (verdict) {
            answer.marked = verdict->missed;
            answer.changed = verdict->extra;
        }
    }
    return answer;
}

QString spokenMatrices(const std::vector<DotGridView::Matrix>& matrices)
{
    QStringList spoken;
    for (const DotGridView::Matrix& matrix : matrices)
        spoken << QStringLiteral("%1: %2").arg(matrix.spokenName, QString::fromStdString(litDotsText(matrix.dots)));
    return spoken.join(QStringLiteral("; "));
}

} // namespace tochkomer
