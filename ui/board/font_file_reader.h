// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/code/code_analysis.h"

#include <QString>

#include <variant>

namespace tochkomer {

// Reads a font file for any window that studies fonts: the font, or one Russian sentence
// saying why the file could not be read or is no font (naming its line and fault).
std::variant<Font, QString> readFontFile(const QString& path);

} // namespace tochkomer
