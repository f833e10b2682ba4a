// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "modules/window_modules.h"

#include <QShortcut>

#include <functional>
#include <memory>

class QMainWindow;

namespace tochkomer {

// The way to the noise window: a shortcut on the main window (Ctrl+K), an item of the board's
// menu, and the code lab's button for its own font. Its module is loaded and the window made
// when first asked for; `made` then joins it to the program's windows. A module that cannot be
// loaded is named in a message, and the rest of the program goes on as before.
class ChannelAccess final : public QObject {
public:
    ChannelAccess(QMainWindow& window, std::function<void(QWidget&)> made);
    ~ChannelAccess() override;

    void open();
    // Opened for the lab's font, which it then follows as the student edits it.
    void openWithLabFont(const Font& font);
    void labFontChanged(const Font& font);

    static QKeySequence shortcut() { return QKeySequence(Qt::CTRL | Qt::Key_K); }
    QWidget* window() const { return window_.get(); }

private:
    // The window, made on the first call; null when its module cannot be loaded.
    QWidget* made();

    QMainWindow& leader_;
    std::function<void(QWidget&)> made_;
    QShortcut shortcut_;
    ChannelWindowModule* module_ = nullptr;
    std::unique_ptr<QWidget> window_;
};

} // namespace tochkomer
