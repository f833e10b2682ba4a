// SPDX-License-Identifier: GPL-3.0-or-later
#include "channel/tally_model.h"

#include "channel/channel_texts.h"
#include "engine/channel/channel_report.h"

#include <QLocale>

namespace tochkomer {

void TallyModel::setResults(std::vector<FontResult> results)
{
    beginResetModel();
    results_ = std::move(results);
    endResetModel();
}

void TallyModel::setTheories(std::vector<FontTheory> theories)
{
    theories_ = std::move(theories);
    if (!results_.empty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

int TallyModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || results_.empty() ? 0 : OutcomeCount;
}

int TallyModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(results_.size()) * ColumnsPerFont;
}

QVariant TallyModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::TextAlignmentRole && role != Qt::ToolTipRole))
        return {};
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    const FontResult& font = results_[std::size_t(index.column() / ColumnsPerFont)];
    const int outcome = index.row();
    const std::uint64_t count = font.tally.counts[outcome];
    const ShareInterval seen = shareInterval(count, font.tally.total());
    switch (index.column() % ColumnsPerFont) {
    case 0:
        return QLocale(QLocale::Russian, QLocale::Russia).toString(qulonglong(count));
    case 1:
        return role == Qt::ToolTipRole
                   ? QStringLiteral("95 %: от %1 до %2").arg(percent(seen.low), percent(seen.high))
                   : percent(seen.share);
    default:
        break;
    }
    if (font.exact)
        return percent((*font.exact)[std::size_t(outcome)]);
    const std::size_t f = std::size_t(index.column() / ColumnsPerFont);
    const FontTheory theory = f < theories_.size() ? theories_[f] : FontTheory{};
    if (font.estimated) {
        if (role != Qt::ToolTipRole)
            return rateText(font.estimated->rates[std::size_t(outcome)], true);
        const double bound = font.estimated->bound[std::size_t(outcome)];
        const QString error = bound > 0 ? QStringLiteral("оценка, ошибка не больше %1").arg(percent(bound))
                                        : QStringLiteral("сосчитано точно");
        return QStringLiteral("%1. %2").arg(error, theoryStatusText(font, theory));
    }
    const bool stopped = theory.count == FontTheory::Count::Stopped;
    if (role == Qt::ToolTipRole)
        return theoryStatusText(font, theory);
    if (stopped)
        return QStringLiteral("остановлено");
    return theory.count == FontTheory::Count::Counting ? QStringLiteral("считается…") : QStringLiteral("оценивается…");
}

QVariant TallyModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return outcomeTitle(Outcome(section));
    const QString font = QString::fromStdString(results_[std::size_t(section / ColumnsPerFont)].name);
    // Two lines, the font above what the column holds, so that a narrow column keeps both.
    switch (section % ColumnsPerFont) {
    case 0: return QStringLiteral("%1\nслов").arg(font);
    case 1: return QStringLiteral("%1\nдоля").arg(font);
    default: return QStringLiteral("%1\nпо формуле").arg(font);
    }
}

} // namespace tochkomer
