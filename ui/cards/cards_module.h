// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "modules/window_modules.h"

#include <QObject>

namespace tochkomer {

// The cards for a lesson as a module of its own: it alone brings in Qt Print Support.
class CardsModulePlugin final : public QObject, public CardsModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TOCHKOMER_CARDS_MODULE_IID FILE "cards_module.json")
    Q_INTERFACES(tochkomer::CardsModule)

public:
    void makeCards(QWidget& parent, int firstVariant) override;
};

} // namespace tochkomer
