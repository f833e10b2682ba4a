// SPDX-License-Identifier: GPL-3.0-or-later
#include "modules/channel_access.h"

#include "modules/module_loader.h"

namespace tochkomer {

// Opens the noise window from its module and passes it the lab's font. The base class calls
// makeWindow on first use, which also records module_, so module_ is set whenever a window exists.
ChannelAccess::ChannelAccess(QMainWindow& window, std::function<void(QWidget&)> made)
    : ModuleWindowAccess(window, shortcut(), ChannelModuleName, QStringLiteral("Канал с шумом"), std::move(made))
{
}

std::unique_ptr<QWidget> ChannelAccess::makeWindow(QObject& module)
{
    module_ = qobject_cast<ChannelWindowModule*>(&module);
    return module_ ? module_->makeWindow() : nullptr;
}

void ChannelAccess::openWithLabFont(const Font& font)
{
    QWidget* window = made();
    if (!window)
        return;
    module_->setLabFont(*window, font, true);
    open();
}

void ChannelAccess::labFontChanged(const Font& font)
{
    // Before the window is made module_ may still be null, and an edit should not open the window.
    if (window())
        module_->setLabFont(*window(), font, false);
}

} // namespace tochkomer
