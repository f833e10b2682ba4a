// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

namespace tochkomer {

// The status line: a label that keeps its left edge and fits its width to each new text. To a
// screen reader it is a status bar whose text can be read whole, and each new text is sent as
// a text change as well as the name change of a plain label, so that a reader announces it.
class StatusLabel final : public QLabel {
    Q_OBJECT

public:
    explicit StatusLabel(QWidget* parent = nullptr);

    void showStatus(const QString& text);
};

} // namespace tochkomer
