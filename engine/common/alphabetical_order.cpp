// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/common/alphabetical_order.h"

namespace tochkomer {

// Builds sort keys by rewriting UTF-8 bytes: the fold turns Latin and Russian letters into
// capitals and copies other bytes unchanged, and the key appends the original text to that fold.
std::string alphabeticalFold(const std::string& text)
{
    std::string key;
    key.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        if (byte >= 'a' && byte <= 'z') {
            key += char(byte - 'a' + 'A');
        } else if ((byte == 0xD0 && next == 0x81) || (byte == 0xD1 && next == 0x91)) { // Ё, ё
            key += "\xD0\x95";                                                         // Е
            ++i;
        } else if (byte == 0xD0 && next >= 0xB0 && next <= 0xBF) { // а to п
            key += char(0xD0);
            // Second bytes B0 to BF become 90 to 9F, the capitals А to П.
            key += char(next - 0x20);
            ++i;
        } else if (byte == 0xD1 && next >= 0x80 && next <= 0x8F) { // р to я
            // Here the lead byte changes too: р is D1 80 and Р is D0 A0.
            key += char(0xD0);
            key += char(next + 0x20);
            ++i;
        } else {
            key += char(byte);
        }
    }
    return key;
}

std::string alphabeticalKey(const std::string& text)
{
    // 0x01 sorts below every printable byte, so a name comes before a longer one that begins with
    // it.
    return alphabeticalFold(text) + '\x01' + text;
}

} // namespace tochkomer
