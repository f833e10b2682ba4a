// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

namespace tochkomer {

// The file names of the modules, without "lib" and ".so".
inline constexpr char ChannelModuleName[] = "tochkomer_channel";
inline constexpr char CardsModuleName[] = "tochkomer_cards";
inline constexpr char ClassResultsModuleName[] = "tochkomer_class_results";
inline constexpr char WorkbooksModuleName[] = "tochkomer_workbooks";

// The instance of module `name`: one built into this program if there is one, else the file
// of that name from the library paths, to which the first call adds the folder the package puts
// the modules in (found from the program's own folder, which is searched too). On failure, null, and `error` says why in
// words for the user, naming the module.
QObject* loadModule(const char* name, QString& error);

// Tells the user, over the active window, that the window `title` cannot be opened, and why.
void reportModuleMissing(const QString& title, const QString& error);

template<class Interface>
Interface* loadModuleAs(const char* name, QString& error)
{
    QObject* instance = loadModule(name, error);
    if (!instance)
        return nullptr;
    auto* module = qobject_cast<Interface*>(instance);
    if (!module)
        error = QStringLiteral("Модуль «%1» не подходит к этой версии программы.").arg(QLatin1String(name));
    return module;
}

} // namespace tochkomer
