// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "presentation/presentation_window.h"

#include <QShortcut>

#include <functional>
#include <memory>

class QMainWindow;

namespace tochkomer {

// The way to the walk shown to a class: F5 from any window of the program (the key that starts
// a slide show) and an item of the board's menu. The window is made when first asked for;
// `made` then joins it to the program's windows. It opens on a screen the main window is not
// on, where there is one: the projector, beside the teacher's own screen.
class PresentationAccess final : public QObject {
public:
    PresentationAccess(QMainWindow& leader, const ComparisonState& state, WalkControls controls,
                       std::function<void(QWidget&)> made);
    ~PresentationAccess() override;

    void open();
    // The main window's walk has changed.
    void walkChanged();
    static QKeySequence shortcut() { return QKeySequence(Qt::Key_F5); }
    PresentationWindow* window() const { return window_.get(); }

private:
    QMainWindow& leader_;
    const ComparisonState& state_;
    const WalkControls controls_;
    std::function<void(QWidget&)> made_;
    QShortcut shortcut_;
    std::unique_ptr<PresentationWindow> window_;
};

} // namespace tochkomer
