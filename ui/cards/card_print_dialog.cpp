// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/card_print_dialog.h"

#include "cards/card_sheets.h"
#include "cards/moodle_bank_dialog.h"
#include "desktop/atomic_file.h"
#include "desktop/program_settings.h"
#include "desktop/save_file_dialog.h"
#include "engine/tasks/exercise.h"

#include <QBuffer>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QVBoxLayout>

namespace tochkomer {

namespace {

// Collects a range of variants and their options in a dialog and sends the cards to a PDF file or
// a printer, or hands the range to the Moodle dialog. The PDF path runs from choosePdfFile to
// startPdf, which reads the widgets, draws through cardsPdf in job_ and comes back to finishPdf
// with the bytes; only then does writePdf put them on disk. savePdf and print do without job_ and
// return when the work is done. target_ carries the chosen path across the drawing, and setBusy
// locks the inputs meanwhile.
constexpr int MostCards = 500;
const QString FolderKey = QStringLiteral("exercises/cardsFolder");

// Side margins of 15 mm leave 180 of A4's 210 mm, the width drawCards lays a card out on, so on
// this page the cards come out at full size. The PDF and the printer both start from this layout.
QPageLayout cardPage()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 12, 15, 12),
                       QPageLayout::Millimeter);
}

} // namespace

// Builds the whole document in memory and writes no file, so a stopped run leaves nothing behind
// on disk. It touches no widget, which lets startPdf run it on another thread.
QByteArray cardsPdf(int firstVariant, int count, CardOptions options, const std::function<bool(int)>& goOn)
{
    // Cut first, so that the title names the last variant that is really drawn and not one past
    // LastVariant.
    count = cardsThere(firstVariant, count);
    QBuffer buffer;
    // The inner scope destroys the writer before the buffer is read, so the bytes returned are the
    // finished document. The buffer is declared outside because the writer needs it until then.
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(300);
        writer.setPageLayout(cardPage());
        writer.setTitle(QStringLiteral("Карточки с заданиями: варианты %1–%2, задания версии %3")
                            .arg(QString::fromStdString(variantLabel(firstVariant, options.setting)),
                                 QString::fromStdString(variantLabel(firstVariant + count - 1, options.setting)))
                            .arg(options.taskVersion));
        writer.setCreator(QStringLiteral("Точкомер"));
        if (!drawCards(writer, firstVariant, count, options, goOn))
            return {};
    }
    return buffer.data();
}

CardPrintDialog::CardPrintDialog(int firstVariant, QWidget* parent)
    : QDialog(parent),
      training_(QStringLiteral("&Тренировка")),
      exam_(QStringLiteral("Контрольная &работа")),
      withKey_(QStringLiteral("Печатать &ключ: ответы на отдельных страницах")),
      savePdf_(QStringLiteral("&Сохранить в PDF…")),
      print_(QStringLiteral("Печ&ать…")),
      moodle_(QStringLiteral("Банк вопросов для &Moodle…")),
      stop_(QStringLiteral("&Остановить")),
      close_(QStringLiteral("&Закрыть")),
      hasPrinter_(!QPrinterInfo::availablePrinters().isEmpty())
{
    setObjectName(QStringLiteral("CardPrintDialog"));
    setWindowTitle(QStringLiteral("Печать карточек"));
    firstVariant_.setObjectName(QStringLiteral("FirstCardVariant"));
    // The range goes before the value: a spin box clips a value to its current range, which by
    // default ends at 99.
    firstVariant_.setRange(FirstVariant, LastVariant);
    firstVariant_.setValue(firstVariant);
    count_.setObjectName(QStringLiteral("CardCount"));
    count_.setRange(1, MostCards);
    count_.setValue(30);
    training_.setObjectName(QStringLiteral("TrainingCards"));
    exam_.setObjectName(QStringLiteral("ExamCards"));
    training_.setChecked(true);
    training_.setToolTip(QStringLiteral("Каждый ответ сразу объясняется; после неверного — похожее задание"));
    exam_.setToolTip(QStringLiteral("Варианты с буквой К (К17): до сохранения результатов ни объяснений, ни правильных "
                                    "ответов, ни баллов; похожих заданий нет"));
    version_.setObjectName(QStringLiteral("CardTaskVersion"));
    // Counts down so that the newest version is added first, and a combo box selects the first
    // item it gets. The number travels as the item's data, which options() reads, so the wording
    // of the item is free to change.
    for (int version = TaskVersion; version >= FirstTaskVersion; --version)
        version_.addItem(version == TaskVersion ? QStringLiteral("%1 — новейшая").arg(version) : QString::number(version),
                         version);
    version_.setToolTip(QStringLiteral("Прежняя версия печатает снова те карточки, что уже есть у класса: "
                                       "её номер стоит на каждой карточке и в ключе"));
    withKey_.setObjectName(QStringLiteral("WithKey"));
    withKey_.setChecked(true);
    savePdf_.setObjectName(QStringLiteral("SavePdf"));
    print_.setObjectName(QStringLiteral("Print"));
    moodle_.setObjectName(QStringLiteral("MoodleBank"));
    moodle_.setToolTip(QStringLiteral("Те же задания — вопросами для теста в Moodle"));
    close_.setObjectName(QStringLiteral("Close"));
    stop_.setObjectName(QStringLiteral("StopPdf"));
    progress_.setObjectName(QStringLiteral("PdfProgress"));
    progress_.setAccessibleName(QStringLiteral("Запись карточек"));
    status_.setObjectName(QStringLiteral("CardStatus"));
    status_.setWordWrap(true);
    status_.setTextInteractionFlags(Qt::TextSelectableByMouse);
    savePdf_.setDefault(true);
    if (!hasPrinter_) {
        print_.setEnabled(false);
        print_.setToolTip(QStringLiteral("В системе не найдено ни одного принтера"));
    }

    auto* explanation = new QLabel(QStringLiteral(
        "На каждой странице — карточка одного варианта: шесть заданий от простого к трудному, "
        "те же, что получает ученик этого варианта первыми на каждом уровне. У контрольной работы номера вариантов "
        "с буквой К (К17), свои задания, и до сохранения результатов ученик не видит ни объяснений, ни правильных ответов."));
    explanation->setWordWrap(true);
    auto* form = new QFormLayout;
    auto* firstLabel = new QLabel(QStringLiteral("&Первый вариант:"));
    firstLabel->setBuddy(&firstVariant_);
    form->addRow(firstLabel, &firstVariant_);
    auto* countLabel = new QLabel(QStringLiteral("&Число карточек:"));
    countLabel->setBuddy(&count_);
    form->addRow(countLabel, &count_);
    auto* settings = new QHBoxLayout;
    // Radio buttons exclude each other among siblings, and the layout makes both children of this
    // dialog. So options() need only ask exam_.
    settings->addWidget(&training_);
    settings->addWidget(&exam_);
    settings->addStretch(1);
    auto* settingLabel = new QLabel(QStringLiteral("Как раздать:"));
    form->addRow(settingLabel, settings);
    auto* versionLabel = new QLabel(QStringLiteral("&Версия заданий:"));
    versionLabel->setBuddy(&version_);
    form->addRow(versionLabel, &version_);
    form->addRow(QString(), &withKey_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(&savePdf_);
    buttons->addWidget(&print_);
    buttons->addWidget(&moodle_);
    buttons->addStretch(1);
    buttons->addWidget(&stop_);
    buttons->addWidget(&close_);
    // The layout makes the widget members children of the dialog. They are members, not heap
    // objects, and are destroyed before the QDialog base, each leaving its parent as it goes, so
    // the base does not delete them a second time.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(explanation);
    layout->addLayout(form);
    layout->addWidget(&progress_);
    layout->addWidget(&status_);
    layout->addLayout(buttons);
    setMinimumWidth(420);
    progress_.hide();
    stop_.hide();

    connect(&stop_, &QPushButton::clicked, this, [this] { job_.stop(); });
    connect(&savePdf_, &QPushButton::clicked, this, &CardPrintDialog::choosePdfFile);
    connect(&print_, &QPushButton::clicked, this, &CardPrintDialog::print);
    connect(&moodle_, &QPushButton::clicked, this, [this] {
        // The bank takes the first and last variant, both included, hence the minus one: 30 cards
        // from variant 17 end at 46, unless LastVariant cuts them short.
        const int first = firstVariant_.value();
        MoodleBankDialog bank(first, first + cardsThere(first, count_.value()) - 1, this);
        bank.exec();
    });
    connect(&close_, &QPushButton::clicked, this, &QDialog::reject);
}

// Members go in reverse order of declaration, so job_, declared last, is destroyed while the
// progress_ bar it was given still exists.
CardPrintDialog::~CardPrintDialog() = default;

void CardPrintDialog::choosePdfFile()
{
    // A second press while the file dialog opens, or while cards are written, opens nothing more.
    if (choosing_ || job_.running())
        return;
    choosing_ = true;
    // The file name gives the variants that will really be drawn, cut at LastVariant as cardsPdf
    // cuts them.
    const int last = firstVariant_.value() + cardsThere(firstVariant_.value(), count_.value()) - 1;
    const CardOptions chosen = options();
    const QString name = QStringLiteral("карточки %1–%2%3.pdf")
                             .arg(QString::fromStdString(variantLabel(firstVariant_.value(), chosen.setting)),
                                  QString::fromStdString(variantLabel(last, chosen.setting)),
                                  chosen.withKey ? QString() : QStringLiteral(" без ответов"));
    const QString path = chooseSaveFile(this, QStringLiteral("Сохранить карточки"), QDir(rememberedFolder(FolderKey)).filePath(name),
                                        {QStringLiteral("Документ PDF (*.pdf)")})
                             .path;
    // Cleared before startPdf, and on a cancelled choice too, or the button would do nothing from
    // then on.
    choosing_ = false;
    if (!path.isEmpty())
        startPdf(path);
}

// Expects no drawing to be under way: target_ is overwritten here, and finishPdf reads it for the
// run that ends.
void CardPrintDialog::startPdf(const QString& path)
{
    target_ = path;
    const CardOptions chosen = options();
    setBusy(true);
    status_.setLiveText(QStringLiteral("Карточки записываются…"));
    // The widgets are read here, and the drawing function captures plain copies, since widgets may
    // be used only on the GUI thread. The callback to finishPdf does touch them, so it has to run
    // there.
    const int first = firstVariant_.value();
    const int count = count_.value();
    job_.start(
        cardPages(first, count, chosen),
        [first, count, chosen](const std::function<bool(int)>& goOn) { return cardsPdf(first, count, chosen, goOn); },
        [this](const QByteArray& pdf) { finishPdf(pdf); });
}

// Empty bytes are the sign of a stopped run, as cardsPdf returns nothing else for one. A failed
// write is told apart by writePdf, which has already shown the reason, so the status line stays
// short.
void CardPrintDialog::finishPdf(const QByteArray& pdf)
{
    setBusy(false);
    const QString where = QDir::toNativeSeparators(target_);
    if (pdf.isEmpty())
        status_.setLiveText(QStringLiteral("Запись остановлена; файл «%1» не записан.").arg(where));
    else if (writePdf(target_, pdf))
        status_.setLiveText(QStringLiteral("Карточки сохранены в «%1».").arg(where));
    else
        status_.setLiveText(QStringLiteral("Карточки не сохранены."));
    // Comes after setBusy(false), because a disabled button cannot take the focus, which stop_
    // lost when it was hidden.
    close_.setFocus();
}

// The inputs are locked so that they keep showing what is being drawn; the drawing itself works
// from copies. A new input that affects the cards belongs in this list.
void CardPrintDialog::setBusy(bool busy)
{
    for (QWidget* control : std::initializer_list<QWidget*>{&firstVariant_, &count_, &training_, &exam_, &version_, &withKey_,
                                                            &savePdf_, &moodle_, &close_})
        control->setEnabled(!busy);
    // Kept out of the list above, which would enable printing after a PDF even where the system
    // has no printer.
    print_.setEnabled(!busy && hasPrinter_);
    progress_.setVisible(busy);
    stop_.setVisible(busy);
    if (busy)
        stop_.setFocus();
}

void CardPrintDialog::reject()
{
    // Escape or the window's close while cards are written stops them first.
    job_.stopAndFinish();
    QDialog::reject();
}

// Draws on the caller's thread and blocks until the file is written. No goOn is passed, so nothing
// can stop it and the progress bar stays still.
bool CardPrintDialog::savePdf(const QString& path)
{
    return writePdf(path, cardsPdf(firstVariant_.value(), count_.value(), options()));
}

CardOptions CardPrintDialog::options() const
{
    return {exam_.isChecked() ? TaskSetting::Exam : TaskSetting::Training, withKey_.isChecked(),
            version_.currentData().toInt()};
}

bool CardPrintDialog::writePdf(const QString& path, const QByteArray& pdf)
{
    // An empty string means success here; otherwise it is the reason shown to the user.
    if (const QString error = writeFileAtomically(path, pdf); !error.isEmpty()) {
        QMessageBox::warning(this, windowTitle(), QStringLiteral("Не удалось сохранить «%1»: %2").arg(path, error));
        return false;
    }
    // Reached only after a successful write, so a folder that could not be written to is not
    // offered next time.
    rememberFolder(FolderKey, path);
    return true;
}

// False covers both a cancelled print dialog, which needs no message, and a printer error, which
// shows one. After success the dialog closes itself.
bool CardPrintDialog::print()
{
    QPrinter printer(QPrinter::HighResolution);
    // Only a starting point: the print dialog may change the paper, and drawCards then measures
    // the page it really gets.
    printer.setPageLayout(cardPage());
    printer.setDocName(QStringLiteral("Карточки с заданиями"));
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    drawCards(printer, firstVariant_.value(), count_.value(), options());
    // Asked after drawCards has returned, when its painter is gone and the print job has been
    // ended.
    if (printer.printerState() == QPrinter::Error) {
        QMessageBox::warning(this, windowTitle(), QStringLiteral("Принтер сообщил об ошибке; карточки не напечатаны."));
        return false;
    }
    accept();
    return true;
}

} // namespace tochkomer
