// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/tasks/xml_text.h"

namespace tochkomer {

// Each source character is looked at once and the output is never scanned again, so the & of an
// entity just written isn't escaped a second time: "a<b" gives "a&lt;b".
std::string xmlEscaped(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

std::string cdata(std::string_view text)
{
    std::string section = "<![CDATA[";
    for (std::size_t at = 0;;) {
        const std::size_t end = text.find("]]>", at);
        if (end == std::string_view::npos) {
            section += text.substr(at);
            break;
        }
        // "]]" ends one section and ">" begins the next.
        section += text.substr(at, end + 2 - at);
        section += "]]><![CDATA[";
        at = end + 2;
    }
    return section + "]]>";
}

std::string clozeLiteral(std::string_view text)
{
    std::string escaped;
    for (const char c : text) {
        // The backslash is in the set too, or one in the text would be read as escaping what
        // follows it.
        if (std::string_view("}#~/\"\\").find(c) != std::string_view::npos)
            escaped += '\\';
        escaped += c;
    }
    return escaped;
}

} // namespace tochkomer
