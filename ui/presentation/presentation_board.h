// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/walk/comparison_state.h"
#include "presentation/presentation_layout.h"

#include <QString>
#include <QWidget>

namespace tochkomer {

// The main window's board as large as the widget allows: its own painting, enlarged, with the
// pair's grids captioned and the dot stepped to last ringed in black.
class PresentationBoard final : public QWidget {
public:
    explicit PresentationBoard(const ComparisonState& state, QWidget* parent = nullptr);

    PresentationLayout currentLayout() const { return presentationLayout(size()); }
    static QString caption(const ComparisonState& state, PairGrid grid);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintCaption(QPainter& painter, const QRectF& band, const QString& text, int pixels) const;
    void paintCurrentDot(QPainter& painter, const PresentationLayout& layout) const;

    const ComparisonState& state_;
};

} // namespace tochkomer
