// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QStringList>

namespace tochkomer::testing {

// The Alt keys a window's buttons and labelled fields answer to, in small letters: a letter
// twice means one of its controls cannot be reached by its key.
inline QStringList altKeys(const QWidget& window)
{
    QStringList keys;
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (const int at = button->text().indexOf(QLatin1Char('&')); at >= 0)
            keys << button->text().mid(at + 1, 1).toLower();
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (const int at = label->text().indexOf(QLatin1Char('&')); at >= 0 && label->buddy())
            keys << label->text().mid(at + 1, 1).toLower();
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
