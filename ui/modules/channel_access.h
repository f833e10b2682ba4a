// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "modules/module_window_access.h"
#include "modules/window_modules.h"

namespace tochkomer {

// The way to the noise window: Ctrl+K in every window, an item of the board's menu, and the
// code lab's button for its own font, which the window then follows as the student edits it.
class ChannelAccess final : public ModuleWindowAccess {
public:
    ChannelAccess(QMainWindow& window, std::function<void(QWidget&)> made);

    // Opened for the lab's font, which it then follows as the student edits it.
    void openWithLabFont(const Font& font);
    void labFontChanged(const Font& font);

    static QKeySequence shortcut() { return QKeySequence(Qt::CTRL | Qt::Key_K); }

private:
    std::unique_ptr<QWidget> makeWindow(QObject& module) override;

    ChannelWindowModule* module_ = nullptr;
};

} // namespace tochkomer
