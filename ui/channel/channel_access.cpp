// SPDX-License-Identifier: GPL-3.0-or-later
#include "channel/channel_access.h"

#include "desktop/window_placement.h"

#include <QMainWindow>

namespace tochkomer {

// Gives its leader window a shortcut and methods that open one channel window, built at first need
// and then reused. The leader owns this object as its QObject parent, and this object owns the
// channel window.
ChannelAccess::ChannelAccess(QMainWindow& window, std::function<void(QWidget&)> made)
    : QObject(&window), leader_(window), made_(std::move(made)), shortcut_(shortcut(), &window)
{
    connect(&shortcut_, &QShortcut::activated, this, &ChannelAccess::open);
}

ChannelAccess::~ChannelAccess() = default;

ChannelWindow& ChannelAccess::made()
{
    // The new window is placed and handed to the callback once, before open shows it.
    if (!window_) {
        window_ = std::make_unique<ChannelWindow>();
        placeNewWindow(*window_, leader_);
        made_(*window_);
    }
    return *window_;
}

void ChannelAccess::open()
{
    ChannelWindow& window = made();
    window.show();
    window.raise();
    window.activateWindow();
}

void ChannelAccess::openWithLabFont(const Font& font)
{
    made().setLabFont(font, true);
    open();
}

void ChannelAccess::labFontChanged(const Font& font)
{
    // A font change alone does not build the window.
    if (window_)
        window_->setLabFont(font, false);
}

} // namespace tochkomer
