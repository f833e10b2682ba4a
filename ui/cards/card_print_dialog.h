// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QPushButton>
#include <QSpinBox>

namespace tochkomer {

// The cards of `count` variants from `firstVariant`, with the answer key, as a PDF document.
QByteArray cardsPdf(int firstVariant, int count);

// "Печать карточек": which variants, and whether to a PDF file or to a printer; the print
// button is there only where the system has a printer.
class CardPrintDialog final : public QDialog {
public:
    explicit CardPrintDialog(int firstVariant, QWidget* parent = nullptr);

    // Both say what went wrong in a message box; true on success.
    bool savePdf(const QString& path);
    bool print();

private:
    void choosePdfFile();

    QSpinBox firstVariant_;
    QSpinBox count_;
    QPushButton savePdf_;
    QPushButton print_;
    QPushButton close_;
};

} // namespace tochkomer
