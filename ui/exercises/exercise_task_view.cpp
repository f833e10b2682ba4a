// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/exercise_task_view.h"

#include "board/task_glyphs.h"

#include "engine/tasks/exercise_texts.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace tochkomer {

namespace {

// Shows one task as dot glyphs beside the controls that answer it, and reads the answer back.
// showTask copies the task, resets the controls, picks the page for its kind and unlocks the
// input; answer() then reads the controls of that kind, and showVerdict or lockAnswer freezes them
// until the next showTask. Both grids are drawn by refreshGrids from the stored task, the answer
// dots and the verdict, so a change to one of these shows only after a call to it. The page
// numbers are indices into the stack and must follow the order in which buildAnswerPages adds the
// pages.
enum Page { DistancePage, DotsPage, SmallCodePage, PowerPage, DecodingPage };

QString text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

// The label has no parent yet; the layout it is added to gives it one. As the field's buddy it
// passes the focus on when Alt is pressed with the letter marked by & in its text.
QLabel* buddyLabel(const QString& text, QWidget& buddy)
{
    auto* label = new QLabel(text);
    label->setBuddy(&buddy);
    return label;
}

} // namespace

ExerciseTaskView::ExerciseTaskView(QWidget* parent) : QWidget(parent)
{
    words_.setObjectName(QStringLiteral("TaskWords"));
    answerGrid_.setObjectName(QStringLiteral("AnswerGrid"));
    // Named from the start, so that a screen reader finds more than an empty table before a task.
    words_.setAccessibleName(QStringLiteral("Кодовые слова задания"));
    words_.setAccessibleDescription(QStringLiteral("Задание ещё не начато"));
    answerGrid_.setAccessibleName(QStringLiteral("ответ"));
    answerGridLabel_.setBuddy(&answerGrid_);
    buildAnswerPages();

    // Kept in a member, because showTask changes the stretch of the answer column, which is item 1
    // of this layout.
    grids_ = new QHBoxLayout;
    grids_->addWidget(&words_, 3);
    auto* answerColumn = new QVBoxLayout;
    answerColumn->addWidget(&answerGridLabel_);
    answerColumn->addWidget(&answerGrid_, 1);
    grids_->addLayout(answerColumn, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(grids_, 1);
    layout->addWidget(&pages_);

    // The flip is stored in answerDots_ first, and the grid is then redrawn from there.
    connect(&answerGrid_, &DotGridView::dotFlipped, this, [this](int, int dot) { flipAnswerDot(dot); });
    connect(&pages_, &QStackedWidget::currentChanged, this, &ExerciseTaskView::fitPages);
    // The first page became current inside buildAnswerPages, before the signal was connected, so
    // the sizes are set once by hand.
    fitPages();
}

void ExerciseTaskView::fitPages()
{
    // Only the page shown takes room; the glyphs get the rest.
    for (int page = 0; page < pages_.count(); ++page) {
        // A stacked widget asks for the size of its largest page. A page with the Ignored policy
        // counts for nothing in that, so the wide decoding page does not hold space open while the
        // single distance box is shown.
        const auto policy = page == pages_.currentIndex() ? QSizePolicy::Preferred : QSizePolicy::Ignored;
        pages_.widget(page)->setSizePolicy(policy, policy);
    }
    pages_.updateGeometry();
}

void ExerciseTaskView::buildAnswerPages()
{
    distance_.setObjectName(QStringLiteral("PairDistanceAnswer"));
    codeDistance_.setObjectName(QStringLiteral("CodeDistanceAnswer"));
    // Two glyphs cannot differ in more dots than a glyph has, which bounds the distances from
    // above.
    for (QSpinBox* box : {&distance_, &codeDistance_})
        box->setRange(0, GlyphDots);
    detects_.setObjectName(QStringLiteral("DetectsAnswer"));
    corrects_.setObjectName(QStringLiteral("CorrectsAnswer"));
    for (QSpinBox* box : {&detects_, &corrects_})
        box->setRange(0, GlyphDots);
    closestPairs_.setObjectName(QStringLiteral("ClosestPairsAnswer"));
    closestPairs_.setAccessibleName(QStringLiteral("Пары на расстоянии d: отметьте пробелом"));
    closestPairs_.setFlow(QListView::LeftToRight);
    closestPairs_.setWrapping(true);
    closestPairs_.setMaximumHeight(90);
    closestPairs_.setMinimumWidth(300);
    decoding_.setObjectName(QStringLiteral("DecodingAnswer"));
    decoding_.setAccessibleName(QStringLiteral("Какую цифру выдаст приёмник"));
    // The row number is itself the choice: answer() returns it as decodesTo, and markChoices
    // compares it with the task's own decodesTo. The tie takes the last row, hence the <=.
    for (int choice = 0; choice <= DecodesToTie; ++choice)
        decoding_.addItem(text(decodingChoiceText(choice)));
    notices_.setObjectName(QStringLiteral("NoticesAnswer"));
    notices_.setAccessibleName(QStringLiteral("Заметит ли приёмник ошибку"));
    // Yes goes in first, so row 0 means that the receiver notices. showTask, answer() and
    // markChoices all count on this order.
    for (const bool notices : {true, false})
        notices_.addItem(text(noticeChoiceText(notices)));
    for (QListWidget* list : {&decoding_, &notices_}) {
        list->setFlow(QListView::LeftToRight);
        list->setWrapping(true);
        // Each choice framed on its own, so that the choices do not run together as one line.
        list->setStyleSheet(QStringLiteral("QListWidget::item { border: 1px solid palette(mid); padding: 1px 6px; "
                                           "margin: 2px; } QListWidget::item:focus { border-color: palette(highlight); }"));
    }
    decoding_.setMaximumHeight(64);
    decoding_.setMinimumWidth(440);
    notices_.setMaximumHeight(36);
    dotsHelp_.setWordWrap(true);

    auto* distancePage = new QWidget;
    auto* distanceForm = new QFormLayout(distancePage);
    distanceForm->addRow(buddyLabel(QStringLiteral("Р&асстояние:"), distance_), &distance_);

    auto* dotsPage = new QWidget;
    auto* dotsLayout = new QVBoxLayout(dotsPage);
    dotsLayout->addWidget(&dotsHelp_);

    auto* codePage = new QWidget;
    auto* codeForm = new QFormLayout(codePage);
    codeForm->addRow(buddyLabel(QStringLiteral("Р&асстояние кода d:"), codeDistance_), &codeDistance_);
    codeForm->addRow(buddyLabel(QStringLiteral("Пар&ы на расстоянии d:"), closestPairs_), &closestPairs_);

    auto* powerPage = new QWidget;
    auto* powerForm = new QFormLayout(powerPage);
    powerForm->addRow(buddyLabel(QStringLiteral("О&бнаруживает ошибок (не более):"), detects_), &detects_);
    powerForm->addRow(buddyLabel(QStringLiteral("Исправл&яет ошибок (не более):"), corrects_), &corrects_);

    auto* decodingPage = new QWidget;
    auto* decodingForm = new QFormLayout(decodingPage);
    decodingForm->addRow(buddyLabel(QStringLiteral("Цифра на вы&ходе:"), decoding_), &decoding_);
    decodingForm->addRow(buddyLabel(QStringLiteral("Заметит ли о&шибку:"), notices_), &notices_);

    // Keeps these fields at their natural width instead of stretching them across the window; the
    // decoding form keeps the style's own policy.
    for (QFormLayout* form : {distanceForm, codeForm, powerForm})
        form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    // The stack numbers the pages as they come, from 0 for DistancePage to 4 for DecodingPage. A
    // page added in another place would make showTask open the wrong one.
    for (QWidget* page : {distancePage, dotsPage, codePage, powerPage, decodingPage})
        pages_.addWidget(page);
}

void ExerciseTaskView::keyPressEvent(QKeyEvent* event)
{
    // The answer boxes pass Return on; it means the answer is ready.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit submitted();
        return;
    }
    QWidget::keyPressEvent(event);
}

QSize ExerciseTaskView::sizeHint() const
{
    return {560, 330};
}

// Has to agree with the page showTask picks, since a control on a page not shown cannot take the
// focus. DistancePower comes in two forms: WhatItBuys starts in the first of the two boxes on
// PowerPage, and the other form uses the single box of DistancePage.
QWidget& ExerciseTaskView::firstControl()
{
    switch (task_.kind) {
    case ExerciseKind::PairDistance: return distance_;
    case ExerciseKind::DifferingDots:
    case ExerciseKind::Design: return answerGrid_;
    case ExerciseKind::SmallCode: return codeDistance_;
    case ExerciseKind::DistancePower: return task_.power == PowerQuestion::WhatItBuys ? detects_ : distance_;
    case ExerciseKind::Decoding: return decoding_;
    }
    return distance_;
}

void ExerciseTaskView::focusFirstControl()
{
    QWidget& control = firstControl();
    control.setFocus();
    // A number typed in replaces the one shown.
    if (auto* box = qobject_cast<QSpinBox*>(&control))
        box->selectAll();
}

void ExerciseTaskView::focusNoticeChoice()
{
    notices_.setFocus();
}

void ExerciseTaskView::showTask(const Exercise& task)
{
    task_ = task;
    answerDots_ = {};
    answerGrid_.resetCursor();
    // Without a verdict refreshGrids draws the glyphs as not yet checked.
    verdict_.reset();
    distance_.setValue(0);
    codeDistance_.setValue(0);
    detects_.setValue(0);
    corrects_.setValue(0);
    for (QListWidget* list : {&decoding_, &notices_}) {
        // With no row current or selected, a question left alone reads as -1 in answer() and not
        // as the first choice.
        list->setCurrentRow(-1);
        list->clearSelection();
    }
    // markChoices writes its ticks and remarks into the item texts, so the plain texts are put
    // back here; otherwise the marks of one task would pile up on the next.
    for (int row = 0; row < decoding_.count(); ++row)
        decoding_.item(row)->setText(text(decodingChoiceText(row)));
    for (int row = 0; row < notices_.count(); ++row)
        notices_.item(row)->setText(text(noticeChoiceText(row == 0)));
    // An empty variant takes away the item's own colour, and the text falls back to the palette's.
    for (QListWidget* list : {&decoding_, &notices_})
        for (int row = 0; row < list->count(); ++row)
            list->item(row)->setData(Qt::ForegroundRole, QVariant());
    closestPairs_.clear();
    // Takes each pair of positions once, with a before b: four digits give 3 + 2 + 1 = 6 pairs.
    for (std::size_t a = 0; a < task.digits.size(); ++a)
        for (std::size_t b = a + 1; b < task.digits.size(); ++b) {
            auto* item = new QListWidgetItem(text(pairText({task.digits[a], task.digits[b]})), &closestPairs_);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
            item->setCheckState(Qt::Unchecked);
            // Packs the pair into one number that answer() takes apart again with / and %. Were
            // DigitCount 10, the digits 3 and 7 would give 37, then 37 / 10 = 3 and 37 % 10 = 7.
            // This holds as long as the second digit is below DigitCount.
            item->setData(Qt::UserRole, task.digits[a] * DigitCount + task.digits[b]);
        }
    // Gives the arrows and Space an item to start from; being current does not tick it.
    closestPairs_.setCurrentRow(0);

    switch (task.kind) {
    case ExerciseKind::PairDistance: pages_.setCurrentIndex(DistancePage); break;
    case ExerciseKind::DifferingDots:
        pages_.setCurrentIndex(DotsPage);
        dotsHelp_.setText(QStringLiteral("На сетке «Ответ» стрелки выбирают точку, пробел или щелчок отмечает её; "
                                         "отмеченная точка горит."));
        break;
    case ExerciseKind::SmallCode: pages_.setCurrentIndex(SmallCodePage); break;
    case ExerciseKind::DistancePower:
        pages_.setCurrentIndex(task.power == PowerQuestion::WhatItBuys ? PowerPage : DistancePage);
        break;
    case ExerciseKind::Decoding: pages_.setCurrentIndex(DecodingPage); break;
    case ExerciseKind::Design:
        pages_.setCurrentIndex(DotsPage);
        dotsHelp_.setText(QStringLiteral("На сетке цифры %1 стрелки выбирают точку, пробел или щелчок меняет её; "
                                         "изменённые точки обведены синим.")
                              .arg(task.designDigit));
        break;
    }
    const bool grid = answeredOnGrid(task);
    answerGrid_.setVisible(grid);
    answerGridLabel_.setVisible(grid);
    // Without an answer grid the task's glyphs take the whole width.
    grids_->setStretch(1, grid ? 1 : 0);
    answerGridLabel_.setText(task.kind == ExerciseKind::Design ? QStringLiteral("Новая &цифра %1:").arg(task.designDigit)
                                                               : QStringLiteral("&Ответ:"));
    words_.setVisible(task.kind != ExerciseKind::DistancePower);
    // After a checked task the controls stay disabled up to this point. A disabled control cannot
    // take the focus, so focusFirstControl has to be called after showTask.
    setLocked(false);
    refreshGrids();
}

void ExerciseTaskView::flipAnswerDot(int dot)
{
    // setLocked does not disable the answer grid, so a flip can still arrive after the check and
    // is dropped here.
    if (locked_)
        return;
    // A dot is 0 or 1, so a second flip of the same dot takes the first one back.
    answerDots_[dot] ^= 1;
    refreshGrids();
}

// Fields that the task's kind does not use keep their defaults. It has to be read before the
// answer is locked or judged: for a decoding task markChoices clears the selection, and both
// choices would then read as -1.
ExerciseAnswer ExerciseTaskView::answer() const
{
    ExerciseAnswer answer;
    switch (task_.kind) {
    case ExerciseKind::PairDistance: answer.number = distance_.value(); break;
    case ExerciseKind::DifferingDots:
    case ExerciseKind::Design: answer.dots = answerDots_; break;
    case ExerciseKind::SmallCode:
        answer.number = codeDistance_.value();
        for (int row = 0; row < closestPairs_.count(); ++row) {
            const QListWidgetItem& item = *closestPairs_.item(row);
            if (item.checkState() == Qt::Checked) {
                const int pair = item.data(Qt::UserRole).toInt();
                answer.pairs.push_back({pair / DigitCount, pair % DigitCount});
            }
        }
        break;
    case ExerciseKind::DistancePower:
        // Both forms of the question are read at once; the boxes on the page not shown still hold
        // the 0 that showTask gave them.
        answer.number = distance_.value();
        answer.detects = detects_.value();
        answer.corrects = corrects_.value();
        break;
    case ExerciseKind::Decoding: {
        // The row the cursor is on counts only once it is chosen.
        const QList<QListWidgetItem*> chosen = decoding_.selectedItems();
        answer.decodesTo = chosen.isEmpty() ? -1 : decoding_.row(chosen.front());
        // The first row is "заметит".
        const QList<QListWidgetItem*> notices = notices_.selectedItems();
        // Turns the row into 1 for yes, 0 for no and -1 for no choice, so that the caller can tell
        // an unanswered question from a no.
        answer.notices = notices.isEmpty() ? -1 : notices_.row(notices.front()) == 0 ? 1 : 0;
        break;
    }
    }
    return answer;
}

void ExerciseTaskView::showVerdict(const ExerciseVerdict& verdict)
{
    // Stored before refreshGrids, which marks the glyphs only when a verdict is there.
    verdict_ = verdict;
    setLocked(true);
    markChoices(true);
    refreshGrids();
}

void ExerciseTaskView::showRightAnswer()
{
    answerDots_ = {};
    // With the selection gone, markChoices finds no chosen row and marks just the right one, so
    // nothing is called wrong in a task that was skipped.
    for (QListWidget* list : {&decoding_, &notices_})
        list->clearSelection();
    showVerdict(checkAnswer(task_, ExerciseAnswer{}));
}

// verdict_ stays empty and the grids are not redrawn, so nothing on screen gives the result away.
void ExerciseTaskView::lockAnswer()
{
    setLocked(true);
    markChoices(false);
}

void ExerciseTaskView::markChoices(bool judged)
{
    if (task_.kind != ExerciseKind::Decoding)
        return;
    // Say row 3 was chosen and row 5 is right: row 3 gets ✗ and "неверно", row 5 gets ✓ and
    // "правильный ответ". If row 5 was chosen, it alone is marked, with ✓ and "верно". With
    // nothing chosen, -1 matches no row and only the right one is marked.
    const auto mark = [judged](QListWidget& list, int rightRow) {
        const QList<QListWidgetItem*> selected = list.selectedItems();
        const int chosen = selected.isEmpty() ? -1 : list.row(selected.front());
        for (int row = 0; row < list.count(); ++row) {
            QListWidgetItem& item = *list.item(row);
            const bool isChosen = row == chosen, isRight = row == rightRow;
            // In words as well as in colour, so that a screen reader and a grey screen tell them too.
            if (!judged && isChosen)
                item.setText(item.text() + QStringLiteral(" — ваш ответ"));
            if (!judged || (!isChosen && !isRight))
                continue;
            item.setText((isRight ? QStringLiteral("✓ ") : QStringLiteral("✗ ")) + item.text() +
                         (isChosen ? (isRight ? QStringLiteral(" — верно") : QStringLiteral(" — неверно"))
                                   : QStringLiteral(" — правильный ответ")));
            item.setForeground(isRight ? QColor(0x1a, 0x6b, 0x1a) : QColor(0xb0, 0x10, 0x10));
        }
        // The marks say what the highlight said; unselected, the chosen item is not white on grey.
        list.clearSelection();
    };
    mark(decoding_, task_.decodesTo);
    // The right row follows the list's order: 0 for noticed, 1 for not noticed.
    mark(notices_, task_.noticed ? 0 : 1);
}

void ExerciseTaskView::setLocked(bool locked)
{
    locked_ = locked;
    for (QWidget* control : std::initializer_list<QWidget*>{&distance_, &codeDistance_, &closestPairs_, &detects_,
                                                            &corrects_, &decoding_, &notices_})
        control->setEnabled(!locked);
}

void ExerciseTaskView::refreshGrids()
{
    const std::vector<DotGridView::Matrix> words = taskMatrices(task_, verdict_.has_value());
    words_.setMatrices(words);
    words_.setAccessibleName(QStringLiteral("Кодовые слова задания"));
    // Takes the place of the "not started" description given in the constructor.
    words_.setAccessibleDescription(spokenMatrices(words));

    // The verdict goes in as a pointer, null until the answer has been checked.
    const DotGridView::Matrix answer = answerMatrix(task_, answerDots_, verdict_ ? &*verdict_ : nullptr);
    answerGrid_.setMatrices({answer});
    answerGrid_.setAccessibleName(answer.spokenName);
}

} // namespace tochkomer
