// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

namespace tochkomer {

// The key at the same place of the other layout, Latin (QWERTY) for Russian (ЙЦУКЕН) and back:
// Qt::Key_J for the Cyrillic О and О for Qt::Key_J; 0 for a key the two layouts share.
int layoutTwin(int key);

// Alt and Ctrl keys by their place on the keyboard, whichever layout is active: a Russian
// classroom's keyboard is switched between Latin and Cyrillic all day, and "Alt+О" must open
// «О программе» also while the Latin J arrives. A key with Alt or Ctrl that nothing took as a
// shortcut is tried once more as its twin, as a shortcut and then as a key press (a button's
// mnemonic); only if that is not taken either does the key go on as it came.
class LayoutTwinKeys final : public QObject {
public:
    explicit LayoutTwinKeys(QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool trying_ = false;
};

} // namespace tochkomer
