// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace tochkomer {

// What the engine tells its window. The engine never touches a control itself.
class EngineOutput {
public:
    // The status line's new text; the window shows it at once.
    virtual void showStatusText(const std::string& text) = 0;
    // The walk's closing message; returns only once the user has dismissed it.
    virtual void showFinalMessage(const std::string& text) = 0;
    // The walk is over: the step commands must no longer be offered.
    virtual void endWalk() = 0;

protected:
    ~EngineOutput() = default;
};

} // namespace tochkomer
