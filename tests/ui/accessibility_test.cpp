// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/windows_fixture.h"

#include <QAccessible>
#include <QAccessibleInterface>


namespace tochkomer {
namespace {

using Accessibility = testing::WindowsTest;

// Asks through Qt's accessibility layer, as a screen reader would. An object with no interface
// gives a marker text, which shows up in the failed comparison instead of ending in a null
// dereference.
QString spoken(QObject& object, QAccessible::Text what = QAccessible::Name)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&object);
    return face ? face->text(what) : QStringLiteral("<no interface>");
}

// Checks the spoken names of the main window's buttons, board and status line, then opens the
// About window for its own controls.
TEST_F(Accessibility, EveryControlSaysWhatItDoes)
{
    struct Case {
        const char* name;
        const char* spokenName;
    };
    const Case cases[] = {
        {"Button1", "Сравнить следующую точку"},
        {"Button2", "Сравнить пару целиком или перейти к следующей паре"},
        {"Button3", "Сравнить первую цифру со всеми следующими"},
        {"Button4", "О программе"},
        {"Button5", "Выход"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(spoken(button(c.name)), QString::fromUtf8(c.spokenName)) << c.name;
    EXPECT_EQ(spoken(*Form1.centralWidget()), QStringLiteral("Доска сравнения"));
    // The status line is read as it stands. With no fixed name of its own, Qt announces each
    // new text as a name change.
    EXPECT_TRUE(label().accessibleName().isEmpty());
    // A step is taken first, so the names are compared on the text the label holds after it.
    QTest::mouseClick(&button("Button2"), Qt::LeftButton);
    EXPECT_EQ(spoken(label()), label().text());
    // Needed before Memo1 is looked up, since the text box does not exist until the window is
    // first shown.
    QTest::mouseClick(&button("Button4"), Qt::LeftButton);
    // Every spoken name holds the caption it is seen with, so that saying it presses it.
    EXPECT_EQ(spoken(aboutControl("Button1")), QStringLiteral("Ок"));
    EXPECT_EQ(spoken(aboutControl("Button1"), QAccessible::Description), QStringLiteral("Закрыть окно «О программе»"));
    EXPECT_FALSE(spoken(aboutControl("Memo1")).isEmpty());
}

TEST_F(Accessibility, WindowsAndTheStatusLineHaveTheirRoles)
{
    // Gives NoRole for an object without an interface, which matches none of the roles expected
    // below.
    const auto role = [](QObject& object) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&object);
        return face ? face->role() : QAccessible::NoRole;
    };
    EXPECT_EQ(role(Form1), QAccessible::Window) << "the main window";
    EXPECT_EQ(role(Form2), QAccessible::Dialog) << "the About window";
    EXPECT_EQ(spoken(Form2), QStringLiteral("О программе"));
    EXPECT_EQ(role(label()), QAccessible::StatusBar);
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(&label())->textInterface();
    ASSERT_NE(text, nullptr) << "the status line has no text interface";
    // The range from 0 to the character count takes in the whole text.
    EXPECT_EQ(text->text(0, text->characterCount()), label().text());
}

// Follows the description through four states: nothing compared, stopped inside a pair, pair
// complete, and next pair not yet begun.
TEST_F(Accessibility, BoardDescriptionFollowsTheWalk)
{
    const auto description = [this] { return spoken(*Form1.centralWidget(), QAccessible::Description); };
    EXPECT_EQ(description(),
              QStringLiteral("Сравниваются цифры 0 и 1. Точки ещё не сравнивались. Отличающихся точек не отмечено."));

    // Each click compares one dot, so the walk stops at dot 13 of the pair 0 and 1.
    for (int i = 0; i < 13; ++i)
        QTest::mouseClick(&button("Button1"), Qt::LeftButton);
    // Of dots 1 to 13, the 0 and the 1 differ at 2, 4, 6, 7 and 13 (row 0: 01110 / 00100, ...).
    // Dots are named by row and column, as the texts name them everywhere: dot 13 is 3.3.
    QString expected = QStringLiteral("Сравниваются цифры 0 и 1. Последняя сравненная точка: 3.3 (строка 3, столбец 3). "
                                      "Отличающиеся точки: ");
    QStringList differing;
    // The list is built from the glyphs, not typed in. Dots count from 1, but rowOf and columnOf
    // count from 0, hence the + 1: dot 4 is row 0, column 3, named 1.4, and dot 13 is row 2,
    // column 2, named 3.3.
    for (int k = 1; k <= 13; ++k)
        if (dotOf(0, k) != dotOf(1, k))
            differing += QStringLiteral("%1.%2").arg(rowOf(k) + 1).arg(columnOf(k) + 1);
    EXPECT_EQ(description(), expected + differing.join(QStringLiteral(", ")) + u'.');

    // Inside a pair this button completes the pair; the same button pressed again below moves on
    // to 0 and 2.
    QTest::mouseClick(&button("Button2"), Qt::LeftButton);
    EXPECT_TRUE(description().startsWith(QStringLiteral("Сравниваются цифры 0 и 1. Пара сравнена целиком.")));
    // The commas only separate dots, so 20 dots have 19 of them.
    EXPECT_EQ(description().count(u','), 19) << "20 differing dots";

    QTest::mouseClick(&button("Button2"), Qt::LeftButton);
    EXPECT_EQ(description(),
              QStringLiteral("Сравниваются цифры 0 и 2. Точки ещё не сравнивались. Отличающихся точек не отмечено."));
}

} // namespace
} // namespace tochkomer
