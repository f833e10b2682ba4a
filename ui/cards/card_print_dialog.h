// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cards/card_sheets.h"
#include "desktop/background_job.h"
#include "desktop/live_label.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <functional>

namespace tochkomer {

// The cards of `count` variants from `firstVariant`, with the answer key unless left out, as a
// PDF document; empty when `goOn` (told the pages done after each page) stops it.
QByteArray cardsPdf(int firstVariant, int count, CardOptions options = {}, const std::function<bool(int)>& goOn = {});

// "Печать карточек": which variants, for a training or an exam, of which version of the tasks
// (the newest unless an earlier class's cards are printed again), with the key or without, and
// whether to a PDF file or to a printer; the print
// button is there only where the system has a printer. A PDF is drawn on a thread of its own,
// with its progress shown and a way to stop it; the dialog then says where it went.
class CardPrintDialog final : public QDialog {
public:
    explicit CardPrintDialog(int firstVariant, QWidget* parent = nullptr);
    ~CardPrintDialog() override;

    // Both say what went wrong in a message box; true on success. savePdf writes at once.
    bool savePdf(const QString& path);
    bool print();

    // Starts drawing the cards into `path` on a thread of its own; `finished` follows.
    void startPdf(const QString& path);
    bool writing() const { return job_.running(); }

    void reject() override;

private:
    void choosePdfFile();
    void finishPdf(const QByteArray& pdf);
    bool writePdf(const QString& path, const QByteArray& pdf);
    void setBusy(bool busy);
    CardOptions options() const;

    QSpinBox firstVariant_;
    QSpinBox count_;
    QRadioButton training_;
    QRadioButton exam_;
    QComboBox version_;
    QCheckBox withKey_;
    QPushButton savePdf_;
    QPushButton print_;
    QPushButton moodle_;
    QPushButton stop_;
    QPushButton close_;
    QProgressBar progress_;
    LiveLabel status_;
    const bool hasPrinter_; // asked of the system once: the question may go to a print server

    bool choosing_ = false;
    QString target_;
    BackgroundJob job_{progress_};
};

} // namespace tochkomer
