// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTranslator>

namespace tochkomer {

// Qt's own texts (a text box's context menu, the message box's button) in Russian, whatever
// the user's locale: the interface is Russian by design. Where the translations are not
// installed, Qt's English stands.
class QtTranslations {
public:
    explicit QtTranslations(const QString& directory = defaultDirectory());

    bool loaded() const { return loaded_; }
    static QString defaultDirectory();

private:
    QTranslator translator_;
    bool loaded_ = false;
};

} // namespace tochkomer
