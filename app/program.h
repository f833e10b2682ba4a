// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Menu.h"
#include "Unit3.h"
#include "desktop/qt_translations.h"
#include "startup_guard.h"

#include <QApplication>
#include <QStringList>

namespace tochkomer {

// The program as it starts: the application object, then the main window, then the
// About window, hidden. run() shows the main window and runs the event loop until it closes.
class Program {
public:
    explicit Program(char* programName, ProgramMode mode = ProgramMode::Student);

    TForm1& mainWindow() { return Form1; }
    // Shows the main window and, with a font file, the code lab with that font.
    int run(const QString& fontFile = {}, const QStringList& resultsFiles = {});

private:
    // The toolkit sees only the program's name; main() reads the command line itself.
    int argc_ = 1;
    char* argv_[2];
    StartupGuard startupGuard_;
    QApplication application_;
    // Only the application object's start is guarded: released as soon as it stands.
    struct GuardRelease {
        explicit GuardRelease(StartupGuard& guard) { guard.release(); }
    } guardRelease_{startupGuard_};
    QtTranslations qtTranslations_;
    TForm1 Form1;
    TForm2 Form2;
};

} // namespace tochkomer
