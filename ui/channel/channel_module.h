// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "modules/window_modules.h"

#include <QObject>

namespace tochkomer {

// The noise window as a module of its own: it alone brings in Qt Charts and Qt SVG.
class ChannelModulePlugin final : public QObject, public ChannelWindowModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TOCHKOMER_CHANNEL_MODULE_IID FILE "channel_module.json")
    Q_INTERFACES(tochkomer::ChannelWindowModule)

public:
    std::unique_ptr<QWidget> makeWindow() override;
    void setLabFont(QWidget& window, const Font& font, bool choose) override;
};

} // namespace tochkomer
