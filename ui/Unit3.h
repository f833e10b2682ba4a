// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/outer_size_fitter.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include <optional>

namespace tochkomer {

// The About window: a few sentences on the Hamming distance. Modeless, made once and
// only ever hidden, never destroyed, while the program runs.
class TForm2 final : public QWidget {
    Q_OBJECT

public:
    explicit TForm2(QWidget* parent = nullptr);

    static QString aboutText();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void Button1Click();

    void makeMemo();

    const QFont controlsFont_;
    QPushButton Button1;
    std::optional<QPlainTextEdit> Memo1;
    QPointer<QWidget> focusWhenHidden_;
    OuterSizeFitter outerSize_;
};

} // namespace tochkomer
