// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/live_label.h"

namespace tochkomer {

// The status line: a label that keeps its left edge and fits its width to each new text. To a
// screen reader it is a status bar whose every new text is announced.
class StatusLabel final : public LiveLabel {
    Q_OBJECT

public:
    explicit StatusLabel(QWidget* parent = nullptr);

    void showStatus(const QString& text);
};

} // namespace tochkomer
