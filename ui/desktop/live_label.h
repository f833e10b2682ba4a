// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

namespace tochkomer {

// A label whose every new text reaches a screen reader: it is read as its text (plain, where
// the label shows rich text), and each new text is sent as a text change as well as the name
// change of a plain label, so that a reader announces it. Its role is static text unless it
// is given another (setAccessibleRole).
class LiveLabel : public QLabel {
    Q_OBJECT

public:
    explicit LiveLabel(QWidget* parent = nullptr);

    void setLiveText(const QString& text);
    // The text as a screen reader gets it.
    QString plainText() const;

private:
    void keepDocumentQuiet();
};

} // namespace tochkomer
