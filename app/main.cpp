#include "Menu.h"
#include "Unit3.h"
#include "startup_guard.h"

#include <QApplication>
#include <optional>

int main(int argc, char* argv[])
{
    // The program takes no command line: the toolkit sees only the program's name.
    int qtArgc = argc > 0 ? 1 : 0;
    std::optional<QApplication> application;
    {
        tochkomer::StartupGuard guard;
        application.emplace(qtArgc, argv);
    }

    tochkomer::TForm1 Form1;
    tochkomer::TForm2 Form2;
    Form1.setAboutWindow(Form2);
    Form1.show();
    return application->exec();
}
