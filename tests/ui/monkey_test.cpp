// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/message_box_answerer.h"
#include "support/state_invariants.h"
#include "support/windows_fixture.h"

#include <QMenu>

#include <random>

namespace tochkomer {
namespace {

using testing::MessageBoxAnswerer;

// Random input from the user interface, as many kinds as a student could produce, with the
// final message answered whenever it comes up. Nothing may crash or leave the record unsound.
class Monkey : public testing::WindowsTest, public ::testing::WithParamInterface<unsigned> {
protected:
    void closePopups()
    {
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    }

    void pressOnFocus(Qt::Key key)
    {
        if (QWidget* focus = QApplication::focusWidget())
            QTest::keyClick(focus, key);
    }

    void altOnFocus(QChar letter)
    {
        if (QWidget* focus = QApplication::focusWidget())
            testing::sendAlt(focus, letter);
    }

    void randomEvent(std::mt19937& random)
    {
        static const char* const buttons[] = {"Button1", "Button2", "Button3", "Button4", "Button5"};
        const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
        closePopups();
        switch (pick(14)) {
        case 0: case 1: case 2: case 3: // clicks weigh most, so that walks get finished
            QTest::mouseClick(&button(buttons[pick(5)]), Qt::LeftButton);
            break;
        case 4: pressOnFocus(Qt::Key_Space); break;
        case 5: pressOnFocus(Qt::Key_Return); break;
        case 6: pressOnFocus(Qt::Key_Escape); break;
        case 7: pressOnFocus(pick(2) ? Qt::Key_Tab : Qt::Key_Backtab); break;
        case 8: altOnFocus(QStringLiteral("овф").at(pick(3))); break;
        case 9:
            switch (pick(4)) {
            case 0: action("N2").trigger(); break;
            case 1: QTest::mouseClick(&aboutControl("Button1"), Qt::LeftButton); break;
            case 2: Form2.close(); break;
            default: action("N1").trigger(); break;
            }
            break;
        case 10:
            Form1.resize(1 + pick(2000), 1 + pick(1200));
            break;
        case 11:
            if (Form1.isMinimized())
                Form1.showNormal();
            else
                Form1.showMinimized();
            break;
        case 12: // a covered window is uncovered
            Form1.centralWidget()->repaint();
            break;
        default:
            QCoreApplication::processEvents();
            break;
        }
        // Every way out closes the main window; the next student opens it again.
        if (!Form1.isVisible())
            Form1.show();
    }
};

// 5 seeds of 2000 events: 10,000 in all.
TEST_P(Monkey, RandomEventsLeaveTheProgramSound)
{
    std::mt19937 random(GetParam());
    MessageBoxAnswerer answerer;
    for (int event = 0; event < 2000; ++event) {
        randomEvent(random);
        const std::string violation = testing::invariantViolation(state());
        ASSERT_TRUE(violation.empty()) << violation << " after event " << event;
    }
    closePopups();

    // These seeds all finish their walks, so the end is checked too.
    ASSERT_EQ(answerer.seen.size(), 1u) << "the walk ends, once";
    EXPECT_EQ(answerer.seen[0].text, QStringLiteral("Минимальное расстояние между элементами в этом наборе 2"));
    EXPECT_EQ(state().MinDistance, 2);
    for (const char* name : {"Button1", "Button2", "Button3"})
        EXPECT_FALSE(button(name).isEnabled()) << name;
    EXPECT_TRUE(button("Button4").isEnabled());
    EXPECT_TRUE(button("Button5").isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, ::testing::Values(11u, 23u, 42u, 2024u, 31337u));

} // namespace
} // namespace tochkomer
