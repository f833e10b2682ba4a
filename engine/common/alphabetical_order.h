// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace tochkomer {

// A key under which UTF-8 names sort as in a class list, whatever the machine's locale: byte
// order puts Ё before А and every lower-case letter after every capital. The key folds case and
// takes Ё for Е; names equal under it keep their own order after it.
std::string alphabeticalKey(const std::string& text);

// Whether `a` comes before `b` in a class list.
bool alphabeticallyBefore(const std::string& a, const std::string& b);

} // namespace tochkomer
