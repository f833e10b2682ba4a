// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/message_box_answerer.h"
#include "support/windows_fixture.h"

#include "desktop/qt_translations.h"

namespace tochkomer {
namespace {

using testing::MessageBoxAnswerer;
using Activation = testing::WindowsTest;

// Qt moves the focus on when a focused button is disabled. Here no button may receive it, or the
// next Space or Enter would open the About window or quit the program.
TEST_F(Activation, AfterTheWalkTheKeysPressNothingUntilTheFocusMoves)
{
    // Each Tab goes to whichever widget has the focus at that moment, so two of them lead on to
    // Button3.
    pressKey(Qt::Key_Tab);
    pressKey(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), &button("Button3"));
    // Set up before the presses, because the last of them brings the final message.
    MessageBoxAnswerer answerer;
    for (int i = 0; i < 9; ++i)
        pressKey(Qt::Key_Space);
    ASSERT_EQ(answerer.seen.size(), 1u) << "nine >>> finish the walk";
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form1));

    for (const char* name : {"Button1", "Button2", "Button3", "Button4", "Button5"})
        EXPECT_FALSE(button(name).hasFocus()) << name << " took the keyboard from the disabled step button";
    // A copy, since state() returns a reference to the live record and would compare equal to
    // itself.
    const ComparisonState before = state();
    // pressKey fails without a focus widget, so the focus must still rest on something, though not
    // on a button.
    pressKey(Qt::Key_Space);
    pressKey(Qt::Key_Return);
    // Lets the event loop run, so that a window opened late would be seen.
    QTest::qWait(20);
    EXPECT_FALSE(Form2.isVisible()) << "a key after the walk opened the About window";
    EXPECT_TRUE(Form1.isVisible());
    EXPECT_EQ(QApplication::activeWindow(), &Form1);
    EXPECT_EQ(std::memcmp(&before, &state(), sizeof before), 0);

    pressKey(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &button("Button4")) << "Tab moves on to the first enabled button";
}

// The steps are clicked in the main window while the About window is active. Once the message is
// gone, the activation must return to the About window.
TEST_F(Activation, TheFinalMessageHandsTheActivationBack)
{
    QTest::mouseClick(&button("Button4"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form2));
    MessageBoxAnswerer answerer;
    for (int i = 0; i < 9; ++i)
        QTest::mouseClick(&button("Button3"), Qt::LeftButton);
    ASSERT_EQ(answerer.seen.size(), 1u);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&Form2)) << "the About window was active before the message";
}

TEST_F(Activation, ClosingTheAboutWindowActivatesTheMainWindow)
{
    // Both ways run through the same checks, and the window is opened anew for each.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Ок", [this] { QTest::mouseClick(&aboutControl("Button1"), Qt::LeftButton); }},
        {"the title bar's close button", [this] { Form2.close(); }},
    };
    for (const auto& [way, close] : ways) {
        SCOPED_TRACE(way);
        QTest::mouseClick(&button("Button4"), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Form2));
        close();
        EXPECT_FALSE(Form2.isVisible());
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Form1));
    }
}

TEST(QtTranslations, QtsOwnTextsAreRussianAndMissingFilesFallBackToEnglish)
{
    // Looks the text up afresh at each call, so the answer follows the translations loaded at that
    // moment.
    const auto copy = [] { return QCoreApplication::translate("QWidgetTextControl", "&Copy"); };
    {
        // The braces end this object before the installed translations are loaded, keeping the two
        // cases apart.
        const QtTranslations missing(QStringLiteral("/nonexistent"));
        EXPECT_FALSE(missing.loaded());
        EXPECT_EQ(copy(), QStringLiteral("&Copy"));
    }
    // Must live until the last check, which relies on its translations.
    const QtTranslations installed;
    ASSERT_TRUE(installed.loaded()) << "no qtbase_ru.qm in " << qPrintable(QtTranslations::defaultDirectory())
                                    << " (Debian package qt6-translations-l10n)";
    EXPECT_EQ(copy(), QStringLiteral("&Копировать"));
}

} // namespace
} // namespace tochkomer
