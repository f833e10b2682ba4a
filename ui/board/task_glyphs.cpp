// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/task_glyphs.h"

#include "engine/tasks/exercise_texts.h"

#include <QStringList>

namespace tochkomer {

namespace {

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
    const auto word = [&](int digit) {
        DotGridView::Matrix matrix;
        matrix.dots = task.font[digit];
        matrix.caption = QString::number(digit);
        matrix.spokenName = QStringLiteral("цифра %1").arg(digit);
        for (int dot = 0; dot < GlyphDots; ++dot)
            matrix.changed[dot] = task.font[digit][dot] != Glyphs[digit][dot];
        return matrix;
    };

    switch (task.kind) {
    case ExerciseKind::PairDistance:
    case ExerciseKind::DifferingDots:
        for (const int digit : task.digits) {
            words.push_back(word(digit));
            if (checked)
                words.back().marked = task.differing;
        }
        break;
    case ExerciseKind::SmallCode:
        for (const int digit : task.digits) {
            words.push_back(word(digit));
            if (checked)
                for (const DigitPair pair : task.closest)
                    if (pair.first == digit || pair.second == digit)
                        orWith(words.back().marked, differingDots(task.font[pair.first], task.font[pair.second]));
        }
        break;
    case ExerciseKind::DistancePower: break;
    case ExerciseKind::Decoding: {
        DotGridView::Matrix received;
        received.dots = task.received;
        received.caption = QStringLiteral("принято");
        received.spokenName = QStringLiteral("принятое слово");
        if (checked)
            received.marked = differingDots(task.received, task.font[task.sentDigit]);
        words.push_back(received);
        for (const int digit : task.digits) {
            words.push_back(word(digit));
            if (checked)
                words.back().caption = QStringLiteral("%1: %2").arg(digit).arg(wordDistance(task.received, task.font[digit]));
        }
        break;
    }
    case ExerciseKind::Design:
        for (const int digit : task.digits)
            if (digit != task.designDigit)
                words.push_back(word(digit));
        break;
    }
    return words;
}

bool answeredOnGrid(const Exercise& task)
{
    return task.kind == ExerciseKind::DifferingDots || task.kind == ExerciseKind::Design;
}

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
