// SPDX-License-Identifier: GPL-3.0-or-later
#include "channel/transmission_glyphs.h"

namespace tochkomer {

namespace {

// Turns one transmission into three captioned dot glyphs: the word sent, the word received and the
// receiver's verdict. The code book gives the sent and decoded words by digit, and comparing the
// first two glyphs dot by dot yields the flips marked on the second.
Glyph glyphOf(CodeWord word)
{
    Glyph glyph{};
    // The lowest bit is dot 0: the word 5, binary 101, sets dots 0 and 2.
    for (int dot = 0; dot < GlyphDots; ++dot)
        glyph[dot] = std::uint8_t(word >> dot & 1);
    return glyph;
}

} // namespace

std::vector<DotGridView::Matrix> transmissionGlyphs(const CodeBook& code, const Transmission& sent)
{
    const Glyph word = glyphOf(code.words[sent.sent]);
    const Glyph received = glyphOf(sent.received);
    Glyph flipped{};
    for (int dot = 0; dot < GlyphDots; ++dot)
        flipped[dot] = word[dot] != received[dot];
    std::vector<DotGridView::Matrix> glyphs;
    glyphs.push_back({word, {}, QStringLiteral("%1 →").arg(sent.sent), QStringLiteral("отправлена %1").arg(sent.sent)});
    glyphs.push_back({received, flipped, QStringLiteral("принято"), QStringLiteral("принятое слово")});
    // A tie leaves decoded negative too, so the outcome is tested first; otherwise an unnoticed
    // error would be captioned as a tie.
    if (sent.outcome == Outcome::Undetected && sent.decoded < 0)
        glyphs.push_back({received, {}, QStringLiteral("не замечено"),
                          QStringLiteral("ошибка не замечена: пришло кодовое слово других цифр")});
    else if (sent.decoded < 0)
        glyphs.push_back({{}, {}, QStringLiteral("ничья"), QStringLiteral("не декодировано: несколько ближайших")});
    else
        glyphs.push_back({glyphOf(code.words[sent.decoded]), {}, QStringLiteral("→ %1").arg(sent.decoded),
                          QStringLiteral("декодировано в %1").arg(sent.decoded)});
    return glyphs;
}

} // namespace tochkomer
