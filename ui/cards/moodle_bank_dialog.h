// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/background_job.h"
#include "desktop/live_label.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>

#include <array>

namespace tochkomer {

// "Банк вопросов для Moodle": which variants and levels go into a Moodle XML file of questions,
// and how Moodle will mark each kind. The file is made on a thread of its own, with its progress
// shown and a way to stop it, and written whole or not at all.
class MoodleBankDialog final : public QDialog {
public:
    MoodleBankDialog(int firstVariant, int lastVariant, QWidget* parent = nullptr);
    ~MoodleBankDialog() override;

    // Starts making the bank into `path`; the status line then says where it went, or why not.
    void startSaving(const QString& path);
    bool writing() const { return job_.running(); }

    void reject() override;

private:
    void chooseFile();
    void finishSaving(const QByteArray& xml);
    void showRequest();
    void setBusy(bool busy);

    QSpinBox firstVariant_;
    QSpinBox lastVariant_;
    std::array<QCheckBox, 6> levels_;
    QLabel marking_;
    QPushButton save_;
    QPushButton stop_;
    QPushButton close_;
    QProgressBar progress_;
    LiveLabel status_;

    bool choosing_ = false;
    QString target_;
    BackgroundJob job_{progress_};
};

} // namespace tochkomer
