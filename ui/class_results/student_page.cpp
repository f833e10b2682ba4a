// SPDX-License-Identifier: GPL-3.0-or-later
#include "class_results/student_page.h"

#include "board/task_glyphs.h"
#include "engine/common/russian_words.h"
#include "engine/tasks/exercise_texts.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tochkomer {

namespace {

// Builds a scrolling page of one student's rechecked tasks, a heading first and then for each task
// a rich text block and, where there is something to draw, its glyphs. Text that comes from the
// file or the task passes through this escape before it joins the markup, so a "<" in an answer
// shows as a character. The page is built once in the constructor and keeps no link to the results
// it was given.
QString html(const std::string& text)
{
    return QString::fromStdString(text).toHtmlEscaped();
}

QLabel* textLabel(const QString& text, const char* name)
{
    auto* label = new QLabel(text);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    // Set outright rather than left to Qt's guess, so callers must escape plain text before
    // passing it.
    label->setTextFormat(Qt::RichText);
    // Tab reaches every block, so that a screen reader reads them in turn and the page scrolls to each.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return label;
}

QString taskBlock(int number, const RecheckedTask& task)
{
    // The three texts go in by a single arg call, which fills its places in one pass, so a "%3"
    // inside a task's text is not taken for a place to fill.
    QString text = QStringLiteral("<b>%1. %2.</b> %3<br>Ответ: %4<br>")
                       .arg(number)
                       .arg(html(levelTitle(task.task.level)), html(taskText(task.task)), html(task.answerText));
    // A skipped task has no answer to explain, so the right one is given instead.
    if (task.skipped)
        text += QStringLiteral("Пропущено. Правильный ответ: %1").arg(html(rightAnswerText(task.task)));
    else
        text += html(explanationText(task.task, task.answer.value_or(ExerciseAnswer{}), task.verdict));
    // The points come from the new check, with the file's own figure beside them, so a difference
    // between the two can be seen.
    text += QStringLiteral(" <i>Баллы: %1 из %2 по перепроверке, в файле — %3.</i>")
                .arg(task.verdict.points)
                .arg(PointsPerTask)
                .arg(task.pointsInFile);
    if (!task.editedInFile.empty()) {
        text += QStringLiteral(" <b>Изменено в файле: %1.</b>").arg(html(listed(task.editedInFile)));
    }
    return text;
}

// The task's glyphs with the marks of its check, and the answer's grid after them.
DotGridView* taskGlyphs(const RecheckedTask& task)
{
    std::vector<DotGridView::Matrix> matrices = taskMatrices(task.task, true);
    // A skipped task gets no answer grid; an answer that is absent for another reason is drawn
    // from an empty one.
    if (answeredOnGrid(task.task) && !task.skipped)
        matrices.push_back(answerMatrix(task.task, task.answer.value_or(ExerciseAnswer{}).dots, &task.verdict));
    // Null tells the constructor to add no view, so a task without matrices leaves no blank gap.
    if (matrices.empty())
        return nullptr;
    auto* glyphs = new DotGridView(false);
    glyphs->setObjectName(QStringLiteral("StudentTaskGlyphs"));
    glyphs->setMatrices(matrices);
    glyphs->setAccessibleName(QStringLiteral("Кодовые слова задания"));
    // The glyphs are a picture, so a screen reader gets a description made from the same matrices
    // that are drawn.
    glyphs->setAccessibleDescription(spokenMatrices(matrices));
    // As large as one row of them wants, or two rows of small ones where there are many.
    glyphs->setMinimumHeight(std::max(glyphs->sizeHint().height(), glyphs->minimumSizeHint().height()));
    glyphs->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    return glyphs;
}

} // namespace

StudentPage::StudentPage(const StudentResults& student, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("StudentTasks"));
    // A window title is plain text, so the name goes in unescaped here, unlike in the heading.
    setWindowTitle(QStringLiteral("Задания ученика — %1").arg(QString::fromStdString(student.student)));

    QString heading = QStringLiteral("<h3>%1, вариант %2: %3 из %4</h3><p>Файл «%5». Баллы перепроверены; в файле "
                                     "записано %6 из %7.</p>")
                          .arg(html(student.student))
                          .arg(QString::fromStdString(variantLabel(student.variant, student.setting)))
                          .arg(student.points())
                          .arg(student.maxPoints())
                          .arg(html(student.file))
                          .arg(student.totalPointsInFile)
                          .arg(student.totalOutOfInFile);
    if (!student.problem.empty())
        heading += QStringLiteral("<p><b>%1</b></p>").arg(html(student.problem));

    auto* tasks = new QWidget;
    auto* tasksLayout = new QVBoxLayout(tasks);
    tasksLayout->addWidget(textLabel(heading, "StudentHeading"));
    int number = 0;
    // Numbers follow the order of student.tasks and start from 1, as the counter is raised before
    // use.
    for (const RecheckedTask& task : student.tasks) {
        tasksLayout->addWidget(textLabel(taskBlock(++number, task), "StudentTaskText"));
        if (DotGridView* glyphs = taskGlyphs(task))
            tasksLayout->addWidget(glyphs);
    }
    // Takes up the spare height, so a short list stays at the top instead of spreading out.
    tasksLayout->addStretch();
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("StudentTasksArea"));
    scroll->setAccessibleName(QStringLiteral("Задания ученика"));
    // Lets the content follow the area's width, so the labels wrap their lines to the window.
    scroll->setWidgetResizable(true);
    scroll->setWidget(tasks);

    auto* close = new QDialogButtonBox(QDialogButtonBox::Close);
    // The Close button has the reject role, so it arrives as rejected, and there is no accepted to
    // connect.
    connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scroll);
    layout->addWidget(close);
    // The hint is a fixed size, so the page opens alike for few tasks or many, and the scroll area
    // takes the rest.
    resize(sizeHint());
}

QSize StudentPage::sizeHint() const
{
    // Whole on a netbook's 1024×600.
    return {760, 520};
}

} // namespace tochkomer
