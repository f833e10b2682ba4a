// SPDX-License-Identifier: GPL-3.0-or-later
// The noise window and the cards live in modules loaded when first asked for: the program works
// without them and says which one is missing, and with them opens their windows.
#include "support/code_lab_fixture.h"
#include "support/message_box_answerer.h"

#include "engine/tasks/exercise_results.h"
#include "engine/tasks/exercise_session.h"
#include "modules/table_files.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QScreen>
#include <QTableView>
#include <QTemporaryDir>

namespace tochkomer {
namespace {

using testing::MessageBoxAnswerer;

QWidget* topLevelNamed(const QString& name)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == name && window->isVisible())
            return window;
    return nullptr;
}

class Modules : public testing::CodeLab {
protected:
    Modules() { savedPaths_ = QCoreApplication::libraryPaths(); }
    ~Modules() override { QCoreApplication::setLibraryPaths(savedPaths_); }

    // Only Qt's own plugin folders and `folder` are searched.
    void searchOnly(const QString& folder)
    {
        QStringList paths = savedPaths_;
        paths.removeAll(QCoreApplication::applicationDirPath());
        paths.prepend(folder);
        QCoreApplication::setLibraryPaths(paths);
    }

    QStringList savedPaths_;
};

TEST_F(Modules, AMissingModuleIsNamedAndTheRestWorksThenTheBuiltOneOpens)
{
    const QTemporaryDir empty;
    searchOnly(empty.path());

    {
        MessageBoxAnswerer answerer;
        pressKey(Qt::Key_K, Qt::ControlModifier);
        ASSERT_EQ(answerer.seen.size(), 1u) << "Ctrl+K without the module said nothing";
        EXPECT_TRUE(answerer.seen[0].text.contains(QStringLiteral("«tochkomer_channel»"))) << answerer.seen[0].text.toStdString();
        EXPECT_TRUE(answerer.seen[0].text.contains(QStringLiteral("Канал с шумом"))) << answerer.seen[0].text.toStdString();
        EXPECT_TRUE(answerer.seen[0].text.startsWith(QStringLiteral("Окно «Канал с шумом» не открыть")))
            << "the window is named first, the reason after: " << answerer.seen[0].text.toStdString();
    }
    EXPECT_EQ(topLevelNamed(QStringLiteral("ChannelWindow")), nullptr);
    Form1.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form1));

    // The walk and the lab go on as before.
    QTest::mouseClick(&button("Button2"), Qt::LeftButton);
    EXPECT_TRUE(state().PairShown) << "the walk stopped after a missing module";
    CodeLabWindow& lab = openLab();
    EXPECT_TRUE(lab.isVisible());

    Form1.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form1));
    pressKey(Qt::Key_E, Qt::ControlModifier);
    auto* tasks = testing::findWindowOfClass("tochkomer::ExerciseWindow");
    ASSERT_NE(tasks, nullptr);
    {
        MessageBoxAnswerer answerer;
        QTest::mouseClick(&part<QPushButton>(*tasks, "PrintCards"), Qt::LeftButton);
        ASSERT_EQ(answerer.seen.size(), 1u) << "the cards without their module said nothing";
        EXPECT_TRUE(answerer.seen[0].text.contains(QStringLiteral("«tochkomer_cards»"))) << answerer.seen[0].text.toStdString();
    }

    // With the modules built beside the program, the same keys open their windows.
    searchOnly(QStringLiteral(TOCHKOMER_MODULES_BUILT));
    Form1.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form1));
    pressKey(Qt::Key_K, Qt::ControlModifier);
    QWidget* channel = topLevelNamed(QStringLiteral("ChannelWindow"));
    ASSERT_NE(channel, nullptr) << "the built noise module opened no window";
    EXPECT_EQ(channel->windowTitle(), QStringLiteral("Канал с шумом"));
    Form1.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form1));
    pressKey(Qt::Key_I, Qt::ControlModifier);
    QWidget* results = topLevelNamed(QStringLiteral("ClassResultsWindow"));
    ASSERT_NE(results, nullptr) << "the built class results module opened no window";
    EXPECT_EQ(results->windowTitle(), QStringLiteral("Итоги класса"));

    bool cardsShown = false;
    QTimer::singleShot(50, [&] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            cardsShown = dialog->objectName() == QStringLiteral("CardPrintDialog");
            dialog->reject();
        }
    });
    QTest::mouseClick(&part<QPushButton>(*tasks, "PrintCards"), Qt::LeftButton);
    EXPECT_TRUE(cardsShown) << "the built cards module showed no dialog";
}

// Each module's window, opened by its shortcut, comes up whole on the 1024×600 screen the tests
// run on, active, and goes down and comes back with the main window, as the program's own do.
TEST_F(Modules, AModulesWindowOpensWholeActiveAndGoesDownWithTheMainWindow)
{
    searchOnly(QStringLiteral(TOCHKOMER_MODULES_BUILT));
    const struct {
        Qt::Key key;
        const char* name;
    } windows[] = {{Qt::Key_K, "ChannelWindow"}, {Qt::Key_I, "ClassResultsWindow"}};
    for (const auto& w : windows) {
        SCOPED_TRACE(w.name);
        Form1.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Form1));
        pressKey(w.key, Qt::ControlModifier);
        QWidget* window = topLevelNamed(QString::fromLatin1(w.name));
        ASSERT_NE(window, nullptr) << "the shortcut showed no window";
        EXPECT_TRUE(QTest::qWaitForWindowActive(window)) << "the new window is not the active one";
        // Asked for again from behind the main window, the open window comes forward to the keys.
        Form1.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Form1));
        pressKey(w.key, Qt::ControlModifier);
        EXPECT_TRUE(QTest::qWaitForWindowActive(window)) << "the shortcut left the open window behind the main one";
        const QRect screen = Form1.screen()->availableGeometry();
        EXPECT_TRUE(screen.contains(window->frameGeometry()))
            << "not whole on the screen: " << window->frameGeometry().width() << "×" << window->frameGeometry().height()
            << " at " << window->frameGeometry().x() << "," << window->frameGeometry().y() << " on " << screen.width()
            << "×" << screen.height();
        Form1.showMinimized();
        QCoreApplication::processEvents();
        EXPECT_FALSE(window->isVisible()) << "the window stayed up when the main window went down";
        Form1.showNormal();
        QCoreApplication::processEvents();
        EXPECT_TRUE(window->isVisible()) << "the window did not come back with the main window";
    }
}

// The lab's button shows the noise window with the lab's font chosen; the lab's later edits reach
// it, but a choice the user then made in the noise window stays as they left it.
TEST_F(Modules, TheLabsFontGoesToTheNoiseWindowAndItsEditsKeepTheUsersChoice)
{
    searchOnly(QStringLiteral(TOCHKOMER_MODULES_BUILT));
    CodeLabWindow& lab = openLab();
    QTest::mouseClick(&part<QPushButton>(lab, "ChannelForLabFont"), Qt::LeftButton);
    QWidget* channel = topLevelNamed(QStringLiteral("ChannelWindow"));
    ASSERT_NE(channel, nullptr) << "the lab's button showed no noise window";
    auto& labFont = part<QCheckBox>(*channel, "LabFont");
    EXPECT_TRUE(labFont.isChecked()) << "the lab's font is not chosen";
    labFont.setChecked(false);
    auto& words = part<QWidget>(lab, "CodeWords");
    const auto before = lab.font();
    words.setFocus();
    QTest::keyClick(&words, Qt::Key_Space);
    ASSERT_FALSE(lab.font() == before) << "Space in the lab's grid changed nothing";
    EXPECT_FALSE(labFont.isChecked()) << "an edit in the lab chose the lab's font again";
}

// Results files given on the command line open the class's results, with those files read.
TEST_F(Modules, ResultsFilesGivenAtStartOpenTheClassResultsWithThem)
{
    searchOnly(QStringLiteral(TOCHKOMER_MODULES_BUILT));
    const QTemporaryDir folder;
    ExerciseSession run(17, 1);
    while (!run.finished())
        run.skip(3);
    const QString path = folder.filePath(QStringLiteral("Иванова Анна, вариант 17.csv"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        const std::string text = resultsCsv("Иванова Анна", run);
        file.write(text.data(), qint64(text.size()));
    }
    Form1.openClassResults({path});
    QWidget* results = topLevelNamed(QStringLiteral("ClassResultsWindow"));
    ASSERT_NE(results, nullptr) << "no class results window shown";
    const QAbstractItemModel& table = *part<QTableView>(*results, "ClassTable").model();
    // The window reads on a thread of its own.
    EXPECT_TRUE(QTest::qWaitFor([&] { return table.rowCount() == 1; }, 60'000)) << "the file given was not read";
    QStringList row;
    for (int column = 0; column < table.columnCount(); ++column)
        row += table.index(0, column).data().toString();
    EXPECT_TRUE(row.contains(QStringLiteral("Иванова Анна"))) << row.join(QStringLiteral(" | ")).toStdString();
}

// A workbook is written by its module, loaded from its file when first needed; without the file
// the save says which module is missing, and nothing is written.
TEST_F(Modules, AWorkbookIsWrittenByItsModuleOrSaysWhichIsMissing)
{
    const QTemporaryDir folder;
    const PlainTable table{"Лист", {{"Число", ColumnType::Integer}}, {{7.0}}};
    const QString without = folder.filePath(QStringLiteral("без модуля.xlsx"));
    searchOnly(folder.path());
    const QString missing = writeTables(without, TableFormat::Workbook, {}, {table});
    EXPECT_TRUE(missing.contains(QStringLiteral("«tochkomer_workbooks»"))) << missing.toStdString();
    EXPECT_FALSE(QFile::exists(without));

    searchOnly(QStringLiteral(TOCHKOMER_MODULES_BUILT));
    const QString with = folder.filePath(QStringLiteral("с модулем.xlsx"));
    EXPECT_EQ(writeTables(with, TableFormat::Workbook, {}, {table}), QString());
    QFile written(with);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.read(2) == "PK") << "not a workbook (a zip file)";
}


// A module file of another kind under a module's name, as a mixed installation can leave one, is
// refused with a reason: the window does not open and says so, a workbook is not written and the
// save says why, instead of nothing being saved without a word.
TEST_F(Modules, AModuleOfAnotherKindIsRefusedAndSaysSo)
{
    const QTemporaryDir folder;
    const QString built = QStringLiteral(TOCHKOMER_MODULES_BUILT);
    ASSERT_TRUE(QFile::copy(built + QStringLiteral("/libtochkomer_cards.so"), folder.filePath(QStringLiteral("libtochkomer_workbooks.so"))));
    ASSERT_TRUE(QFile::copy(built + QStringLiteral("/libtochkomer_workbooks.so"), folder.filePath(QStringLiteral("libtochkomer_channel.so"))));
    searchOnly(folder.path());

    const PlainTable table{"Лист", {{"Число", ColumnType::Integer}}, {{7.0}}};
    const QString book = folder.filePath(QStringLiteral("книга.xlsx"));
    const QString refused = writeTables(book, TableFormat::Workbook, {}, {table});
    EXPECT_TRUE(refused.contains(QStringLiteral("«tochkomer_workbooks» не подходит"))) << refused.toStdString();
    EXPECT_FALSE(QFile::exists(book));

    MessageBoxAnswerer answerer;
    pressKey(Qt::Key_K, Qt::ControlModifier);
    ASSERT_EQ(answerer.seen.size(), 1u) << "Ctrl+K with a module of another kind said nothing";
    EXPECT_TRUE(answerer.seen[0].text.startsWith(QStringLiteral("Окно «Канал с шумом» не открыть"))) << answerer.seen[0].text.toStdString();
    EXPECT_TRUE(answerer.seen[0].text.contains(QStringLiteral("«tochkomer_channel» не подходит"))) << answerer.seen[0].text.toStdString();
    EXPECT_EQ(topLevelNamed(QStringLiteral("ChannelWindow")), nullptr);
}

} // namespace
} // namespace tochkomer
