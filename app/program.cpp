// SPDX-License-Identifier: GPL-3.0-or-later
#include "program.h"

namespace tochkomer {

Program::Program(char* programName)
    : argv_{programName, nullptr}, application_(argc_, argv_)
{
    Form1.setAboutWindow(Form2);
}

int Program::run()
{
    Form1.show();
    return QApplication::exec();
}

} // namespace tochkomer
