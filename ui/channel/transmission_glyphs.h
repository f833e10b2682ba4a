// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "board/dot_grid_view.h"
#include "engine/channel/channel.h"

#include <vector>

namespace tochkomer {

// One transmission as three glyphs: the word sent, the word received with its flipped dots
// ringed, and what the receiver made of it, captioned with the outcome the tally counted it
// under. A word that two digits share arrives unnoticed, though no one digit is decoded.
std::vector<DotGridView::Matrix> transmissionGlyphs(const CodeBook& code, const Transmission& sent);

} // namespace tochkomer
