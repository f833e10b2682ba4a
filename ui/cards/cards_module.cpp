// SPDX-License-Identifier: GPL-3.0-or-later
#include "cards/cards_module.h"

#include "cards/card_print_dialog.h"

namespace tochkomer {

// Runs the dialog modally and returns once it closes; the dialog lives just for this call.
void CardsModulePlugin::makeCards(QWidget& parent, int firstVariant)
{
    CardPrintDialog dialog(firstVariant, &parent);
    dialog.exec();
}

} // namespace tochkomer
