// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/dot_grid_accessible.h"

#include "board/dot_grid_view.h"

#include <QAccessibleWidget>
#include <QPointer>

#include <map>

namespace tochkomer {

namespace {

// Presents an editable dot grid to assistive tools as one table, its matrices side by side. The
// factory makes a DotGridTable for the widget; the table makes a DotCell when a dot is first asked
// for, registers it with Qt and keeps its id in cells_ for reuse. Cells copy no dot data but read
// the view at each query. Everything rests on one numbering, matrix * GlyphDots + dot, shared by
// child(), cellAt(), focusChild() and the events sent by announceCursorCell().
constexpr int GridRows = GlyphDots / GlyphColumns;

// The caller must have checked that matrix is in range, as isValid() does. The wording matches
// DotGridView::describeCursor(), so a change to one belongs in the other too.
QString cellName(const DotGridView& view, int matrix, int dot)
{
    const DotGridView::Matrix& shown = view.matrices()[std::size_t(matrix)];
    return QStringLiteral("%1, строка %2, столбец %3: %4%5")
        .arg(shown.spokenName)
        .arg(dot / GlyphColumns + 1)
        .arg(dot % GlyphColumns + 1)
        .arg(shown.dots[dot] ? QStringLiteral("горит") : QStringLiteral("не горит"))
        .arg(shown.changed[dot] ? QStringLiteral(", изменена") : shown.marked[dot] ? QStringLiteral(", искажена") : QString());
}

// One dot. It holds no object of its own: it asks the grid each time, so that it is never stale.
class DotCell final : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    DotCell(DotGridView* view, int matrix, int dot) : view_(view), matrix_(matrix), dot_(dot) {}

    // A client may hold a cell longer than its dot exists: view_ turns null when the widget is
    // destroyed, and the matrix index falls out of range when setMatrices() shortens the list.
    bool isValid() const override { return view_ && matrix_ < int(view_->matrices().size()); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return view_ ? QAccessible::queryAccessibleInterface(view_) : nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && isValid() ? cellName(*view_, matrix_, dot_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect local = view_->dotRect(matrix_, dot_);
        // Screen readers expect screen coordinates; mapping moves the corner and leaves the size
        // alone.
        return QRect(view_->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.focusable = true;
        // isValid() has to come first, since it guards the uses of view_ after it.
        state.focused = isValid() && view_->hasFocus() && view_->cursorMatrix() == matrix_ && view_->cursorDot() == dot_;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        // Qt finds the cell interface only through this cast. The static_cast matters because the
        // result is a void*: it must point at the second base, not at the start of the object.
        return t == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
    }

    bool isSelected() const override { return false; }
    // No header cells are offered; each cell's own name already gives its row and column.
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    // Columns run on across the matrices: dot 7 of matrix 1 is in column 1 * 5 + 2 = 7 and row 7 /
    // 5 = 1. cellAt() does the reverse.
    int columnIndex() const override { return matrix_ * GlyphColumns + dot_ % GlyphColumns; }
    int rowIndex() const override { return dot_ / GlyphColumns; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    QPointer<DotGridView> view_;
    int matrix_;
    int dot_;
};

// QAccessibleWidget supplies what holds for any widget, such as its place and window; this class
// replaces the children with dots and adds the table interface.
class DotGridTable final : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit DotGridTable(DotGridView* view) : QAccessibleWidget(view, QAccessible::Table) {}
    ~DotGridTable() override
    {
        // Cells have no QObject whose destruction would make Qt drop them, so the table that
        // registered them removes them.
        for (const auto& [index, id] : cells_)
            QAccessible::deleteAccessibleInterface(id);
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        // Other interface types are still answered by the base class.
        return QAccessibleWidget::interface_cast(t);
    }

    int childCount() const override { return int(grid().matrices().size()) * GlyphDots; }
    QAccessibleInterface* child(int index) const override
    {
        // The bounds follow the present matrices, so an index from before the list shrank gives
        // null even if its cell is still in cells_.
        if (index < 0 || index >= childCount())
            return nullptr;
        auto found = cells_.find(index);
        // Each index is registered once, so repeated queries for a dot return the same interface
        // and indexOfChild() can recognise it by pointer.
        if (found == cells_.end())
            found = cells_
                        .emplace(index, QAccessible::registerAccessibleInterface(
                                            new DotCell(const_cast<DotGridView*>(&grid()), index / GlyphDots, index % GlyphDots)))
                        .first;
        return QAccessible::accessibleInterface(found->second);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // Only cells already handed out by child() can be found; any other interface gives -1.
        for (const auto& [index, id] : cells_)
            if (QAccessible::accessibleInterface(id) == child)
                return index;
        return -1;
    }
    QAccessibleInterface* focusChild() const override
    {
        return grid().hasFocus() ? child(grid().cursorMatrix() * GlyphDots + grid().cursorDot()) : nullptr;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        if (row < 0 || row >= GridRows || column < 0 || column >= columnCount())
            return nullptr;
        // The column is split into matrix and column within it: row 1, column 7 gives 7 / 5 * 35 +
        // 1 * 5 + 7 % 5 = 42, which child() splits into matrix 1, dot 7.
        return child(column / GlyphColumns * GlyphDots + row * GlyphColumns + column % GlyphColumns);
    }
    int columnCount() const override { return int(grid().matrices().size()) * GlyphColumns; }
    // With no matrices there are no columns, so no rows are reported either.
    int rowCount() const override { return grid().matrices().empty() ? 0 : GridRows; }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedCellCount() const override { return 0; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    // The unchecked cast holds because dotGridAccessible() builds this table only for a
    // DotGridView.
    const DotGridView& grid() const { return *static_cast<const DotGridView*>(object()); }
    // Child index to registered id; mutable because child() is const yet fills it on demand.
    mutable std::map<int, QAccessible::Id> cells_;
};

} // namespace

QAccessibleInterface* dotGridAccessible(const QString& className, QObject* object)
{
    Q_UNUSED(className);
    auto* view = qobject_cast<DotGridView*>(object);
    // Null declines the object, which leaves Qt to find another interface for it, as for a
    // read-only grid.
    if (!view || !view->isEditable())
        return nullptr;
    return new DotGridTable(view);
}

void announceCursorCell(DotGridView& view, bool changed)
{
    // Without an active accessibility client there is nobody to tell, and an empty grid has no
    // cursor cell to point at.
    if (!QAccessible::isActive() || view.matrices().empty())
        return;
    // A dot's state is part of its cell's name, so a flip is reported as a change of name.
    QAccessibleEvent event(&view, changed ? QAccessible::NameChanged : QAccessible::Focus);
    event.setChild(view.cursorMatrix() * GlyphDots + view.cursorDot());
    QAccessible::updateAccessibility(&event);
}

} // namespace tochkomer
