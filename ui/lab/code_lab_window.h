// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/code/code_analysis.h"
#include "desktop/button_mnemonics.h"
#include "desktop/live_label.h"
#include "lab/distance_table_model.h"
#include "board/dot_grid_view.h"
#include "lab/lab_change.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QScrollArea>
#include <QTableView>
#include <QUndoStack>
#include <QWidget>

namespace tochkomer {

// The code lab: the student edits the ten code words, sees every pairwise distance, what the
// code's distance detects and corrects, and what becomes of a sent word with dots flipped on
// the way. It works on a font of its own; the walk always uses the program's font. Every change
// can be undone, and a font edited but not saved is never lost without asking.
class CodeLabWindow final : public QWidget {
    Q_OBJECT

public:
    explicit CodeLabWindow(QWidget* parent = nullptr);
    ~CodeLabWindow() override;

    const Font& font() const { return work_.font; }
    const CodeAnalysis& analysis() const { return analysis_; }
    DigitPair selectedPair() const { return selectedPair_; }
    const QString& fontPath() const { return document_.path; }
    bool isFontModified() const { return work_.font != document_.savedFont; }
    QUndoStack& history() { return history_; }

    // Both say what went wrong in a message box and leave the font as it was; true on success.
    // Opening asks first what to do with unsaved edits, and is false when the student cancels.
    bool openFont(const QString& path);
    bool saveFont(const QString& path);

    // Asks, where the font has unsaved edits, whether to save them, drop them or stay; true
    // when the font may now be replaced or lost.
    bool maySetAsideFont();

    // Shows the lab; the first time where the settings had it, or else beside `leader`
    // without hiding it where the screen has room.
    void showBeside(const QWidget& leader);

    // All of the lab without scrolling; the screen may have less room, and then it scrolls.
    QSize sizeHint() const override;

signals:
    // What the lab's font was last set to, for windows that study it too.
    void fontChanged(const Font& font);
    // The student asks to send the lab's font through the noisy channel.
    void channelAsked(const Font& font);
    // The student asks for the tasks (the lab's menu or Ctrl+E).
    void exercisesAsked();

protected:
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void buildWords();
    void buildDistances();
    void buildReceived();
    void buildActions();

    void change(const QString& text, const LabWork& after);
    void apply(const LabWork& work, const LabDocument* document);
    void flipWordDot(int digit, int dot);
    void flipReceivedDot(int dot);
    void sendDigit(int digit);
    void restoreProgramFont();
    void chooseOpenFile();
    bool chooseSaveFile();
    void saveTable();
    void copyTable();
    void selectPair(const QModelIndex& cell);
    void refresh();
    void refreshPair();
    void refreshReceived();
    void refreshTitle();
    void complain(const QString& text);

    LabWork work_;
    LabDocument document_;
    CodeAnalysis analysis_;
    DigitPair selectedPair_{6, 8};
    QUndoStack history_;
    bool placed_ = false;

    QScrollArea scroller_;
    QWidget content_;

    QGroupBox wordsBox_;
    QLabel wordsHelp_;
    DotGridView words_{true};
    QPushButton restoreFont_;
    QPushButton openFile_;
    QPushButton saveFile_;
    QPushButton undo_;
    QPushButton redo_;
    QPushButton channel_;

    QGroupBox distancesBox_;
    DistanceTableModel model_;
    QTableView table_;
    QLabel legend_;
    QPushButton saveTable_;
    DotGridView pair_{false};
    LiveLabel pairCaption_;
    LiveLabel summary_;

    QGroupBox receivedBox_;
    QComboBox sentDigit_;
    DotGridView received_{true};
    QPushButton clearErrors_;
    LiveLabel verdict_;
    LiveLabel distancesToWords_;

    ButtonMnemonics mnemonics_;
};

} // namespace tochkomer
