// SPDX-License-Identifier: GPL-3.0-or-later
// The window tests link the modules' windows into themselves, so that they reach the very
// classes the modules make; the program loads the same entries from files.
#include <QtPlugin>

Q_IMPORT_PLUGIN(ChannelModulePlugin)
Q_IMPORT_PLUGIN(CardsModulePlugin)
Q_IMPORT_PLUGIN(ClassResultsModulePlugin)
Q_IMPORT_PLUGIN(WorkbooksModulePlugin)
