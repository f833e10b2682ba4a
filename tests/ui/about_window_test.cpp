// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/message_box_answerer.h"
#include "support/windows_fixture.h"

#include "board/colors.h"
#include "desktop/system_colors.h"

#include <QPlainTextEdit>
#include <QTextBlock>

namespace tochkomer {
namespace {

using testing::MessageBoxAnswerer;
using AboutWindow = testing::WindowsTest;

// The text box, made as the window is first shown.
QPlainTextEdit& memo(TForm2& about)
{
    auto* memo = about.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    EXPECT_NE(memo, nullptr) << "no text box: has the About window been shown?";
    return *memo;
}

// The checks before the click matter: they show that the window starts hidden and without its text
// box, which the first showing creates. Everything about the box can be checked only after it.
TEST_F(AboutWindow, IsBuiltAsDesigned)
{
    EXPECT_FALSE(Form2.isVisible());
    EXPECT_EQ(Form2.findChild<QPlainTextEdit*>(), nullptr) << "the text box waits for the first showing";
    QTest::mouseClick(&button("Button4"), Qt::LeftButton);
    EXPECT_EQ(Form2.windowTitle(), QStringLiteral("О программе"));
    EXPECT_EQ(Form2.parentWidget(), nullptr) << "not owned by the main window";
    EXPECT_FALSE(Form2.testAttribute(Qt::WA_QuitOnClose));
    EXPECT_EQ(Form2.minimumSize(), Form2.maximumSize()) << "fixed size";
    // The close button must be there, while either of the other two hints alone would fail the
    // check below.
    const Qt::WindowFlags flags = Form2.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(Form2.palette().color(QPalette::Window), clAppWorkSpace());

    QPlainTextEdit& m = memo(Form2);
    EXPECT_EQ(m.geometry(), QRect(8, 8, 353, 185));
    EXPECT_TRUE(m.isReadOnly());
    EXPECT_TRUE(m.textInteractionFlags() & Qt::TextSelectableByKeyboard);
    EXPECT_EQ(m.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(m.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(m.lineWrapMode(), QPlainTextEdit::WidgetWidth);
    // The box has its own background, apart from the window's colour checked above.
    EXPECT_EQ(m.palette().color(QPalette::Base), QColor::fromRgb(clCream));
    EXPECT_EQ(m.font().pixelSize(), 12);

    auto& ok = static_cast<QPushButton&>(*Form2.findChild<QPushButton*>(QStringLiteral("Button1")));
    EXPECT_EQ(ok.text(), QStringLiteral("Ок"));
    EXPECT_EQ(ok.geometry(), QRect(144, 216, 89, 25));
    EXPECT_EQ(ok.font().pixelSize(), 12);
}

// Compares the text by whole lines, trailing spaces included, so a change of wrapping or padding
// in the text fails here too.
TEST_F(AboutWindow, ShowsTheThirteenLinesExactly)
{
    QTest::mouseClick(&button("Button4"), Qt::LeftButton);
    const QStringList lines = memo(Form2).toPlainText().split(u'\n');
    ASSERT_EQ(lines.size(), 13);
    const QStringList expected = {
        QStringLiteral("Расстояние Хэмминга (Hamming's distance) — число отличающихся "),
        QStringLiteral("бит в двух бинарных векторах. "),
        QStringLiteral("Расстоянием Хэмминга для кода называют минимальное "),
        QStringLiteral("расстояние между кодовыми словами. "),
        QString(),
        QStringLiteral("Визуализатор попарно сравнивает все цифры, чтобы просчитать "),
        QStringLiteral("расстояние Хэмминга для каждой пары."),
        QStringLiteral("Найденное минимальное значение расстояния Хэмминга по "),
        QStringLiteral("всем парам и дает расстояние Хэмминга для кода."),
        QString(),
        QString(68, u' '),
    };
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
    for (int i : {11, 12}) {
        EXPECT_TRUE(lines[i].startsWith(QString(70, u' '))) << "line " << i + 1;
        EXPECT_NE(lines[i].at(70), u' ') << "line " << i + 1;
    }
}

// Hides the window in two ways, by its button and by close(), and opens it again after each. The
// text read at the first showing must still be there at the last.
TEST_F(AboutWindow, OkAndCloseOnlyHideItAndItReopensTheSame)
{
    QTest::mouseClick(&button("Button4"), Qt::LeftButton);
    // pressKey sends to the application's focus widget, so the About window has to be active
    // before any key is pressed.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form2));
    const QString text = memo(Form2).toPlainText();

    pressKey(Qt::Key_Escape);
    EXPECT_TRUE(Form2.isVisible()) << "Esc does nothing";

    pressKey(Qt::Key_Return); // the focus is on "Ок"
    EXPECT_FALSE(Form2.isVisible());

    // The menu action opens the same window as Button4 does.
    action("N2").trigger();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form2));
    EXPECT_TRUE(Form2.close()) << "the title bar's close button";
    EXPECT_FALSE(Form2.isVisible());
    EXPECT_TRUE(Form1.isVisible());

    action("N2").trigger();
    EXPECT_EQ(memo(Form2).toPlainText(), text);
}

// Moves the focus off the button, hides the window and shows it again. The focus must come back to
// the text box, not to the button that had it at first.
TEST_F(AboutWindow, RemembersWhereTheFocusWasWhenHidden)
{
    QTest::mouseClick(&button("Button4"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form2));
    EXPECT_EQ(QApplication::focusWidget(), &aboutControl("Button1")) << "first shown: on Ок";

    // From Button1, one Tab leads to the text box. The assertion guards the key presses that
    // follow, which would otherwise go to some other control.
    pressKey(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), &memo(Form2));
    pressKey(Qt::Key_Return);
    EXPECT_TRUE(Form2.isVisible()) << "Enter in the text presses nothing";
    // The caret reaches the last lines, which the box is too short to show at once.
    pressKey(Qt::Key_End, Qt::ControlModifier);
    // Block numbers start at 0, so 12 is the thirteenth line.
    EXPECT_EQ(memo(Form2).textCursor().blockNumber(), 12);
    EXPECT_EQ(memo(Form2).toPlainText().split(u'\n').size(), 13) << "the keys change no text";

    Form2.close();
    // The main window becomes active in between, so the wait after the next click sees a new
    // activation of the About window, not the old one.
    Form1.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form1));
    QTest::mouseClick(&button("Button4"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form2));
    EXPECT_EQ(QApplication::focusWidget(), &memo(Form2));
}

// Two halves: with only the About window open, the main window still takes a step; with the final
// message up, the About window takes no click. The same click is used in both, so the message is
// the only difference.
TEST_F(AboutWindow, StepsStillWorkWhileItIsOpenButNotWhileTheFinalMessageIs)
{
    QTest::mouseClick(&button("Button4"), Qt::LeftButton);
    ASSERT_TRUE(Form2.isVisible());
    QTest::mouseClick(&button("Button1"), Qt::LeftButton);
    EXPECT_EQ(state().StepPos, 1);

    // Clicks on Ок through the window system, as a real click comes, so that modality applies.
    const auto clickOk = [this] {
        // The button's geometry is in its parent's coordinates, used here as a position in the
        // window.
        QTest::mouseClick(Form2.windowHandle(), Qt::LeftButton, {}, aboutControl("Button1").geometry().center());
    };
    // Proves that the click really lands on the button. Without this, a click that missed would
    // look just like one blocked by the message.
    clickOk();
    ASSERT_FALSE(Form2.isVisible()) << "an unblocked click hides it";
    QTest::mouseClick(&button("Button4"), Qt::LeftButton);

    // Starts false, so the test also fails if the callback never runs.
    bool aboutStayedOpen = false;
    MessageBoxAnswerer answerer([&] {
        clickOk();
        aboutStayedOpen = Form2.isVisible();
    });
    // Each click takes one first digit through all its pairs. First digits run from 0 to 8, so the
    // ninth click ends the walk and brings the message.
    for (int i = 0; i < 9; ++i)
        QTest::mouseClick(&button("Button3"), Qt::LeftButton);
    ASSERT_EQ(answerer.seen.size(), 1u);
    EXPECT_TRUE(aboutStayedOpen);
}

} // namespace
} // namespace tochkomer
