// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/windows_fixture.h"

#include "presentation/presentation_window.h"

#include <QScreen>

namespace tochkomer {
namespace {

// A teacher's laptop with a projector beside it: the show opens full screen on the projector,
// and the main window stays on the teacher's screen.
class ProjectorTest : public testing::WindowsTest {};

TEST_F(ProjectorTest, TheShowOpensOnTheScreenTheMainWindowIsNotOn)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    ASSERT_EQ(screens.size(), 2) << "the test's platform has the teacher's screen and a projector";
    ASSERT_EQ(Form1.screen()->name(), QStringLiteral("teacher"));
    pressKey(Qt::Key_F5);
    PresentationWindow* shown = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<PresentationWindow*>(top))
            shown = window;
    ASSERT_NE(shown, nullptr) << "F5 shows the walk to a class";
    EXPECT_EQ(shown->screen()->name(), QStringLiteral("projector"));
    EXPECT_EQ(shown->geometry(), QRect(1366, 0, 1024, 768)) << "the show fills the projector's screen";
    EXPECT_EQ(Form1.screen()->name(), QStringLiteral("teacher")) << "the main window stays where it was";
}

} // namespace
} // namespace tochkomer
