// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/channel/channel_report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace tochkomer {

namespace {

std::string number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", value);
    return text;
}

// A field as RFC 4180 has it: quoted, with quotes doubled, where it holds a comma or a quote.
std::string field(const std::string& text)
{
    if (text.find_first_of(",\"\n\r") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + '"';
}

} // namespace

ShareInterval shareInterval(std::uint64_t count, std::uint64_t total)
{
    if (total == 0)
        return {};
    constexpr double z = 1.959963984540054; // the 97.5th percentile of the normal law
    const double n = double(total);
    const double share = double(count) / n;
    const double centre = (share + z * z / (2 * n)) / (1 + z * z / n);
    const double half = z / (1 + z * z / n) * std::sqrt(share * (1 - share) / n + z * z / (4 * n * n));
    // Rounding may leave an end a hair past the share itself at 0 or at all.
    return {share, std::clamp(centre - half, 0.0, share), std::clamp(centre + half, share, 1.0)};
}

const char* outcomeKey(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Intact: return "intact";
    case Outcome::Corrected: return "corrected";
    case Outcome::Miscorrected: return "miscorrected";
    case Outcome::Tie: return "tie";
    case Outcome::Undetected: return "undetected";
    }
    return "";
}

std::string channelFiguresCsv(const std::vector<ChannelFigures>& figures)
{
    std::string text = "font,p,outcome,count,words,share,low95,high95,exact\n";
    for (const ChannelFigures& figure : figures) {
        const std::uint64_t total = figure.tally.total();
        for (int o = 0; o < OutcomeCount; ++o) {
            const auto outcome = Outcome(o);
            const bool decoding = outcome != Outcome::Intact && outcome != Outcome::Undetected;
            const ShareInterval interval = shareInterval(figure.tally.counts[o], total);
            text += field(figure.font) + ',' + number(figure.flipProbability) + ',' + outcomeKey(outcome) + ',' +
                    std::to_string(figure.tally.counts[o]) + ',' + std::to_string(total) + ',' +
                    number(interval.share) + ',' + number(interval.low) + ',' + number(interval.high) + ',' +
                    (decoding && !figure.exact.decodingExact() ? std::string() : number(figure.exact.rates[o])) +
                    '\n';
        }
    }
    return text;
}

} // namespace tochkomer
