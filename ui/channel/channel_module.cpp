// SPDX-License-Identifier: GPL-3.0-or-later
#include "channel/channel_module.h"

#include "channel/channel_window.h"

namespace tochkomer {

std::unique_ptr<QWidget> ChannelModulePlugin::makeWindow()
{
    return std::make_unique<ChannelWindow>();
}

void ChannelModulePlugin::setLabFont(QWidget& window, const Font& font, bool choose)
{
    // Only windows of this module come back here.
    static_cast<ChannelWindow&>(window).setLabFont(font, choose);
}

} // namespace tochkomer
