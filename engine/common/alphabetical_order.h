// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace tochkomer {

// A key under which UTF-8 names sort as in a class register, whatever the machine's locale:
// byte order puts Ё before А and every lower-case letter after every capital. The key folds case
// and takes Ё for Е, then holds the name itself, so that names alike under the folding still
// keep an order of their own. (Names hold no control characters; the two parts are parted by one.)
std::string alphabeticalKey(const std::string& text);
// The key's first part, the name with case folded and Ё taken for Е: names equal under it are
// one student's, as a class register takes them.
std::string alphabeticalFold(const std::string& text);

} // namespace tochkomer
