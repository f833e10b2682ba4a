// SPDX-License-Identifier: GPL-3.0-or-later
#include "channel/tally_model.h"

#include "channel/channel_charts.h"
#include "channel/channel_texts.h"
#include "engine/channel/channel_report.h"

#include <QLocale>

namespace tochkomer {

namespace {

// Lays the tallies out for a table view as three neighbouring rows per font and one column per
// outcome. A model row divided by RowsPerFont gives the font's place in the results, and the
// remainder picks the kind of row from this enum: row 7 is the ShareRow of the third font.
// Theories arrive apart from the results and are matched to them by place alone, so both lists
// must hold the fonts in the same order. The rate row shows exact rates if it has them, else an
// estimate, else words on how the count stands.
enum Row { CountRow, ShareRow, RateRow };

} // namespace

void TallyModel::setResults(std::vector<FontResult> results)
{
    // The number of rows follows the number of fonts, so views have to drop their old indexes;
    // dataChanged alone would not tell them that.
    beginResetModel();
    results_ = std::move(results);
    endResetModel();
}

void TallyModel::setTheories(std::vector<FontTheory> theories)
{
    theories_ = std::move(theories);
    // With no results there are no rows or columns, and the corner indexes below would name no
    // cell. Otherwise the table keeps its shape, so a repaint is enough and the view's selection
    // survives.
    if (!results_.empty()) {
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
        emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
    }
}

FontTheory TallyModel::theoryOf(std::size_t font) const
{
    // Results may be shown before their theories arrive; a font without one reads as not begun.
    return font < theories_.size() ? theories_[font] : FontTheory{};
}

int TallyModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(results_.size()) * RowsPerFont;
}

int TallyModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || results_.empty() ? 0 : OutcomeCount;
}

QVariant TallyModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::TextAlignmentRole && role != Qt::ToolTipRole))
        return {};
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    const std::size_t f = std::size_t(index.row() / RowsPerFont);
    const FontResult& font = results_[f];
    const int outcome = index.column();
    const std::uint64_t count = font.tally.counts[outcome];
    const ShareInterval seen = shareInterval(count, font.tally.total());
    switch (index.row() % RowsPerFont) {
    case CountRow:
        return QLocale(QLocale::Russian, QLocale::Russia).toString(qulonglong(count));
    case ShareRow:
        return role == Qt::ToolTipRole
                   ? QStringLiteral("95 %: от %1 до %2").arg(percent(seen.low), percent(seen.high))
                   : percent(seen.share);
    default:
        break;
    }
    // The tooltip role comes this way too, so hovering over an exact rate shows the same figure.
    if (font.exact)
        return percent((*font.exact)[std::size_t(outcome)]);
    const FontTheory theory = theoryOf(f);
    if (font.estimated) {
        if (role != Qt::ToolTipRole)
            return percent(font.estimated->rates[std::size_t(outcome)]);
        const double bound = font.estimated->bound[std::size_t(outcome)];
        const QString error = bound > 0 ? QStringLiteral("Оценка, ошибка не больше %1").arg(percent(bound))
                                        : QStringLiteral("Сосчитано точно");
        return QStringLiteral("%1. %2").arg(error, theoryStatusText(font, theory));
    }
    if (role == Qt::ToolTipRole)
        return theoryStatusText(font, theory);
    // Neither exact nor estimated rates are there yet. Stopped and Counting have words of their
    // own; the remaining states read as being estimated.
    if (theory.count == FontTheory::Count::Stopped)
        return QStringLiteral("остановлено");
    return theory.count == FontTheory::Count::Counting ? QStringLiteral("считается…") : QStringLiteral("оценивается…");
}

QVariant TallyModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal) {
        if (role == Qt::ToolTipRole)
            return outcomeTitle(Outcome(section));
        // Two short lines, so that five columns fit beside the rows' names.
        return role == Qt::DisplayRole ? outcomeShortName(Outcome(section)).replace(u' ', u'\n') : QVariant();
    }
    if (role != Qt::DisplayRole)
        return {};
    // The section of a vertical header is the model row, split into font and kind just as in
    // data().
    const std::size_t f = std::size_t(section / RowsPerFont);
    const FontResult& font = results_[f];
    const QString name = QString::fromStdString(font.name);
    switch (section % RowsPerFont) {
    case CountRow: return QStringLiteral("%1: слов").arg(name);
    case ShareRow: return QStringLiteral("%1: доля").arg(name);
    default: break;
    }
    if (font.exact)
        return QStringLiteral("%1: по формуле").arg(name);
    return QStringLiteral("%1: %2").arg(name, font.estimated ? QStringLiteral("оценка") : QStringLiteral("формула"));
}

} // namespace tochkomer
