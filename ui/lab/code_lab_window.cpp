// SPDX-License-Identifier: GPL-3.0-or-later
#include "lab/code_lab_window.h"

#include "board/font_file_reader.h"
#include "desktop/accessible_roles.h"
#include "desktop/atomic_file.h"
#include "desktop/program_settings.h"
#include "desktop/save_file_dialog.h"
#include "desktop/save_question.h"
#include "modules/table_files.h"
#include "desktop/window_placement.h"
#include "engine/code/distance_sheet.h"
#include "engine/code/distance_table_text.h"
#include "engine/code/font_file.h"
#include "lab/code_lab_texts.h"
#include "lab/distance_cell_delegate.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QScrollBar>
#include <QScreen>
#include <QVBoxLayout>

namespace tochkomer {

namespace {

// Runs the code lab, where a student edits the ten code words, sends a digit, adds errors and sees
// the distances and the verdict change. An edit builds a whole new LabWork and pushes it as a
// command on the undo stack; apply() then stores it in work_ and redraws what depends on it, and
// undo and redo take the same way. document_ holds the file's path and the font last saved or
// opened, against which unsaved changes are judged. Opening a font or restoring the program's
// replaces both states in one command, after asking about unsaved changes.
const QString FontFileFilter = QStringLiteral("Шрифт цифр (*.txt);;Все файлы (*)");
// Saving offers text files alone, while opening also lets the student pick a file with another
// extension.
const QString FontSaveFilter = QStringLiteral("Шрифт цифр (*.txt)");

// Fonts and tables share this key, so a dialog for either starts in the folder last used for the
// other.
const QString FolderKey = QStringLiteral("lab/folder");
const QString GeometryKey = QStringLiteral("lab/geometry");

// Gives 1 where the two words disagree and 0 elsewhere; the order of the arguments does not
// matter. Used both for the marks against the program's font and for the compared pair.
Glyph differences(const Glyph& a, const Glyph& b)
{
    Glyph marked{};
    for (int dot = 0; dot < GlyphDots; ++dot)
        marked[dot] = a[dot] != b[dot];
    return marked;
}

// An error of 1 turns the dot over and 0 leaves it: a lit dot with an error arrives dark, a dark
// one lit. The same errors applied again would give back the word sent.
Glyph applied(const Glyph& word, const Glyph& errors)
{
    Glyph received{};
    for (int dot = 0; dot < GlyphDots; ++dot)
        received[dot] = word[dot] ^ errors[dot];
    return received;
}

// Selecting by mouse lets the student copy a sentence without making the label a stop for the Tab
// key.
void setupText(QLabel& label, const char* name)
{
    label.setObjectName(QString::fromLatin1(name));
    label.setWordWrap(true);
    label.setTextInteractionFlags(Qt::TextSelectableByMouse);
    label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void setupButton(QPushButton& button, const char* name, const QString& description)
{
    button.setObjectName(QString::fromLatin1(name));
    button.setAccessibleDescription(description);
    button.setAutoDefault(false);
}

} // namespace

// The build methods make the widgets and connections, and only then does refresh() fill them.
// work_ must hold a font by that time, since the analysis and the views are derived from it.
CodeLabWindow::CodeLabWindow(QWidget* parent)
    : QWidget(parent, Qt::Window),
      wordsBox_(QStringLiteral("Кодовые слова")),
      wordsHelp_(QStringLiteral("Щелчок или пробел меняет точку. Синий круг — точка, изменённая по сравнению "
                                "со шрифтом программы.")),
      restoreFont_(QStringLiteral("&Исходный шрифт")),
      openFile_(QStringLiteral("&Открыть…")),
      saveFile_(QStringLiteral("&Сохранить…")),
      undo_(QStringLiteral("От&менить")),
      redo_(QStringLiteral("&Повторить")),
      channel_(QStringLiteral("&Канал с шумом…")),
      distancesBox_(QStringLiteral("Попарные расстояния")),
      saveTable_(QStringLiteral("Сохранить &таблицу…")),
      receivedBox_(QStringLiteral("Передача с ошибками")),
      clearErrors_(QStringLiteral("&Без ошибок")),
      mnemonics_(*this, {&restoreFont_, &openFile_, &saveFile_, &undo_, &redo_, &channel_, &saveTable_, &clearErrors_})
{
    setAccessibleRole(*this, QAccessible::Window);
    setObjectName(QStringLiteral("CodeLabWindow"));
    // Like the About window: closing hides it, and the main window alone keeps the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    setAcceptDrops(true);
    // The working font and the saved one start equal and without a path, so a fresh lab has
    // nothing to ask about.
    work_.font = Glyphs;
    document_.savedFont = Glyphs;

    buildWords();
    buildDistances();
    buildReceived();
    buildActions();

    // Two columns: what the student edits and sends on the left, what follows on the right.
    // Where the window is smaller than they need, it scrolls.
    auto* columns = new QGridLayout(&content_);
    columns->addWidget(&wordsBox_, 0, 0);
    columns->addWidget(&receivedBox_, 1, 0);
    // The distances take both rows of the right column, beside the words and the transmission.
    columns->addWidget(&distancesBox_, 0, 1, 2, 1);
    columns->setColumnStretch(0, 3);
    columns->setColumnStretch(1, 2);
    columns->setRowStretch(0, 3);
    columns->setRowStretch(1, 2);
    scroller_.setObjectName(QStringLiteral("LabScroller"));
    scroller_.setWidget(&content_);
    // The content grows with the window; the scroll bars come in only once the window is smaller
    // than the content's minimum.
    scroller_.setWidgetResizable(true);
    scroller_.setFrameShape(QFrame::NoFrame);
    scroller_.setFocusPolicy(Qt::NoFocus); // a container: Tab goes to the controls in it
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(&scroller_);

    // Tab follows the buttons as they lie in their grid, row by row, then the transmission, then
    // the table. Each call links one pair, so a new control has to be put between two links. The
    // widgets must already share this window, hence after the layouts.
    setTabOrder(&words_, &restoreFont_);
    setTabOrder(&restoreFont_, &openFile_);
    setTabOrder(&openFile_, &saveFile_);
    setTabOrder(&saveFile_, &channel_);
    setTabOrder(&channel_, &undo_);
    setTabOrder(&undo_, &redo_);
    setTabOrder(&redo_, &sentDigit_);
    setTabOrder(&sentDigit_, &received_);
    setTabOrder(&received_, &clearErrors_);
    setTabOrder(&clearErrors_, &table_);
    setTabOrder(&table_, &saveTable_);

    refresh();
    // Moving the current cell calls selectPair, which draws the pair from analysis_; so this comes
    // after the first refresh().
    table_.setCurrentIndex(model_.index(selectedPair_.first, selectedPair_.second));
    refreshTitle();
    words_.setFocus();
}

// Clearing the stack may still signal the Undo and Redo buttons, which are alive while this body
// runs.
CodeLabWindow::~CodeLabWindow()
{
    // The commands refer to this window; they go first.
    history_.clear();
}

void CodeLabWindow::buildWords()
{
    words_.setObjectName(QStringLiteral("CodeWords"));
    words_.setAccessibleName(QStringLiteral("Кодовые слова цифр 0–9"));
    setupButton(restoreFont_, "RestoreFont", QStringLiteral("Вернуть шрифт программы"));
    setupButton(openFile_, "OpenFont", QStringLiteral("Открыть шрифт из файла"));
    setupButton(saveFile_, "SaveFont", QStringLiteral("Сохранить шрифт в файл"));
    setupButton(undo_, "Undo", QStringLiteral("Отменить последнее изменение"));
    setupButton(redo_, "Redo", QStringLiteral("Повторить отменённое изменение"));
    setupButton(channel_, "ChannelForLabFont", QStringLiteral("Передать этот шрифт через канал с шумом"));
    auto* buttons = new QGridLayout;
    buttons->addWidget(&restoreFont_, 0, 0);
    buttons->addWidget(&openFile_, 0, 1);
    buttons->addWidget(&saveFile_, 0, 2);
    buttons->addWidget(&channel_, 1, 0);
    buttons->addWidget(&undo_, 1, 1);
    buttons->addWidget(&redo_, 1, 2);
    wordsHelp_.setWordWrap(true);
    auto* layout = new QVBoxLayout(&wordsBox_);
    layout->addWidget(&wordsHelp_);
    layout->addWidget(&words_, 1);
    layout->addLayout(buttons);

    connect(&words_, &DotGridView::dotFlipped, this, &CodeLabWindow::flipWordDot);
    connect(&restoreFont_, &QPushButton::clicked, this, &CodeLabWindow::restoreProgramFont);
    connect(&openFile_, &QPushButton::clicked, this, &CodeLabWindow::chooseOpenFile);
    connect(&saveFile_, &QPushButton::clicked, this, &CodeLabWindow::chooseSaveFile);
    // Reads the font at the moment of the click, so the channel gets the words as edited, saved or
    // not.
    connect(&channel_, &QPushButton::clicked, this, [this] { emit channelAsked(work_.font); });
    connect(&undo_, &QPushButton::clicked, &history_, &QUndoStack::undo);
    connect(&redo_, &QPushButton::clicked, &history_, &QUndoStack::redo);
    connect(&history_, &QUndoStack::canUndoChanged, &undo_, &QWidget::setEnabled);
    connect(&history_, &QUndoStack::canRedoChanged, &redo_, &QWidget::setEnabled);
    // The stack signals only changes, and it starts empty; without these lines both buttons would
    // be enabled with nothing to undo or redo.
    undo_.setEnabled(false);
    redo_.setEnabled(false);
}

void CodeLabWindow::buildDistances()
{
    table_.setObjectName(QStringLiteral("DistanceTable"));
    table_.setAccessibleName(QStringLiteral("Таблица попарных расстояний"));
    table_.setModel(&model_);
    // A view does not own its delegate; the table as parent is what deletes it.
    table_.setItemDelegate(new DistanceCellDelegate(&table_));
    table_.setSelectionMode(QAbstractItemView::SingleSelection);
    table_.setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table for the next control instead of walking through its cells; the arrow
    // keys still move between them.
    table_.setTabKeyNavigation(false);
    table_.setCornerButtonEnabled(false);
    // The cells share the room the table gets, and are never smaller than a two-digit number.
    for (QHeaderView* header : {table_.horizontalHeader(), table_.verticalHeader()}) {
        header->setSectionResizeMode(QHeaderView::Stretch);
        header->setMinimumSectionSize(22);
    }
    table_.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_.setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // At least 284 by 224 pixels. With the scroll bars off, cells pushed out of a smaller table
    // could not be brought into view.
    table_.setMinimumSize(10 * 26 + 24, 10 * 20 + 24);

    legend_.setObjectName(QStringLiteral("TableLegend"));
    legend_.setWordWrap(true);
    setupButton(saveTable_, "SaveTable", QStringLiteral("Сохранить таблицу расстояний в файл CSV или книгу Excel"));

    pair_.setObjectName(QStringLiteral("SelectedPair"));
    pair_.setAccessibleName(QStringLiteral("Выбранная пара и её различия"));
    setupText(pairCaption_, "PairCaption");
    setupText(summary_, "Summary");

    auto* pairRow = new QHBoxLayout;
    pairRow->addWidget(&pair_, 3);
    pairRow->addWidget(&pairCaption_, 2);
    auto* layout = new QVBoxLayout(&distancesBox_);
    layout->addWidget(&table_, 3);
    layout->addWidget(&legend_);
    layout->addWidget(&saveTable_, 0, Qt::AlignRight);
    layout->addLayout(pairRow, 1);
    layout->addWidget(&summary_);

    // setModel gives the table a new selection model, so this connection must come after it.
    connect(table_.selectionModel(), &QItemSelectionModel::currentChanged, this, &CodeLabWindow::selectPair);
    connect(&saveTable_, &QPushButton::clicked, this, &CodeLabWindow::saveTable);
    auto* copy = new QAction(QStringLiteral("Копировать таблицу"), &table_);
    copy->setShortcut(QKeySequence::Copy);
    // Copy works on the table only while the table has the focus, and so leaves the shortcut to
    // text selected in a label.
    copy->setShortcutContext(Qt::WidgetShortcut);
    table_.addAction(copy);
    connect(copy, &QAction::triggered, this, &CodeLabWindow::copyTable);
}

void CodeLabWindow::buildReceived()
{
    sentDigit_.setObjectName(QStringLiteral("SentDigit"));
    sentDigit_.setAccessibleName(QStringLiteral("Отправленная цифра"));
    for (int digit = 0; digit < DigitCount; ++digit)
        sentDigit_.addItem(QStringLiteral("Отправлена цифра %1").arg(digit));
    // Set before currentIndexChanged is connected, so that filling the box does not count as
    // sending a digit.
    sentDigit_.setCurrentIndex(work_.sentDigit);
    sentDigit_.setToolTip(QStringLiteral("Другая цифра — новая передача, без ошибок"));
    received_.setObjectName(QStringLiteral("ReceivedWord"));
    received_.setAccessibleName(QStringLiteral("Принятое слово: щелчок или пробел вносит ошибку"));
    setupButton(clearErrors_, "ClearErrors", QStringLiteral("Убрать все ошибки передачи"));
    setupText(verdict_, "Verdict");
    setupText(distancesToWords_, "ReceivedDistances");
    // receivedDistances marks the nearest words with bold tags; the format is fixed rather than
    // left for the label to guess.
    distancesToWords_.setTextFormat(Qt::RichText);
    // A click on a dot may lengthen the verdict; its room is kept from the start, so that the
    // grid under the pointer does not shrink and move the next dot away.
    const int line = verdict_.fontMetrics().lineSpacing();
    verdict_.setMinimumHeight(3 * line);
    distancesToWords_.setMinimumHeight(2 * line);

    auto* controls = new QVBoxLayout;
    controls->addWidget(&sentDigit_);
    controls->addWidget(&clearErrors_);
    controls->addStretch();
    auto* word = new QHBoxLayout;
    word->addLayout(controls);
    word->addWidget(&received_, 1);
    auto* layout = new QVBoxLayout(&receivedBox_);
    layout->addLayout(word, 1);
    layout->addWidget(&verdict_);
    layout->addWidget(&distancesToWords_);

    // The first argument tells which word of the grid was clicked; this grid shows a single word,
    // so the dot is enough.
    connect(&received_, &DotGridView::dotFlipped, this, [this](int, int dot) { flipReceivedDot(dot); });
    connect(&sentDigit_, &QComboBox::currentIndexChanged, this, &CodeLabWindow::sendDigit);
    connect(&clearErrors_, &QPushButton::clicked, this, [this] {
        // Without errors there is nothing to remove, and a push would leave an undo step that
        // changes nothing.
        if (work_.errors != Glyph{})
            change(QStringLiteral("ошибки убраны"), LabWork{work_.font, work_.sentDigit, {}});
    });
}

// These actions stand in no menu: adding them to the window is what makes their keys work,
// wherever in it the focus is.
void CodeLabWindow::buildActions()
{
    const auto addShortcuts = [this](const QList<QKeySequence>& keys, auto slot) {
        auto* action = new QAction(this);
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
        connect(action, &QAction::triggered, this, slot);
    };
    addShortcuts({QKeySequence::Undo}, [this] { history_.undo(); });
    // Both customary keys for redo are given outright, since the standard key differs between
    // platforms.
    addShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)},
                 [this] { history_.redo(); });
    // Closing asks nothing here: the window is only hidden, and the font and its undo history stay
    // in it.
    addShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}, [this] { close(); });
    addShortcuts({QKeySequence::Open}, [this] { chooseOpenFile(); });
    // Saves over the known file without a dialog; a font that has no file yet needs a name first.
    // The result is not needed, because saveFont reports a failure itself.
    addShortcuts({QKeySequence::Save}, [this] {
        if (document_.path.isEmpty())
            chooseSaveFile();
        else
            saveFont(document_.path);
    });
}

void CodeLabWindow::contextMenuEvent(QContextMenuEvent* event)
{
    // exec() returns only when the menu has closed, so the menu can live on the stack.
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("LabMenu"));
    menu.setAccessibleName(QStringLiteral("Меню лаборатории"));
    menu.addAction(QStringLiteral("Канал с шумом…"), this, [this] { emit channelAsked(work_.font); });
    menu.addAction(QStringLiteral("Задания…"), QKeySequence(Qt::CTRL | Qt::Key_E), this, [this] { emit exercisesAsked(); });
    menu.exec(event->globalPos());
}

// For edits that leave the file alone: the command carries no document. Pushing runs the command
// at once, with work_ passed as the state to return to. Callers must therefore change a copy and
// never work_ itself, or undo would have nothing to go back to.
void CodeLabWindow::change(const QString& text, const LabWork& after)
{
    history_.push(new LabChange(
        text, [this](const LabWork& work, const LabDocument* document) { apply(work, document); }, work_, after));
}

// The one place where work_ is replaced after construction, whether by a new edit, an undo or a
// redo. A null document means that the path and the saved font stay as they are.
void CodeLabWindow::apply(const LabWork& work, const LabDocument* document)
{
    // Compared before work_ is overwritten; afterwards the two would always be equal.
    const bool fontChanged = work.font != work_.font;
    work_ = work;
    if (document)
        document_ = *document;
    if (sentDigit_.currentIndex() != work_.sentDigit) {
        // Setting the box from here must not look like the student's choice, or sendDigit would be
        // called in the middle of an undo or redo.
        const QSignalBlocker quiet(sentDigit_);
        sentDigit_.setCurrentIndex(work_.sentDigit);
    }
    // A new font changes every distance, so the whole analysis is done again. Another digit or
    // error touches only the received word.
    if (fontChanged)
        refresh();
    else
        refreshReceived();
    refreshTitle();
    // The local variable hides the signal of the same name, hence this->. Sent last, when the
    // window already shows the new font, and after undo and redo too.
    if (fontChanged)
        emit this->fontChanged(work_.font);
}

// The transmission errors are kept: they say which dots are turned over, not how the word looks,
// so the received word follows an edit of the sent digit's word.
void CodeLabWindow::flipWordDot(int digit, int dot)
{
    LabWork after = work_;
    after.font[digit][dot] ^= 1;
    change(QStringLiteral("точка цифры %1").arg(digit), after);
}

// Changes the error at the dot rather than the dot itself, so a second click on it takes the error
// back.
void CodeLabWindow::flipReceivedDot(int dot)
{
    LabWork after = work_;
    after.errors[dot] ^= 1;
    change(QStringLiteral("ошибка передачи"), after);
}

// A negative index is what the box reports when no item is current. The digit already being sent
// is ignored too, so its errors are not lost.
void CodeLabWindow::sendDigit(int digit)
{
    // Another digit is another transmission: it starts without errors, as a student choosing
    // what to send expects. Undo brings back the digit with its errors.
    if (digit < 0 || digit == work_.sentDigit)
        return;
    change(QStringLiteral("отправлена цифра %1").arg(digit), LabWork{work_.font, digit, {}});
}

void CodeLabWindow::restoreProgramFont()
{
    // A file holding the very same font still goes on, because restoring also lets go of its path.
    if (work_.font == Glyphs && document_.path.isEmpty())
        return;
    if (!maySetAsideFont())
        return;
    LabWork after = work_;
    after.font = Glyphs;
    // change() would not do, as the file is left along with the font. document_ is read after the
    // question: if the student chose to save, undo returns to the file just saved.
    history_.push(new LabChange(
        QStringLiteral("исходный шрифт"),
        [this](const LabWork& work, const LabDocument* document) { apply(work, document); }, work_, after, document_,
        LabDocument{{}, Glyphs}));
}

// The diagonal compares a digit with itself, so the pair chosen before stays. The smaller digit
// goes first: row 8, column 3 gives the pair 3 and 8, the same as row 3, column 8.
void CodeLabWindow::selectPair(const QModelIndex& cell)
{
    if (!cell.isValid() || cell.row() == cell.column())
        return;
    selectedPair_ = {std::min(cell.row(), cell.column()), std::max(cell.row(), cell.column())};
    refreshPair(); // the font, and so the analysis, stay as they are
}

// The analysis comes first, because the summary, the legend and the pair's caption are all read
// from it.
void CodeLabWindow::refresh()
{
    analysis_ = analyseCode(work_.font);
    model_.setAnalysis(analysis_);

    std::vector<DotGridView::Matrix> words;
    // The last field marks the dots that differ from the program's font, the ones the help text
    // calls blue.
    for (int digit = 0; digit < DigitCount; ++digit)
        words.push_back({work_.font[digit], {}, QString::number(digit), QStringLiteral("цифра %1").arg(digit),
                         differences(work_.font[digit], Glyphs[digit])});
    words_.setMatrices(std::move(words));
    summary_.setLiveText(codeSummary(analysis_));
    legend_.setText(tableLegend(analysis_.minimum));
    refreshPair();
    refreshReceived();
}

void CodeLabWindow::refreshPair()
{
    // As the board shows a pair compared whole: the two words and the dots where they differ.
    const Glyph& first = work_.font[selectedPair_.first];
    const Glyph& second = work_.font[selectedPair_.second];
    pair_.setMatrices({{first, {}, QString::number(selectedPair_.first), {}},
                       {second, {}, QString::number(selectedPair_.second), {}},
                       {differences(first, second), {}, QStringLiteral("различия"), {}}});
    // The distance is taken from analysis_, not counted again, so it fits the words drawn above
    // only if analysis_ was made from the present font; refresh() sees to that before calling
    // here.
    pairCaption_.setLiveText(pairCaption(analysis_, selectedPair_));
}

// The received word is not stored anywhere: it is worked out from the sent word and the errors
// each time, so it cannot fall behind either of them.
void CodeLabWindow::refreshReceived()
{
    const int sent = work_.sentDigit;
    const Glyph received = applied(work_.font[sent], work_.errors);
    received_.setMatrices({{received, work_.errors, QStringLiteral("принято"), QStringLiteral("принятое слово")}});
    // The sent digit is passed along although a receiver would not know it; it is needed to tell a
    // right correction from a wrong one.
    const ReceivedAnalysis analysis = analyseReceived(work_.font, sent, received);
    verdict_.setLiveText(receivedVerdict(analysis, sent));
    distancesToWords_.setLiveText(receivedDistances(analysis));
}

void CodeLabWindow::refreshTitle()
{
    // Until a file is opened or saved the lab holds the program's own font, edited or not.
    const QString name =
        document_.path.isEmpty() ? QStringLiteral("шрифт программы") : QFileInfo(document_.path).fileName();
    // Qt shows a modified mark in place of [*] while the window counts as modified, and nothing
    // otherwise. windowTitle() still returns the [*], so messages that reuse the title remove it.
    setWindowTitle(QStringLiteral("Лаборатория кода — %1[*]").arg(name));
    setWindowModified(isFontModified());
}

// True means that the caller may replace or drop the font. A save that fails or whose dialog is
// cancelled gives false, as does any answer other than Save or Discard, so the edits remain.
bool CodeLabWindow::maySetAsideFont()
{
    if (!isFontModified())
        return true;
    switch (askToSave(*this, windowTitle().remove(QStringLiteral("[*]")),
                      QStringLiteral("Шрифт в лаборатории кода изменён и не сохранён. Сохранить изменения?"))) {
    case QMessageBox::Save:
        return document_.path.isEmpty() ? chooseSaveFile() : saveFont(document_.path);
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

bool CodeLabWindow::openFont(const QString& path)
{
    // Read before the question about unsaved changes, so a file that cannot be opened costs the
    // student no decision. The result holds either the font or the message to show.
    const auto read = readFontFile(path);
    if (const auto* error = std::get_if<QString>(&read)) {
        complain(*error);
        return false;
    }
    if (!maySetAsideFont())
        return false;
    const Font& font = std::get<Font>(read);
    LabWork after = work_;
    after.font = font;
    // The opened font is also recorded as the saved one, so it counts as unchanged. The digit and
    // its errors are kept, and undo brings back the former font together with its path.
    history_.push(new LabChange(
        QStringLiteral("открыт шрифт"),
        [this](const LabWork& work, const LabDocument* document) { apply(work, document); }, work_, after, document_,
        LabDocument{QFileInfo(path).absoluteFilePath(), font}));
    rememberFolder(FolderKey, path);
    return true;
}

bool CodeLabWindow::saveFont(const QString& path)
{
    const QByteArray text = QByteArray::fromStdString(writeFontFile(work_.font));
    if (const QString error = writeFileAtomically(path, text); !error.isEmpty()) {
        complain(QStringLiteral("Не удалось сохранить «%1»: %2").arg(path, error));
        return false;
    }
    // Reached only after the file was written, so a failed save leaves the font marked as unsaved.
    // Saving is no undo step: undoing an earlier edit keeps this path and compares with what was
    // saved here.
    document_ = {QFileInfo(path).absoluteFilePath(), work_.font};
    rememberFolder(FolderKey, path);
    refreshTitle();
    return true;
}

void CodeLabWindow::chooseOpenFile()
{
    const QString path =
        QFileDialog::getOpenFileName(this, QStringLiteral("Открыть шрифт"), rememberedFolder(FolderKey), FontFileFilter);
    if (!path.isEmpty())
        openFont(path);
}

bool CodeLabWindow::chooseSaveFile()
{
    const QString name = document_.path.isEmpty() ? QStringLiteral("шрифт.txt") : QFileInfo(document_.path).fileName();
    // The qualified name is needed: the method's own name hides the dialog function. An empty path
    // means that the dialog was cancelled.
    const QString path =
        tochkomer::chooseSaveFile(this, QStringLiteral("Сохранить шрифт"), QDir(rememberedFolder(FolderKey)).filePath(name), {FontSaveFilter}).path;
    return !path.isEmpty() && saveFont(path);
}

void CodeLabWindow::copyTable()
{
    // Tabs between the cells let a spreadsheet paste them into separate columns.
    QApplication::clipboard()->setText(QString::fromStdString(distanceTableText(analysis_.distances, '\t')));
}

void CodeLabWindow::saveTable()
{
    const ChosenSaveFile file = tochkomer::chooseSaveFile(this, QStringLiteral("Сохранить таблицу расстояний"),
                                                          QDir(rememberedFolder(FolderKey)).filePath(QStringLiteral("расстояния.csv")),
                                                          tableFilters());
    if (file.path.isEmpty())
        return;
    // The table is handed over both as comma-separated text and as a sheet, with the format taken
    // from the dialog. An empty error means success; only then is the folder remembered.
    if (const QString error = writeTables(file.path, tableFormat(file), distanceTableText(analysis_.distances, ','),
                                          {distanceSheet(analysis_.distances)});
        !error.isEmpty()) {
        complain(QStringLiteral("Не удалось сохранить «%1»: %2").arg(file.path, error));
        return;
    }
    rememberFolder(FolderKey, file.path);
}

void CodeLabWindow::complain(const QString& text)
{
    QMessageBox::warning(this, windowTitle().remove(QStringLiteral("[*]")), text);
}

// The scroll bar's width is added so that a vertical bar need not take room from the content. Each
// side is then raised separately: 915 by 700 becomes 960 by 700.
QSize CodeLabWindow::sizeHint() const
{
    // Room enough for dots larger than the board's; the grids and the table grow into it.
    return (content_.sizeHint() + QSize(scroller_.verticalScrollBar()->sizeHint().width(), 0))
        .expandedTo(QSize(960, 640));
}

void CodeLabWindow::showBeside(const QWidget& leader)
{
    // Placed once, at the first showing; later the window comes back where the student left it.
    if (!placed_) {
        placed_ = true;
        const QRect available = leader.screen()->availableGeometry();
        // On a first run there is no stored geometry and restoring fails. A stored place may also
        // lie off the main window's screen, for instance after a monitor was unplugged. In both
        // cases the lab gets a new place.
        if (!restoreGeometry(programSettings().value(GeometryKey).toByteArray()) || !available.intersects(geometry()))
            placeNewWindow(*this, leader);
    }
    show();
    // The lab may already be open behind other windows, where show() alone would change nothing.
    raise();
    activateWindow();
}

void CodeLabWindow::closeEvent(QCloseEvent* event)
{
    programSettings().setValue(GeometryKey, saveGeometry());
    QWidget::closeEvent(event);
}

void CodeLabWindow::dragEnterEvent(QDragEnterEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    // Several files or something not on this computer are refused at once, so the pointer shows it
    // before the drop.
    if (urls.size() == 1 && urls.front().isLocalFile())
        event->acceptProposedAction();
}

void CodeLabWindow::dropEvent(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.size() != 1 || !urls.front().isLocalFile())
        return;
    event->acceptProposedAction();
    // Takes the same way as the Open button, with its message for an unreadable file and its
    // question about unsaved changes.
    openFont(urls.front().toLocalFile());
}

} // namespace tochkomer
