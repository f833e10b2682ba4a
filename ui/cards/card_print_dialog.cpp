// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/card_print_dialog.h"

#include "desktop/atomic_file.h"
#include "desktop/program_settings.h"
#include "engine/tasks/exercise.h"
#include "cards/card_sheets.h"

#include <QBuffer>
#include <QDir>
#include <QFileDialog>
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

constexpr int MostCards = 500;
const QString FolderKey = QStringLiteral("exercises/cardsFolder");

QPageLayout cardPage()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 12, 15, 12),
                       QPageLayout::Millimeter);
}

} // namespace

QByteArray cardsPdf(int firstVariant, int count)
{
    count = cardsThere(firstVariant, count);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(300);
        writer.setPageLayout(cardPage());
        writer.setTitle(QStringLiteral("Карточки с заданиями: варианты %1–%2").arg(firstVariant).arg(firstVariant + count - 1));
        writer.setCreator(QStringLiteral("Точкомер"));
        drawCards(writer, firstVariant, count);
    }
    return buffer.data();
}

CardPrintDialog::CardPrintDialog(int firstVariant, QWidget* parent)
    : QDialog(parent),
      savePdf_(QStringLiteral("Сохранить в &PDF…")),
      print_(QStringLiteral("&Печать…")),
      close_(QStringLiteral("&Закрыть"))
{
    setObjectName(QStringLiteral("CardPrintDialog"));
    setWindowTitle(QStringLiteral("Печать карточек"));
    firstVariant_.setObjectName(QStringLiteral("FirstCardVariant"));
    firstVariant_.setRange(FirstVariant, LastVariant);
    firstVariant_.setValue(firstVariant);
    count_.setObjectName(QStringLiteral("CardCount"));
    count_.setRange(1, MostCards);
    count_.setValue(30);
    savePdf_.setObjectName(QStringLiteral("SavePdf"));
    print_.setObjectName(QStringLiteral("Print"));
    close_.setObjectName(QStringLiteral("Close"));
    savePdf_.setDefault(true);
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        print_.setEnabled(false);
        print_.setToolTip(QStringLiteral("В системе не найдено ни одного принтера"));
    }

    auto* explanation = new QLabel(QStringLiteral(
        "На каждой странице — карточка одного варианта: шесть заданий от простого к трудному, "
        "те же, что получает ученик этого варианта первыми на каждом уровне. Ответы — на отдельных страницах в конце."));
    explanation->setWordWrap(true);
    auto* form = new QFormLayout;
    auto* firstLabel = new QLabel(QStringLiteral("&Первый вариант:"));
    firstLabel->setBuddy(&firstVariant_);
    form->addRow(firstLabel, &firstVariant_);
    auto* countLabel = new QLabel(QStringLiteral("&Число карточек:"));
    countLabel->setBuddy(&count_);
    form->addRow(countLabel, &count_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(&savePdf_);
    buttons->addWidget(&print_);
    buttons->addStretch(1);
    buttons->addWidget(&close_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(explanation);
    layout->addLayout(form);
    layout->addLayout(buttons);
    setMinimumWidth(420);

    connect(&savePdf_, &QPushButton::clicked, this, &CardPrintDialog::choosePdfFile);
    connect(&print_, &QPushButton::clicked, this, &CardPrintDialog::print);
    connect(&close_, &QPushButton::clicked, this, &QDialog::reject);
}

void CardPrintDialog::choosePdfFile()
{
    const int last = firstVariant_.value() + cardsThere(firstVariant_.value(), count_.value()) - 1;
    const QString name = QStringLiteral("карточки %1–%2.pdf").arg(firstVariant_.value()).arg(last);
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Сохранить карточки"),
                                                      QDir(rememberedFolder(FolderKey)).filePath(name),
                                                      QStringLiteral("Документ PDF (*.pdf)"));
    if (!path.isEmpty() && savePdf(path))
        accept();
}

bool CardPrintDialog::savePdf(const QString& path)
{
    if (const QString error = writeFileAtomically(path, cardsPdf(firstVariant_.value(), count_.value()));
        !error.isEmpty()) {
        QMessageBox::warning(this, windowTitle(), QStringLiteral("Не удалось сохранить «%1»: %2").arg(path, error));
        return false;
    }
    rememberFolder(FolderKey, path);
    return true;
}

bool CardPrintDialog::print()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(cardPage());
    printer.setDocName(QStringLiteral("Карточки с заданиями"));
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    drawCards(printer, firstVariant_.value(), count_.value());
    if (printer.printerState() == QPrinter::Error) {
        QMessageBox::warning(this, windowTitle(), QStringLiteral("Принтер сообщил об ошибке; карточки не напечатаны."));
        return false;
    }
    accept();
    return true;
}

} // namespace tochkomer
