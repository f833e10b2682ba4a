// SPDX-License-Identifier: GPL-3.0-or-later
// The class window for a screen reader and the keyboard: its chart is an image with a name and
// a description, and after each of its dialogs the window is the active one again.
#include "support/code_lab_fixture.h"
#include "support/alt_keys.h"
#include "support/file_dialog_answerer.h"

#include "class_results/class_results_window.h"

#include <QAccessible>
#include <QChartView>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>

namespace tochkomer {
namespace {

class ClassWindowAccess : public testing::CodeLab {
protected:
    ClassResultsWindow& openResults()
    {
        pressKey(Qt::Key_I, Qt::ControlModifier);
        auto* window = testing::findWindow<ClassResultsWindow>();
        EXPECT_NE(window, nullptr) << "Ctrl+I opened no class results window";
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        return *window;
    }
};

TEST_F(ClassWindowAccess, TheChartIsAnImageWithANameAndADescription)
{
    ClassResultsWindow& window = openResults();
    QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(&part<QChartView>(window, "KindChart"));
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->role(), QAccessible::Graphic) << "announced as role " << int(chart->role());
    EXPECT_FALSE(chart->text(QAccessible::Name).isEmpty());
    EXPECT_TRUE(chart->text(QAccessible::Description).contains(QStringLiteral("ученик"))) << "no description of what it shows: "
        << chart->text(QAccessible::Description).toStdString();
}

// Every button, the ones shown only while reading or watching too, and every tab has an Alt
// key of its own.
TEST_F(ClassWindowAccess, EachControlHasAnAltKeyOfItsOwn)
{
    ClassResultsWindow& window = openResults();
    // The buttons shown while reading and while watching a folder, shown at once to be counted.
    part<QPushButton>(window, "StopReading").show();
    part<QPushButton>(window, "StopWatching").show();
    QStringList keys = testing::altKeys(window);
    const QTabWidget& tabs = part<QTabWidget>(window, "ClassTabs");
    for (int tab = 0; tab < tabs.count(); ++tab)
        if (const int at = tabs.tabText(tab).indexOf(u'&'); at >= 0)
            keys << testing::keyOf(tabs.tabText(tab).at(at + 1));
    QStringList shared;
    for (const QString& key : keys)
        if (keys.count(key) > 1 && !shared.contains(key))
            shared << key;
    EXPECT_TRUE(shared.isEmpty()) << "Alt keys used twice: " << shared.join(u' ').toStdString();
    EXPECT_EQ(keys.size(), 13) << "a control without an Alt key: " << keys.join(u' ').toStdString();
}

// Each dialog answered or cancelled, the class window has the keyboard again, and Tab speaks.
TEST_F(ClassWindowAccess, AfterEachDialogTheWindowIsActiveAgain)
{
    ClassResultsWindow& window = openResults();
    QTemporaryDir folder;
    const struct {
        const char* button;
        QString answer;
    } dialogs[] = {{"OpenFolder", folder.path()}, {"OpenFolder", {}}, {"OpenResults", {}}, {"WatchFolder", {}}};
    for (const auto& dialog : dialogs) {
        QSignalSpy read(&window, &ClassResultsWindow::classRead);
        {
            testing::FileDialogAnswerer answerer(dialog.answer);
            QTest::mouseClick(&part<QPushButton>(window, dialog.button), Qt::LeftButton);
            EXPECT_EQ(answerer.shown, 1) << dialog.button << " showed no file dialog";
        }
        if (!dialog.answer.isEmpty()) {
            EXPECT_TRUE(read.wait(20'000)) << "the chosen folder was never read";
        }
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window, 2000))
            << "after the dialog of " << dialog.button << " the active window is "
            << (QApplication::activeWindow() ? QApplication::activeWindow()->objectName().toStdString() : "none");
    }
}

} // namespace
} // namespace tochkomer
