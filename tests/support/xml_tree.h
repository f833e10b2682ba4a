// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <expat.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tochkomer::testing {

// An XML document as expat parses it: elements with their attributes, text and children.
struct XmlNode {
    std::string name;
    std::map<std::string, std::string> attributes;
    std::string text; // all character data directly inside, CDATA included
    std::vector<std::unique_ptr<XmlNode>> children;

    // Looks at direct children only and returns the first match in document order, or null. The
    // pointer is borrowed from the tree and dies with it.
    const XmlNode* child(const std::string& childName) const
    {
        for (const auto& c : children)
            if (c->name == childName)
                return c.get();
        return nullptr;
    }
    // Like child(), but with every direct match, in document order; the result is empty when there
    // is none.
    std::vector<const XmlNode*> all(const std::string& childName) const
    {
        std::vector<const XmlNode*> found;
        for (const auto& c : children)
            if (c->name == childName)
                found.push_back(c.get());
        return found;
    }
    // The text of child/grandchild/…, or empty.
    std::string textAt(std::initializer_list<const char*> path) const
    {
        // Each step goes down to the first child of that name, and a missing step ends the search.
        // An empty path gives this element's own text. An empty result can therefore mean either
        // no such element or an element without text.
        const XmlNode* node = this;
        for (const char* step : path)
            if (!(node = node->child(step)))
                return {};
        return node->text;
    }
};

// Exactly one side is filled: root stays null when error is set, even if part of the tree had been
// built.
struct XmlParse {
    std::unique_ptr<XmlNode> root;
    std::string error; // expat's, with the line, when the text is not well-formed XML
};

inline XmlParse parseXml(const std::string& text)
{
    struct State {
        std::unique_ptr<XmlNode> root;
        // The elements started but not yet ended, innermost last. They are owned by root or by
        // their parent's children; the unique_ptrs keep their addresses steady while those vectors
        // grow.
        std::vector<XmlNode*> open;
    } state;
    // Naming the encoding here overrides the one the document declares.
    XML_Parser parser = XML_ParserCreate("UTF-8");
    XML_SetUserData(parser, &state);
    XML_SetElementHandler(
        parser,
        [](void* data, const XML_Char* name, const XML_Char** attributes) {
            auto& s = *static_cast<State*>(data);
            auto node = std::make_unique<XmlNode>();
            node->name = name;
            // expat passes names and values in turn, ended by a null.
            for (int i = 0; attributes[i]; i += 2)
                node->attributes[attributes[i]] = attributes[i + 1];
            // Taken before the move below, which leaves node empty.
            XmlNode* raw = node.get();
            if (s.open.empty())
                s.root = std::move(node);
            else
                s.open.back()->children.push_back(std::move(node));
            s.open.push_back(raw);
        },
        [](void* data, const XML_Char*) { static_cast<State*>(data)->open.pop_back(); });
    XML_SetCharacterDataHandler(parser, [](void* data, const XML_Char* text, int length) {
        auto& s = *static_cast<State*>(data);
        // expat may deliver one run of text in several calls, so each piece is appended.
        if (!s.open.empty())
            s.open.back()->text.append(text, std::size_t(length));
    });
    XmlParse result;
    // The final 1 marks the end of the input, so that an element left open is an error.
    if (XML_Parse(parser, text.data(), int(text.size()), 1) == XML_STATUS_ERROR)
        result.error = std::string(XML_ErrorString(XML_GetErrorCode(parser))) + " at line " +
                       std::to_string(XML_GetCurrentLineNumber(parser));
    else
        result.root = std::move(state.root);
    // Freed only now, because the error text and line are read from the parser.
    XML_ParserFree(parser);
    return result;
}

// Base64 read back, or nothing for a character outside its alphabet.
inline std::optional<std::string> fromBase64(const std::string& text)
{
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string bytes;
    unsigned buffer = 0;
    int bits = 0;
    for (const char c : text) {
        if (c == '=')
            break;
        const auto at = alphabet.find(c);
        if (at == std::string::npos)
            return std::nullopt;
        // Each character adds six bits, and a byte leaves as soon as eight are held. For "TW", 19
        // and 22 make 1238 in 12 bits; shifted right by 4 that is 77, "M", and four bits wait for
        // the next character. Bits left over at the end are dropped.
        buffer = (buffer << 6) | unsigned(at);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes += char((buffer >> bits) & 0xFF);
        }
    }
    return bytes;
}

} // namespace tochkomer::testing
