// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/layout_twin_keys.h"

#include <QAbstractButton>
#include <QLabel>
#include <QStringList>

namespace tochkomer::testing {

// The key on the keyboard that an Alt letter is on: a Cyrillic letter and the Latin one of its
// key are one key, since Alt keys work in either layout. Named by its Latin letter.
inline QString keyOf(QChar letter)
{
    const int twin = layoutTwin(letter.toUpper().unicode());
    return (letter.toUpper().unicode() >= 0x400 && twin ? QString(QChar(twin)) : QString(letter)).toLower();
}

// The Alt keys a window's buttons and labelled fields answer to, by their place on the
// keyboard: a key twice means one of its controls cannot be reached by its key. A control the
// window does not show (another page of a stack) answers to none.
inline QStringList altKeys(const QWidget& window)
{
    QStringList keys;
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (const int at = button->text().indexOf(QLatin1Char('&')); at >= 0 && button->isVisibleTo(&window))
            keys << keyOf(button->text().at(at + 1));
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (const int at = label->text().indexOf(QLatin1Char('&')); at >= 0 && label->buddy() && label->isVisibleTo(&window))
            keys << keyOf(label->text().at(at + 1));
    return keys;
}

// The keys that more than one control answers to.
inline QStringList sharedAltKeys(const QWidget& window)
{
    QStringList keys = altKeys(window), shared;
    for (const QString& key : keys)
        if (keys.count(key) > 1 && !shared.contains(key))
            shared << key;
    return shared;
}

} // namespace tochkomer::testing
