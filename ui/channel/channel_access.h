// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "channel/channel_window.h"

#include <QShortcut>

#include <functional>
#include <memory>

class QMainWindow;

namespace tochkomer {

// The way to the noise window: a shortcut on the main window (Ctrl+K), an item of the board's
// menu, and the code lab's button for its own font. The window is made when first asked for;
// `made` then joins it to the program's windows.
class ChannelAccess final : public QObject {
public:
    ChannelAccess(QMainWindow& window, std::function<void(QWidget&)> made);
    ~ChannelAccess() override;

    void open();
    // Opened for the lab's font, which it then follows as the student edits it.
    void openWithLabFont(const Font& font);
    void labFontChanged(const Font& font);

    static QKeySequence shortcut() { return QKeySequence(Qt::CTRL | Qt::Key_K); }
    ChannelWindow* window() const { return window_.get(); }

private:
    ChannelWindow& made();

    QMainWindow& leader_;
    std::function<void(QWidget&)> made_;
    QShortcut shortcut_;
    std::unique_ptr<ChannelWindow> window_;
};

} // namespace tochkomer
