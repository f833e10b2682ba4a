// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/channel/channel_report.h"
#include "engine/tables/plain_table.h"

#include <vector>

namespace tochkomer {

// The figures of channelFiguresCsv for a spreadsheet, the same columns and rows: p, the seed,
// the counts and the words as numbers, the share, its interval and the exact rate as per cent.
PlainTable channelFiguresTable(const std::vector<ChannelFigures>& figures);

} // namespace tochkomer
