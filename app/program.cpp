// SPDX-License-Identifier: GPL-3.0-or-later
#include "program.h"

#include <QTimer>

namespace tochkomer {

Program::Program(char* programName)
    : argv_{programName, nullptr}, application_(argc_, argv_)
{
    Form1.setAboutWindow(Form2);
}

int Program::run(const QString& fontFile)
{
    Form1.show();
    if (!fontFile.isEmpty())
        QTimer::singleShot(0, &Form1, [this, fontFile] { Form1.openInCodeLab(fontFile); });
    return QApplication::exec();
}

} // namespace tochkomer
