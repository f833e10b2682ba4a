// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Menu.h"
#include "Unit3.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

// A failing comparison shows the texts, not their UTF-16 units.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace tochkomer::testing {

// Joins the two windows as the program does and shows the main window, active.
inline bool openWindows(TForm1& main, TForm2& about)
{
    main.setAboutWindow(about);
    main.show();
    main.activateWindow();
    return QTest::qWaitForWindowActive(&main);
}

// Alt with a (Cyrillic) letter, as the keyboard sends it: the key code is the upper case.
inline void sendAlt(QWidget* target, QChar letter)
{
    QTest::sendKeyEvent(QTest::Click, target, Qt::Key(letter.toUpper().unicode()), QString(letter),
                        Qt::AltModifier);
}

// The two windows as the program makes them, with the main window shown and active.
class WindowsTest : public ::testing::Test {
protected:
    WindowsTest() { EXPECT_TRUE(openWindows(Form1, Form2)); }

    QPushButton& button(const char* name) { return *Form1.findChild<QPushButton*>(QString::fromLatin1(name)); }
    QLabel& label() { return *Form1.findChild<QLabel*>(QStringLiteral("Label1")); }
    QAction& action(const char* name) { return *Form1.findChild<QAction*>(QString::fromLatin1(name)); }
    QWidget& aboutControl(const char* name) { return *Form2.findChild<QWidget*>(QString::fromLatin1(name)); }
    const ComparisonState& state() const { return Form1.comparisonState(); }

    void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, key, modifiers);
    }

    void pressAlt(QChar letter)
    {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        sendAlt(target, letter);
    }

    // The teacher's program, which reaches every window; the student's is tested on its own.
    TForm1 Form1{ProgramMode::Teacher};
    TForm2 Form2;
};

} // namespace tochkomer::testing
