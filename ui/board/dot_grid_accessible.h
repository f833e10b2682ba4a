// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace tochkomer {

class DotGridView;

// An editable dot grid as a screen reader meets it: a table of seven rows and five columns a
// matrix, each dot a cell named by its matrix, place and state ("цифра 3, строка 2, столбец 4:
// горит"), the keyboard cursor's dot the focused cell. Grids that only show words keep their
// description instead.
QAccessibleInterface* dotGridAccessible(const QString& className, QObject* object);

// Tells a screen reader that the cursor's cell has the focus, or that its state changed.
void announceCursorCell(DotGridView& view, bool changed);

} // namespace tochkomer
