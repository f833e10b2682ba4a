// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMessageBox>

namespace tochkomer {

// Brings `window` forward and asks whether to save work before it is set aside: "Сохранить"
// (the default), "Не сохранять" or "Отмена" (Escape), each with a key of its own for a student at
// the keyboard. Returns the button chosen.
QMessageBox::StandardButton askToSave(QWidget& window, const QString& title, const QString& text);

} // namespace tochkomer
