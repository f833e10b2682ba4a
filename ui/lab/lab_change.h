// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/code/code_analysis.h"

#include <QString>
#include <QUndoCommand>

#include <functional>
#include <optional>

namespace tochkomer {

// What the student works on in the code lab: the font and the word sent through the channel.
struct LabWork {
    Font font{};
    int sentDigit = 8;
    Glyph errors{}; // the dots flipped on the way, 1 = flipped
    friend bool operator==(const LabWork&, const LabWork&) = default;
};

// Where the font came from: its file (empty for a new font) and the font as that file holds it.
struct LabDocument {
    QString path;
    Font savedFont{};
};

// One step of the lab's history: the work before and after, and where a file was opened or the
// program's font brought back, the document before and after. Applying is the window's.
class LabChange final : public QUndoCommand {
public:
    using Apply = std::function<void(const LabWork&, const LabDocument*)>;

    LabChange(const QString& text, Apply apply, LabWork before, LabWork after,
              std::optional<LabDocument> documentBefore = {}, std::optional<LabDocument> documentAfter = {});

    void undo() override;
    void redo() override;

private:
    Apply apply_;
    LabWork before_, after_;
    std::optional<LabDocument> documentBefore_, documentAfter_;
};

} // namespace tochkomer
