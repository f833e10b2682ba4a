// SPDX-License-Identifier: GPL-3.0-or-later
// The noise window and the cards live in modules loaded when first asked for: the program works
// without them and says which one is missing, and with them opens their windows.
#include "support/code_lab_fixture.h"
#include "support/message_box_answerer.h"

#include "modules/table_files.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFile>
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

} // namespace
} // namespace tochkomer
