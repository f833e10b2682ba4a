// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/windows_fixture.h"

#include "lab/code_lab_window.h"

namespace tochkomer::testing {

// The program's one top-level window of class T, or none.
template <typename T>
T* findWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<T*>(window))
            return found;
    return nullptr;
}

// The top-level window whose class is named so, or none: a window's tests reach another folder's
// window as a user does, by its shortcut, without including it.
inline QWidget* findWindowOfClass(const char* className)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qstrcmp(window->metaObject()->className(), className) == 0)
            return window;
    return nullptr;
}

inline CodeLabWindow* findLab()
{
    return findWindow<CodeLabWindow>();
}

// The two windows with the code lab, opened as a user opens it, with Ctrl+L.
class CodeLab : public WindowsTest {
protected:
    CodeLabWindow& openLab()
    {
        pressKey(Qt::Key_L, Qt::ControlModifier);
        CodeLabWindow* lab = findLab();
        EXPECT_NE(lab, nullptr) << "Ctrl+L opened no lab";
        return *lab;
    }

    template <typename T>
    static T& part(QWidget& window, const char* name)
    {
        T* found = window.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << window.objectName().toStdString() << " has no " << name;
        return *found;
    }
    // A label's text as it reads: its no-break spaces as spaces, its word joiners left out
    // (a test of its own sees that formulas keep them).
    static QString text(QWidget& window, const char* name)
    {
        return part<QLabel>(window, name).text().replace(QChar(0xA0), u' ').remove(QChar(0x2060));
    }
};

} // namespace tochkomer::testing
