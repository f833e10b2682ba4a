// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/code/font_file.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tochkomer::testing {

// A file named `name` in `dir` holding `font` as the lab writes it, then `more` (a comment, say);
// its path.
inline QString writeFontTo(const QTemporaryDir& dir, const QString& name, const Font& font, const char* more = "")
{
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << "cannot write " << path.toStdString();
    file.write(writeFontFile(font).c_str());
    file.write(more);
    return path;
}

} // namespace tochkomer::testing
