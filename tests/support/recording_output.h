// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/walk/comparison_state.h"
#include "engine/walk/engine_output.h"

#include <optional>
#include <string>
#include <vector>

namespace tochkomer::testing {

// Records what the engine tells its window, in the order it says it.
class RecordingOutput : public EngineOutput {
public:
    enum class Kind { Status, FinalMessage, EndWalk };
    struct Event {
        Kind kind;
        std::string text;
    };

    // Optionally watches the record, to see it as it stood when the final message came.
    explicit RecordingOutput(const ComparisonState* watched = nullptr) : watched_(watched) {}

    void showStatusText(const std::string& text) override { events.push_back({Kind::Status, text}); }
    void showFinalMessage(const std::string& text) override
    {
        events.push_back({Kind::FinalMessage, text});
        if (watched_)
            stateAtFinalMessage = *watched_;
    }
    void endWalk() override { events.push_back({Kind::EndWalk, {}}); }

    std::string lastStatus() const
    {
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            if (it->kind == Kind::Status)
                return it->text;
        return {};
    }
    int count(Kind kind) const
    {
        int n = 0;
        for (const Event& e : events)
            n += e.kind == kind;
        return n;
    }
    bool finished() const { return count(Kind::EndWalk) > 0; }

    std::vector<Event> events;
    std::optional<ComparisonState> stateAtFinalMessage;

private:
    const ComparisonState* watched_;
};

} // namespace tochkomer::testing
