// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace tochkomer {

// The text with &, <, > and " written as entities, for XML text and attribute values in double quotes.
std::string xmlEscaped(std::string_view text);

// The text as an XML CDATA section; a "]]>" inside it is split across two sections.
std::string cdata(std::string_view text);

// The text as a literal answer of a Moodle cloze sub-question: the characters its syntax gives a
// meaning to (} # ~ / " \) escaped with a backslash.
std::string clozeLiteral(std::string_view text);

} // namespace tochkomer
