// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "code_analysis.h"
#include "lab/distance_table_model.h"
#include "lab/dot_grid_view.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QWidget>

namespace tochkomer {

// The code lab: the student edits the ten code words, sees every pairwise distance, what the
// code's distance detects and corrects, and what becomes of a sent word with dots flipped on
// the way. It works on a font of its own; the walk always uses the program's font.
class CodeLabWindow final : public QWidget {
    Q_OBJECT

public:
    explicit CodeLabWindow(QWidget* parent = nullptr);

    const Font& font() const { return font_; }
    const CodeAnalysis& analysis() const { return analysis_; }
    DigitPair selectedPair() const { return selectedPair_; }

    // Both say what went wrong in a message box and leave the font as it was; true on success.
    bool openFont(const QString& path);
    bool saveFont(const QString& path);

private:
    void flipWordDot(int digit, int dot);
    void flipReceivedDot(int dot);
    void restoreProgramFont();
    void chooseOpenFile();
    void chooseSaveFile();
    void selectPair(const QModelIndex& cell);
    void refresh();
    void refreshPair();
    void refreshReceived();
    void complain(const QString& text);

    Font font_;
    CodeAnalysis analysis_;
    DigitPair selectedPair_{6, 8};
    Glyph errors_{}; // the dots flipped on the way, 1 = flipped

    QGroupBox wordsBox_;
    DotGridView words_{true};
    QPushButton restoreFont_;
    QPushButton openFile_;
    QPushButton saveFile_;

    QGroupBox distancesBox_;
    DistanceTableModel model_;
    QTableView table_;
    DotGridView pair_{false};
    QLabel pairCaption_;
    QLabel summary_;

    QGroupBox receivedBox_;
    QComboBox sentDigit_;
    DotGridView received_{true};
    QPushButton clearErrors_;
    QLabel verdict_;
    QLabel distancesToWords_;
};

} // namespace tochkomer
