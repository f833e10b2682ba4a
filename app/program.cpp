// SPDX-License-Identifier: GPL-3.0-or-later
#include "program.h"

#include <QTimer>

namespace tochkomer {

// QApplication keeps references to argc and argv, so they are members declared before it and
// outlive it.
Program::Program(char* programName, ProgramMode mode)
    : argv_{programName, nullptr}, application_(argc_, argv_), Form1(mode)
{
    Form1.setAboutWindow(Form2);
}

int Program::run(const QString& fontFile, const QStringList& resultsFiles)
{
    Form1.show();
    // A zero timer fires once exec() is running; the lambda copies its arguments.
    if (!fontFile.isEmpty())
        QTimer::singleShot(0, &Form1, [this, fontFile] { Form1.openInCodeLab(fontFile); });
    if (!resultsFiles.isEmpty())
        QTimer::singleShot(0, &Form1, [this, resultsFiles] { Form1.openClassResults(resultsFiles); });
    return QApplication::exec();
}

} // namespace tochkomer
