// SPDX-License-Identifier: GPL-3.0-or-later
#include "modules/channel_access.h"

#include "desktop/window_placement.h"
#include "modules/module_loader.h"

#include <QMainWindow>

namespace tochkomer {

ChannelAccess::ChannelAccess(QMainWindow& window, std::function<void(QWidget&)> made)
    : QObject(&window), leader_(window), made_(std::move(made)), shortcut_(shortcut(), &window)
{
    // Heard in every window of the program, not only the main one.
    shortcut_.setContext(Qt::ApplicationShortcut);
    connect(&shortcut_, &QShortcut::activated, this, &ChannelAccess::open);
}

ChannelAccess::~ChannelAccess() = default;

QWidget* ChannelAccess::made()
{
    if (window_)
        return window_.get();
    QString error;
    module_ = loadModuleAs<ChannelWindowModule>(ChannelModuleName, error);
    if (!module_) {
        reportModuleMissing(QStringLiteral("Канал с шумом"), error);
        return nullptr;
    }
    window_ = module_->makeWindow();
    placeNewWindow(*window_, leader_);
    made_(*window_);
    return window_.get();
}

void ChannelAccess::open()
{
    QWidget* window = made();
    if (!window)
        return;
    window->show();
    window->raise();
    window->activateWindow();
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
    if (window_)
        module_->setLabFont(*window_, font, false);
}

} // namespace tochkomer
