// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/moodle_bank_dialog.h"

#include "desktop/atomic_file.h"
#include "desktop/program_settings.h"
#include "desktop/save_file_dialog.h"
#include "engine/common/russian_words.h"
#include "engine/tasks/exercise_texts.h"
#include "engine/tasks/moodle_bank.h"

#include <QDir>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace tochkomer {

namespace {

// Lets a teacher pick a range of variants and a set of levels, then builds a question bank from
// them on a background job and writes it to a chosen file. Each change of the spin boxes or check
// boxes goes through showRequest, which refreshes the texts and decides whether saving is allowed.
// Saving runs from chooseFile to startSaving, then through the job to finishSaving, with setBusy
// locking the inputs in between. The job only makes bytes in memory; the disk is touched in
// finishSaving, so a stopped run leaves the target file alone.
const QString FolderKey = QStringLiteral("exercises/moodleFolder");

// Passes the length explicitly, so the conversion does not depend on a terminating zero.
QString fromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

MoodleBankDialog::MoodleBankDialog(int firstVariant, int lastVariant, QWidget* parent)
    : QDialog(parent),
      save_(QStringLiteral("&Сохранить…")),
      stop_(QStringLiteral("&Остановить")),
      close_(QStringLiteral("&Закрыть"))
{
    setObjectName(QStringLiteral("MoodleBankDialog"));
    setWindowTitle(QStringLiteral("Банк вопросов для Moodle"));
    // The range has to come before the values: a spin box clamps setValue to its current range,
    // which is 0 to 99 by default.
    for (QSpinBox* box : {&firstVariant_, &lastVariant_})
        box->setRange(FirstVariant, LastVariant);
    firstVariant_.setObjectName(QStringLiteral("FirstBankVariant"));
    firstVariant_.setValue(firstVariant);
    lastVariant_.setObjectName(QStringLiteral("LastBankVariant"));
    // Opens with a range that is never reversed: 5 and 3 given by the caller become 5 and 5. Later
    // edits are judged by moodleBankProblem instead.
    lastVariant_.setValue(std::max(firstVariant, lastVariant));
    save_.setObjectName(QStringLiteral("SaveBank"));
    save_.setDefault(true);
    stop_.setObjectName(QStringLiteral("StopBank"));
    close_.setObjectName(QStringLiteral("Close"));
    progress_.setObjectName(QStringLiteral("BankProgress"));
    progress_.setAccessibleName(QStringLiteral("Запись банка вопросов"));
    status_.setObjectName(QStringLiteral("BankStatus"));
    status_.setWordWrap(true);
    status_.setTextInteractionFlags(Qt::TextSelectableByMouse);
    marking_.setObjectName(QStringLiteral("BankMarking"));
    marking_.setWordWrap(true);

    auto* explanation = new QLabel(QStringLiteral(
        "Файл в формате Moodle XML: задания версии %1, для каждого выбранного уровня — категория "
        "«Точкомер/Задания версии %1/Уровень N», в ней по одному вопросу на вариант (первое задание уровня, как на "
        "карточке). Тест из случайных вопросов каждой категории даст каждому ученику задания разных вариантов.")
                                         .arg(TaskVersion));
    explanation->setWordWrap(true);
    auto* form = new QFormLayout;
    auto* firstLabel = new QLabel(QStringLiteral("&Первый вариант:"));
    firstLabel->setBuddy(&firstVariant_);
    form->addRow(firstLabel, &firstVariant_);
    auto* lastLabel = new QLabel(QStringLiteral("Пос&ледний вариант:"));
    lastLabel->setBuddy(&lastVariant_);
    form->addRow(lastLabel, &lastVariant_);
    auto* levelBox = new QGroupBox(QStringLiteral("Уровни"));
    // Two columns of three, so that the dialog fits a netbook's screen.
    auto* levelLayout = new QGridLayout(levelBox);
    // The offset from FirstLevel indexes levels_, which holds six boxes, so the range of levels
    // must not outgrow it.
    for (int level = FirstLevel; level <= LastLevel; ++level) {
        QCheckBox& box = levels_[std::size_t(level - FirstLevel)];
        box.setObjectName(QStringLiteral("BankLevel%1").arg(level));
        // The number is put in before the title is joined on, so a percent sign in a title is not
        // taken for a placeholder. The ampersand makes the digit the box's keyboard mnemonic.
        box.setText(QStringLiteral("&%1. ").arg(level) + fromUtf8(kindTitle(kindOfLevel(level))));
        box.setChecked(true);
        // Fills down the columns: offset 4 lands in row 1, column 1.
        levelLayout->addWidget(&box, (level - FirstLevel) % 3, (level - FirstLevel) / 3);
        connect(&box, &QCheckBox::toggled, this, &MoodleBankDialog::showRequest);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(&save_);
    buttons->addStretch(1);
    buttons->addWidget(&stop_);
    buttons->addWidget(&close_);
    // Laying out makes the member widgets children of the dialog or of its group box. They are
    // still destroyed as members, before the QWidget base deletes its remaining children, so none
    // is deleted twice.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(explanation);
    layout->addLayout(form);
    layout->addWidget(levelBox);
    layout->addWidget(&marking_);
    layout->addWidget(&progress_);
    layout->addWidget(&status_);
    layout->addLayout(buttons);
    setMinimumWidth(480);
    progress_.hide();
    stop_.hide();

    connect(&firstVariant_, &QSpinBox::valueChanged, this, &MoodleBankDialog::showRequest);
    connect(&lastVariant_, &QSpinBox::valueChanged, this, &MoodleBankDialog::showRequest);
    // Only asks the job to stop; the controls come back in finishSaving.
    connect(&stop_, &QPushButton::clicked, this, [this] { job_.stop(); });
    connect(&save_, &QPushButton::clicked, this, &MoodleBankDialog::chooseFile);
    connect(&close_, &QPushButton::clicked, this, &QDialog::reject);
    // The values were set before their signals were connected, so the first texts and the state of
    // the save button need this call.
    showRequest();
}

MoodleBankDialog::~MoodleBankDialog() = default;

// What the chosen variants and levels make, or why they cannot be saved, and how Moodle marks
// each chosen kind.
void MoodleBankDialog::showRequest()
{
    MoodleBankRequest request{firstVariant_.value(), lastVariant_.value(), {}};
    QStringList marking;
    for (int level = FirstLevel; level <= LastLevel; ++level)
        if (levels_[std::size_t(level - FirstLevel)].isChecked()) {
            request.levels.push_back(level);
            marking << fromUtf8(moodleMarkingText(kindOfLevel(level)));
        }
    marking_.setText(marking.join(QLatin1Char('\n')));
    const auto problem = moodleBankProblem(request);
    // A valid request is not enough: the button also stays off while a job runs.
    save_.setEnabled(!problem && !job_.running());
    if (problem)
        status_.setLiveText(fromUtf8(*problem));
    else
        status_.setLiveText(QStringLiteral("В файле будет %1.").arg(fromUtf8(countOf(moodleTaskCount(request), Questions))));
}

void MoodleBankDialog::chooseFile()
{
    // choosing_ keeps a second request from opening another file chooser before the first has
    // returned.
    if (choosing_ || job_.running())
        return;
    choosing_ = true;
    // Variants 3 and 7 suggest "точкомер 3–7.xml".
    const QString name = QStringLiteral("точкомер %1–%2.xml").arg(firstVariant_.value()).arg(lastVariant_.value());
    const QString path = chooseSaveFile(this, QStringLiteral("Сохранить банк вопросов"), QDir(rememberedFolder(FolderKey)).filePath(name),
                                        {QStringLiteral("Moodle XML (*.xml)")})
                             .path;
    // Cleared before the path is examined, so that cancelling leaves the dialog ready for another
    // try.
    choosing_ = false;
    if (path.isEmpty())
        return;
    startSaving(path);
}

void MoodleBankDialog::startSaving(const QString& path)
{
    // Reads and checks the controls anew, because this method is public and can be called without
    // chooseFile.
    MoodleBankRequest request{firstVariant_.value(), lastVariant_.value(), {}};
    for (int level = FirstLevel; level <= LastLevel; ++level)
        if (levels_[std::size_t(level - FirstLevel)].isChecked())
            request.levels.push_back(level);
    if (const auto problem = moodleBankProblem(request)) {
        status_.setLiveText(fromUtf8(*problem));
        return;
    }
    // Kept in a member because finishSaving receives only the bytes.
    target_ = path;
    setBusy(true);
    status_.setLiveText(QStringLiteral("Банк вопросов записывается…"));
    // The work captures the request by value, so it reads no widgets away from the interface
    // thread.
    job_.start(
        moodleTaskCount(request),
        [request](const std::function<bool(int)>& goOn) {
            // A missing result becomes an empty array, which finishSaving takes as the sign of a
            // stopped run.
            return QByteArray::fromStdString(moodleBankXml(request, goOn).value_or(std::string()));
        },
        [this](const QByteArray& xml) { finishSaving(xml); });
}

void MoodleBankDialog::finishSaving(const QByteArray& xml)
{
    // Turns the save button on without a new check: the inputs have been locked since startSaving
    // accepted them.
    setBusy(false);
    const QString where = QDir::toNativeSeparators(target_);
    if (xml.isEmpty()) {
        status_.setLiveText(QStringLiteral("Запись остановлена; файл «%1» не записан.").arg(where));
    } else if (const QString error = writeFileAtomically(target_, xml); !error.isEmpty()) {
        status_.setLiveText(QStringLiteral("Не удалось сохранить «%1»: %2").arg(where, error));
    } else {
        // Remembered only after a successful write, so a folder that failed is not offered next
        // time.
        rememberFolder(FolderKey, target_);
        status_.setLiveText(QStringLiteral("Банк вопросов сохранён в «%1».").arg(where));
    }
    // The stop button that took the focus is now hidden. This must follow setBusy(false), since a
    // disabled button cannot take the focus.
    close_.setFocus();
}

void MoodleBankDialog::setBusy(bool busy)
{
    // The list type is spelled out because pointers to different widget classes do not deduce to
    // one type.
    for (QWidget* control : std::initializer_list<QWidget*>{&firstVariant_, &lastVariant_, &save_, &close_})
        control->setEnabled(!busy);
    for (QCheckBox& box : levels_)
        box.setEnabled(!busy);
    progress_.setVisible(busy);
    stop_.setVisible(busy);
    // Focus moves to the stop button once it is visible, as the button just pressed has been
    // disabled. The way back is left to finishSaving.
    if (busy)
        stop_.setFocus();
}

void MoodleBankDialog::reject()
{
    // Escape or the window's close while the bank is written stops it first.
    job_.stopAndFinish();
    // Runs after the job has been stopped, so the dialog does not close over a running one.
    QDialog::reject();
}

} // namespace tochkomer
