// SPDX-License-Identifier: GPL-3.0-or-later
// The code lab as a class uses it: undo, unsaved work, files, the clipboard, the keyboard and
// what a screen reader gets.
#include "support/code_lab_fixture.h"
#include "support/font_files.h"
#include "support/file_dialog_answerer.h"
#include "support/message_box_answerer.h"
#include "support/popup_menu_answerer.h"
#include "support/workbook_cells.h"

#include "engine/code/distance_table_text.h"
#include "engine/code/font_file.h"

#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QScrollArea>
#include <QSettings>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>

#include <set>

namespace tochkomer {
namespace {

using testing::CodeLab;
using testing::FileDialogAnswerer;
using testing::MessageBoxAnswerer;

class Classroom : public CodeLab {
protected:
    Classroom() : lab(openLab()), words(part<DotGridView>(lab, "CodeWords")) {}

    void flip(int digit, int dot) { QTest::mouseClick(&words, Qt::LeftButton, {}, words.dotCentre(digit, dot)); }
    // Keys as a user types them into the lab, which is then the active window.
    void press(QWidget& target, QKeySequence keys)
    {
        lab.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&lab));
        QTest::keySequence(&target, keys);
    }

    CodeLabWindow& lab;
    DotGridView& words;
};

TEST_F(Classroom, EveryChangeIsUndoneAndRedoneByEachKey)
{
    auto& received = part<DotGridView>(lab, "ReceivedWord");
    auto& sent = part<QComboBox>(lab, "SentDigit");
    QTemporaryDir dir;
    Font other = Glyphs;
    other[0] = Glyphs[1];
    const QString path = testing::writeFontTo(dir, QStringLiteral("другой.txt"), other);

    // Each step's font and received word, from the start.
    std::vector<std::pair<Font, std::vector<DotGridView::Matrix>>> steps;
    const auto note = [&] { steps.push_back({lab.font(), received.matrices()}); };
    note();
    flip(2, 0);
    note();
    QTest::mouseClick(&received, Qt::LeftButton, {}, received.dotCentre(0, 3));
    note();
    sent.setCurrentIndex(4);
    note();
    {
        MessageBoxAnswerer discard({}, QMessageBox::Discard); // the flip is unsaved: Open asks first
        ASSERT_TRUE(lab.openFont(path));
    }
    note();

    const struct {
        const char* what;
        QKeySequence undo, redo;
    } keys[] = {
        {"Ctrl+Z, Ctrl+Shift+Z", QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
        {"Ctrl+Z, Ctrl+Y", QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)},
    };
    for (const auto& k : keys) {
        SCOPED_TRACE(k.what);
        for (int step = int(steps.size()) - 2; step >= 0; --step) {
            press(words, k.undo);
            EXPECT_TRUE(lab.font() == steps[step].first) << "undo to step " << step;
            EXPECT_TRUE(received.matrices()[0].dots == steps[step].second[0].dots) << "undo to step " << step;
            EXPECT_TRUE(received.matrices()[0].marked == steps[step].second[0].marked) << "undo to step " << step;
        }
        for (std::size_t step = 1; step < steps.size(); ++step) {
            press(words, k.redo);
            EXPECT_TRUE(lab.font() == steps[step].first) << "redo to step " << step;
            EXPECT_TRUE(received.matrices()[0].dots == steps[step].second[0].dots) << "redo to step " << step;
        }
    }
    EXPECT_EQ(sent.currentIndex(), 4);
}

TEST_F(Classroom, ChoosingAnotherDigitStartsAFreshTransmissionThatUndoTakesBack)
{
    auto& received = part<DotGridView>(lab, "ReceivedWord");
    auto& sent = part<QComboBox>(lab, "SentDigit");
    QTest::mouseClick(&received, Qt::LeftButton, {}, received.dotCentre(0, 3));
    sent.setCurrentIndex(2);
    EXPECT_TRUE(received.matrices()[0].dots == Glyphs[2]) << "no errors carried over";
    EXPECT_TRUE(received.matrices()[0].marked == Glyph{});
    EXPECT_TRUE(text(lab, "Verdict").startsWith(QStringLiteral("Ошибок нет")));
    lab.history().undo();
    EXPECT_EQ(sent.currentIndex(), 8);
    EXPECT_EQ(received.matrices()[0].marked[3], 1);
}

TEST_F(Classroom, TheTitleNamesTheFileAndMarksUnsavedEdits)
{
    EXPECT_EQ(lab.windowTitle(), QStringLiteral("Лаборатория кода — шрифт программы[*]"));
    EXPECT_FALSE(lab.isWindowModified());
    flip(0, 0);
    EXPECT_TRUE(lab.isWindowModified());
    EXPECT_EQ(words.matrices()[0].changed[0], 1) << "the edited dot is ringed";
    EXPECT_EQ(words.matrices()[0].changed[1], 0);
    lab.history().undo();
    EXPECT_FALSE(lab.isWindowModified()) << "back to the font it was";
    EXPECT_TRUE(words.matrices()[0].changed == Glyph{});

    flip(0, 0);
    QTemporaryDir dir;
    ASSERT_TRUE(lab.saveFont(dir.filePath(QStringLiteral("мой.txt"))));
    EXPECT_EQ(lab.windowTitle(), QStringLiteral("Лаборатория кода — мой.txt[*]"));
    EXPECT_FALSE(lab.isWindowModified());
    EXPECT_EQ(words.matrices()[0].changed[0], 1) << "still unlike the program's font";
}

TEST_F(Classroom, AnOpenedFontIsUnmodifiedAndUndoingTheOpenTakesItsFileBackToo)
{
    QTemporaryDir dir;
    Font other = Glyphs;
    other[4] = Glyphs[7];
    const QString path = testing::writeFontTo(dir, QStringLiteral("урок.txt"), other);
    ASSERT_TRUE(lab.openFont(path));
    EXPECT_EQ(lab.windowTitle(), QStringLiteral("Лаборатория кода — урок.txt[*]"));
    EXPECT_FALSE(lab.isWindowModified()) << "a font just opened is as its file holds it";
    EXPECT_FALSE(lab.isFontModified());

    lab.history().undo();
    EXPECT_TRUE(lab.font() == Glyphs);
    EXPECT_EQ(lab.windowTitle(), QStringLiteral("Лаборатория кода — шрифт программы[*]")) << "the file's name left behind";
    EXPECT_FALSE(lab.isWindowModified()) << "the program's font again, unmodified";
    {
        // With no file, a save asks where to: the undone file is not written over.
        FileDialogAnswerer cancel(QString{});
        MessageBoxAnswerer none;
        press(words, QKeySequence::Save);
        EXPECT_EQ(cancel.shown, 1) << "Ctrl+S saved to the file whose opening was undone";
    }

    lab.history().redo();
    EXPECT_TRUE(lab.font() == other);
    EXPECT_EQ(lab.windowTitle(), QStringLiteral("Лаборатория кода — урок.txt[*]"));
    EXPECT_FALSE(lab.isWindowModified());
}

// The ways an edited font can be replaced or lost, each answered with Cancel and then Discard.
TEST_F(Classroom, NothingUnsavedIsLostWithoutAsking)
{
    QTemporaryDir dir;
    Font other = Glyphs;
    other[9] = Glyphs[8];
    const QString otherPath = testing::writeFontTo(dir, QStringLiteral("другой.txt"), other);
    const struct {
        const char* what;
        std::function<void()> act;
        std::function<bool()> done;
    } ways[] = {
        {"Open", [&] { lab.openFont(otherPath); }, [&] { return lab.font() == other; }},
        {"Исходный шрифт", [&] { QTest::mouseClick(&part<QPushButton>(lab, "RestoreFont"), Qt::LeftButton); },
         [&] { return lab.font() == Glyphs; }},
        {"the Выход button", [&] { QTest::mouseClick(&button("Button5"), Qt::LeftButton); },
         [&] { return !Form1.isVisible(); }},
        {"the menu's Выход", [&] { action("N1").trigger(); }, [&] { return !Form1.isVisible(); }},
        {"closing the main window", [&] { Form1.close(); }, [&] { return !Form1.isVisible(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.what);
        Form1.show();
        flip(5, 5);
        const Font edited = lab.font();
        {
            MessageBoxAnswerer cancel({}, QMessageBox::Cancel);
            way.act();
            ASSERT_EQ(cancel.seen.size(), 1u) << "asked once";
            EXPECT_TRUE(cancel.seen[0].text.contains(QStringLiteral("не сохранён")));
            EXPECT_EQ(cancel.seen[0].buttons, 3) << "save, discard, cancel";
        }
        EXPECT_TRUE(lab.font() == edited) << "Cancel keeps the edits";
        EXPECT_TRUE(Form1.isVisible()) << "Cancel keeps the program running";
        {
            MessageBoxAnswerer discard({}, QMessageBox::Discard);
            way.act();
            EXPECT_EQ(discard.seen.size(), 1u);
        }
        EXPECT_TRUE(way.done());
        // Back to an unedited program font for the next way.
        lab.history().clear();
        MessageBoxAnswerer quiet({}, QMessageBox::Discard);
        QTest::mouseClick(&part<QPushButton>(lab, "RestoreFont"), Qt::LeftButton);
        ASSERT_FALSE(lab.isFontModified());
    }
}

TEST_F(Classroom, SaveInTheQuestionSavesAndGoesOn)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("урок.txt"));
    flip(1, 1);
    const Font edited = lab.font();
    MessageBoxAnswerer save({}, QMessageBox::Save);
    FileDialogAnswerer choose(path);
    QTest::mouseClick(&button("Button5"), Qt::LeftButton);
    EXPECT_EQ(choose.shown, 1) << "a new font asks where to save it";
    EXPECT_FALSE(Form1.isVisible()) << "saved, so the program ends";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto read = parseFontFile(file.readAll().toStdString());
    ASSERT_TRUE(std::holds_alternative<Font>(read));
    EXPECT_EQ(std::get<Font>(read), edited);
}

TEST_F(Classroom, ASaveCancelledOrFailedInTheQuestionKeepsTheFontAndTheProgram)
{
    QTemporaryDir dir;
    const struct {
        const char* what;
        QString path; // what the file dialog answers; empty: Cancel
        std::size_t messages; // the question, and a failure's message
    } cases[] = {
        {"the file dialog cancelled", QString{}, 1},
        {"the save failing", dir.filePath(QStringLiteral("нет/урок.txt")), 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Form1.show();
        flip(2, 2);
        const Font edited = lab.font();
        MessageBoxAnswerer save({}, QMessageBox::Save);
        FileDialogAnswerer choose(c.path);
        QTest::mouseClick(&button("Button5"), Qt::LeftButton);
        EXPECT_EQ(choose.shown, 1);
        EXPECT_EQ(save.seen.size(), c.messages);
        EXPECT_TRUE(Form1.isVisible()) << "the program ended with the font not saved";
        EXPECT_TRUE(lab.font() == edited);
        EXPECT_TRUE(lab.isWindowModified());
        lab.history().undo();
    }
}

TEST_F(Classroom, WithNothingUnsavedTheProgramEndsWithoutAQuestion)
{
    flip(1, 1);
    lab.history().undo();
    MessageBoxAnswerer none;
    QTest::mouseClick(&button("Button5"), Qt::LeftButton);
    EXPECT_TRUE(none.seen.empty());
    EXPECT_FALSE(Form1.isVisible());
}

TEST_F(Classroom, FileDialogsStartInTheLastFolderOrElseDocuments)
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    for (bool exists : {false, true}) {
        SCOPED_TRACE(exists ? "with a Documents folder" : "with none");
        if (exists) {
            ASSERT_TRUE(QDir().mkpath(documents));
        }
        FileDialogAnswerer cancel;
        QTest::mouseClick(&part<QPushButton>(lab, "OpenFont"), Qt::LeftButton);
        ASSERT_EQ(cancel.shown, 1);
        EXPECT_EQ(cancel.openedIn, QDir(exists ? documents : QDir::homePath()).absolutePath());
    }
    QTemporaryDir dir;
    ASSERT_TRUE(lab.saveFont(dir.filePath(QStringLiteral("a.txt"))));
    for (const char* button : {"OpenFont", "SaveFont", "SaveTable"}) {
        SCOPED_TRACE(button);
        FileDialogAnswerer cancel;
        QTest::mouseClick(&part<QPushButton>(lab, button), Qt::LeftButton);
        ASSERT_EQ(cancel.shown, 1);
        EXPECT_EQ(cancel.openedIn, QDir(dir.path()).absolutePath());
    }
    EXPECT_EQ(QSettings(QStringLiteral("tochkomer"), QStringLiteral("tochkomer")).value(QStringLiteral("lab/folder")),
              QDir(dir.path()).absolutePath());
}

TEST_F(Classroom, ANameTypedWithoutAnExtensionGetsItsFiltersAndCtrlOOpensIt)
{
    QTemporaryDir dir;
    flip(8, 3);
    const Font edited = lab.font();
    {
        FileDialogAnswerer choose(dir.filePath(QStringLiteral("font8-d3")));
        press(words, QKeySequence::Save);
        ASSERT_EQ(choose.shown, 1) << "Ctrl+S asked nowhere to save a new font";
    }
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("font8-d3")))) << "saved under no extension";
    ASSERT_TRUE(QFile::exists(dir.filePath(QStringLiteral("font8-d3.txt")))) << "not saved with the filter's extension";
    {
        FileDialogAnswerer choose(dir.filePath(QStringLiteral("расстояния-лаб")));
        QTest::mouseClick(&part<QPushButton>(lab, "SaveTable"), Qt::LeftButton);
    }
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("расстояния-лаб.csv"))));

    MessageBoxAnswerer discard({}, QMessageBox::Discard);
    QTest::mouseClick(&part<QPushButton>(lab, "RestoreFont"), Qt::LeftButton);
    ASSERT_FALSE(lab.font() == edited);
    FileDialogAnswerer choose(dir.filePath(QStringLiteral("font8-d3.txt")));
    press(words, QKeySequence::Open);
    ASSERT_EQ(choose.shown, 1) << "Ctrl+O opened no file dialog";
    EXPECT_TRUE(lab.font() == edited) << "Ctrl+O did not open the font chosen";
}

TEST_F(Classroom, ItComesBackWhereItWasLeft)
{
    lab.setGeometry(120, 90, 800, 520);
    lab.close();
    CodeLabWindow again;
    again.showBeside(Form1);
    EXPECT_EQ(again.geometry(), QRect(120, 90, 800, 520));
}

TEST_F(Classroom, ADroppedFontFileOpens)
{
    QTemporaryDir dir;
    Font other = Glyphs;
    other[4][0] ^= 1;
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(testing::writeFontTo(dir, QStringLiteral("брошенный.txt"), other))});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&lab, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&lab, &drop);
    EXPECT_TRUE(lab.font() == other);
    EXPECT_EQ(lab.windowTitle(), QStringLiteral("Лаборатория кода — брошенный.txt[*]"));
}

TEST_F(Classroom, TheTableCopiesAsTabsAndSavesAsCsv)
{
    auto& table = part<QTableView>(lab, "DistanceTable");
    table.setFocus();
    QApplication::clipboard()->clear();
    press(table, QKeySequence::Copy);
    EXPECT_EQ(QApplication::clipboard()->text(),
              QString::fromStdString(distanceTableText(analyseCode(Glyphs).distances, '\t')));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("таблица.csv"));
    FileDialogAnswerer choose(path);
    QTest::mouseClick(&part<QPushButton>(lab, "SaveTable"), Qt::LeftButton);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(), distanceTableText(analyseCode(Glyphs).distances, ','));
}

TEST_F(Classroom, TheTableSavesAsAWorkbookOfNumbersAndAsASemicolonCsv)
{
    QTemporaryDir dir;
    const auto distances = analyseCode(Glyphs).distances;
    {
        FileDialogAnswerer choose(dir.filePath(QStringLiteral("расстояния")));
        choose.nameFilter = QStringLiteral("Книга Excel (*.xlsx)");
        QTest::mouseClick(&part<QPushButton>(lab, "SaveTable"), Qt::LeftButton);
        ASSERT_EQ(choose.shown, 1);
    }
    const auto read = testing::readWorkbook(QFile::encodeName(dir.filePath(QStringLiteral("расстояния.xlsx"))).toStdString());
    ASSERT_EQ(read.failure, "");
    const auto& sheet = read.sheets.at("Расстояния");
    EXPECT_EQ(sheet.frozen, "A2");
    for (int row = 0; row < DigitCount; ++row)
        for (int column = 0; column < DigitCount; ++column) {
            const auto cell = sheet.cells.find({row + 2, column + 2});
            if (row == column) {
                EXPECT_TRUE(cell == sheet.cells.end()) << "the diagonal is empty";
                continue;
            }
            ASSERT_TRUE(cell != sheet.cells.end()) << row << "–" << column;
            EXPECT_EQ(cell->second.type, "n");
            EXPECT_EQ(testing::numberIn(cell->second.value), distances[std::size_t(row)][std::size_t(column)]);
        }
    {
        FileDialogAnswerer choose(dir.filePath(QStringLiteral("для таблиц.csv")));
        choose.nameFilter = QStringLiteral("CSV для Excel и LibreOffice, точка с запятой (*.csv)");
        QTest::mouseClick(&part<QPushButton>(lab, "SaveTable"), Qt::LeftButton);
    }
    QFile file(dir.filePath(QStringLiteral("для таблиц.csv")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    EXPECT_EQ(lines.at(0), "\xEF\xBB\xBF" "Цифра;0;1;2;3;4;5;6;7;8;9\r");
    EXPECT_EQ(lines.at(1), QByteArray("0;;") + QByteArray::number(distances[0][1]) + ";" + QByteArray::number(distances[0][2]) +
                               ";" + QByteArray::number(distances[0][3]) + ";" + QByteArray::number(distances[0][4]) + ";" +
                               QByteArray::number(distances[0][5]) + ";" + QByteArray::number(distances[0][6]) + ";" +
                               QByteArray::number(distances[0][7]) + ";" + QByteArray::number(distances[0][8]) + ";" +
                               QByteArray::number(distances[0][9]) + "\r");
}

TEST_F(Classroom, EscapeAndCtrlWCloseIt)
{
    for (QKeySequence keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        SCOPED_TRACE(keys.toString().toStdString());
        lab.showBeside(Form1);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&lab));
        press(words, keys);
        EXPECT_FALSE(lab.isVisible());
    }
}

TEST_F(Classroom, ButtonsHaveAltKeysOfTheirOwn)
{
    std::set<QChar> letters;
    for (QPushButton* button : lab.findChildren<QPushButton*>()) {
        const QString caption = button->text();
        const qsizetype at = caption.indexOf(u'&');
        ASSERT_GE(at, 0) << button->objectName().toStdString() << " has no Alt key";
        EXPECT_TRUE(letters.insert(caption.at(at + 1).toLower()).second)
            << "Alt+" << QString(caption.at(at + 1)).toStdString() << " is taken twice";
    }
    // Alt+Б clears the errors.
    auto& received = part<DotGridView>(lab, "ReceivedWord");
    QTest::mouseClick(&received, Qt::LeftButton, {}, received.dotCentre(0, 3));
    lab.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&lab));
    testing::sendAlt(&words, QChar(u'б'));
    EXPECT_TRUE(received.matrices()[0].marked == Glyph{});
}

// That a change is announced needs an accessibility bridge, which the offscreen platform lacks:
// the AT-SPI end-to-end test listens for it.
TEST_F(Classroom, AScreenReaderReadsTheTextsAsText)
{
    auto& received = part<DotGridView>(lab, "ReceivedWord");
    QTest::mouseClick(&received, Qt::LeftButton, {}, received.dotCentre(0, 14));
    for (const char* name : {"Summary", "PairCaption", "Verdict", "ReceivedDistances"}) {
        SCOPED_TRACE(name);
        auto& label = part<LiveLabel>(lab, name);
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(&label);
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->role(), QAccessible::StaticText);
        EXPECT_EQ(read->text(QAccessible::Name), label.plainText());
        EXPECT_FALSE(read->text(QAccessible::Name).isEmpty());
        EXPECT_FALSE(read->text(QAccessible::Name).contains(u'<')) << "read as plain text";
        ASSERT_NE(read->textInterface(), nullptr);
        EXPECT_EQ(read->textInterface()->text(0, read->textInterface()->characterCount()), read->text(QAccessible::Name));
    }
    EXPECT_TRUE(part<LiveLabel>(lab, "Verdict").plainText().contains(QStringLiteral("у цифр 6 и 8")));
}

TEST_F(Classroom, AMenuOpenedFromTheKeyboardHasItsFirstItemReady)
{
    // The menu lives only while it is open: what it showed is noted then.
    bool firstIsActive = false;
    testing::PopupMenuAnswerer answerer([&](QMenu& menu) {
        firstIsActive = !menu.actions().isEmpty() && menu.activeAction() == menu.actions().first();
        if (firstIsActive)
            QTest::keyClick(&menu, Qt::Key_Return);
        else
            menu.close();
    });
    Form1.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form1));
    lab.hide();
    QTest::keyClick(&Form1, Qt::Key_F10, Qt::ShiftModifier);
    QTest::qWait(200);
    ASSERT_TRUE(answerer.answered) << "Shift+F10 opened no menu";
    EXPECT_TRUE(firstIsActive);
    EXPECT_TRUE(lab.isVisible()) << "Return took the highlighted item";
}

TEST_F(Classroom, TheChosenCellShowsItsFrameAndKeepsItsHighlight)
{
    auto& table = part<QTableView>(lab, "DistanceTable");
    table.setFocus();
    table.setCurrentIndex(table.model()->index(6, 8)); // a closest pair
    QTest::qWait(50);
    const QImage image = table.viewport()->grab().toImage();
    const QRect cell = table.visualRect(table.currentIndex());
    const QColor highlight = table.palette().color(QPalette::Active, QPalette::Highlight);
    const QColor closest = table.model()->index(6, 8).data(Qt::BackgroundRole).value<QBrush>().color();
    int frame = 0, kept = 0;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x) {
            frame += image.pixelColor(x, y) == highlight;
            kept += image.pixelColor(x, y) == closest;
        }
    EXPECT_GE(frame, 2 * (cell.width() + cell.height())) << "a frame at least two pixels wide all round";
    EXPECT_GT(kept, cell.width() * cell.height() / 3) << "the closest pair's colour still shows";
    EXPECT_TRUE(part<QLabel>(lab, "TableLegend").isVisible());
}

} // namespace
} // namespace tochkomer
