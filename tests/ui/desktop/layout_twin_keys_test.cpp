// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/alt_keys.h"
#include "support/popup_menu_answerer.h"
#include "support/windows_fixture.h"

#include "desktop/layout_twin_keys.h"

#include <QLineEdit>
#include <QMenu>

namespace tochkomer {
namespace {

using testing::PopupMenuAnswerer;

TEST(LayoutTwinTest, EveryLetterKeyHasItsTwinAndBack)
{
    const struct {
        int latin;
        char16_t cyrillic;
    } cases[] = {{Qt::Key_J, u'О'}, {Qt::Key_D, u'В'}, {Qt::Key_A, u'Ф'}, {Qt::Key_L, u'Д'},
                 {Qt::Key_Comma, u'Б'}, {Qt::Key_QuoteLeft, u'Ё'}, {Qt::Key_BracketRight, u'Ъ'}};
    for (const auto& key : cases) {
        EXPECT_EQ(layoutTwin(key.latin), int(key.cyrillic)) << "Latin key " << key.latin;
        EXPECT_EQ(layoutTwin(key.cyrillic), key.latin) << "Cyrillic letter " << int(key.cyrillic);
    }
    EXPECT_EQ(layoutTwin(Qt::Key_5), 0) << "a key both layouts share has no twin";
    // Every letter of the Russian alphabet has a key, and no two share one.
    for (char16_t letter = u'А'; letter <= u'Я'; ++letter) {
        const int key = layoutTwin(letter);
        EXPECT_NE(key, 0) << "letter " << int(letter);
        EXPECT_EQ(layoutTwin(key), int(letter)) << "letter " << int(letter);
    }
}

// The Latin key with the Latin group active, as the keyboard sends it: the key and its text.
void sendLatin(QWidget* target, Qt::Key key, char text, Qt::KeyboardModifiers modifiers)
{
    QTest::sendKeyEvent(QTest::Click, target, key, QString(QChar(text)), modifiers);
}

class LayoutTwinKeysTest : public testing::WindowsTest {};

TEST_F(LayoutTwinKeysTest, AltWithTheLatinKeyPressesTheCyrillicMnemonic)
{
    // «&О программе» is on the J key.
    sendLatin(QApplication::focusWidget(), Qt::Key_J, 'j', Qt::AltModifier);
    EXPECT_TRUE(Form2.isVisible()) << "Alt+J opens «О программе» as Alt+О does";

    // «&Файл» is on the A key: the menu bar's own mnemonic.
    Form1.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form1));
    QString opened;
    PopupMenuAnswerer answer([&](QMenu& menu) {
        opened = menu.title();
        QTest::keyClick(&menu, Qt::Key_Escape);
    });
    sendLatin(QApplication::focusWidget(), Qt::Key_A, 'a', Qt::AltModifier);
    QTest::qWait(100);
    EXPECT_EQ(opened, QStringLiteral("&Файл")) << "Alt+A opens the menu Alt+Ф opens";
}

TEST_F(LayoutTwinKeysTest, CtrlWithTheCyrillicLetterTakesTheLatinShortcut)
{
    // The Cyrillic Д is on the L key: Ctrl+L, the code lab.
    QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key(u'Д'), QStringLiteral("д"),
                        Qt::ControlModifier);
    bool labShown = false;
    for (QWidget* window : QApplication::topLevelWidgets())
        labShown |= window->inherits("tochkomer::CodeLabWindow") && window->isVisible();
    EXPECT_TRUE(labShown) << "Ctrl+Д opens the code lab as Ctrl+L does";
}

// A text box's own Ctrl keys work as ever, and by their place in the Cyrillic layout too: Ctrl+A
// selects the whole name, and so does Ctrl with Ф, the letter on the A key.
TEST_F(LayoutTwinKeysTest, ATextBoxsCtrlKeysWorkInEitherLayout)
{
    const struct {
        Qt::Key key;
        QString text;
    } selectAll[] = {{Qt::Key_A, QStringLiteral("a")}, {Qt::Key(u'Ф'), QStringLiteral("ф")}};
    for (const auto& keys : selectAll) {
        QLineEdit name;
        name.setText(QStringLiteral("Иванова Анна"));
        name.show();
        name.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&name));
        name.setCursorPosition(0);
        QTest::sendKeyEvent(QTest::Click, &name, keys.key, keys.text, Qt::ControlModifier);
        EXPECT_EQ(name.selectedText(), QStringLiteral("Иванова Анна"))
            << "Ctrl+" << keys.text.toStdString() << " selects the whole name";
    }
}

TEST_F(LayoutTwinKeysTest, AKeyWithNoTwinShortcutGoesOnAsItCame)
{
    const int before = state().StepPos;
    // Alt+Q is Alt+Й, which nothing takes: nothing happens, and nothing is pressed twice.
    sendLatin(QApplication::focusWidget(), Qt::Key_Q, 'q', Qt::AltModifier);
    EXPECT_EQ(state().StepPos, before);
    EXPECT_FALSE(Form2.isVisible());
}

// A Cyrillic letter and the Latin one on its key are one Alt key now: no window of the program
// gives the same key to two controls.
TEST_F(LayoutTwinKeysTest, NoWindowGivesOneKeyToTwoControls)
{
    for (const Qt::Key open : {Qt::Key_L, Qt::Key_E, Qt::Key_K})
        QTest::keyClick(QApplication::focusWidget(), open, Qt::ControlModifier);
    pressKey(Qt::Key_F5);
    int windows = 0;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || window == &Form1)
            continue;
        ++windows;
        const QStringList shared = testing::sharedAltKeys(*window);
        EXPECT_TRUE(shared.isEmpty()) << window->windowTitle().toStdString()
                                      << ": keys given twice: " << shared.join(u' ').toStdString();
    }
    EXPECT_GE(windows, 4) << "the lab, the tasks, the noise window and the walk shown to a class";
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != &Form1)
            window->close();
}

} // namespace
} // namespace tochkomer
