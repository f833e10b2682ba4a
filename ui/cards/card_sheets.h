// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QPagedPaintDevice;

namespace tochkomer {

// Cards for a lesson on paper: a page a variant, `count` variants from `firstVariant`, each with
// its six tasks and their glyphs drawn large, then the answer key on pages of its own. The
// device (a PDF writer or a printer) sets the page size and margins. After each page `goOn`,
// if given, hears how many pages are done; when it says false the drawing stops there, and
// drawCards returns false. It may run on a thread of its own.
bool drawCards(QPagedPaintDevice& device, int firstVariant, int count, const std::function<bool(int)>& goOn = {});

// How many pages those cards and their key take.
int cardPages(int firstVariant, int count);

// How many of `count` cards from `firstVariant` there are: none past the last variant.
int cardsThere(int firstVariant, int count);

} // namespace tochkomer
