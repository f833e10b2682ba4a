// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/tasks/task_setting.h"

#include <functional>

class QPagedPaintDevice;

namespace tochkomer {

// What a set of cards is for: a training or an exam (whose variants are written "К17"),
// whether the answer key follows the cards, and the version of the tasks: an earlier one
// prints again the cards a class already has.
struct CardOptions {
    TaskSetting setting = TaskSetting::Training;
    bool withKey = true;
    int taskVersion = TaskVersion;
};

// Cards for a lesson on paper: a page a variant, `count` variants from `firstVariant`, each with
// its six tasks and their glyphs drawn large, then the answer key on pages of its own unless
// left out. The device (a PDF writer or a printer) sets the page size and margins. After each page `goOn`,
// if given, hears how many pages are done; when it says false the drawing stops there, and
// drawCards returns false. It may run on a thread of its own.
bool drawCards(QPagedPaintDevice& device, int firstVariant, int count, CardOptions options = {},
               const std::function<bool(int)>& goOn = {});

// How many pages those cards and their key take.
int cardPages(int firstVariant, int count, CardOptions options = {});

// How many of `count` cards from `firstVariant` there are: none past the last variant.
int cardsThere(int firstVariant, int count);

} // namespace tochkomer
