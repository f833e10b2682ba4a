// SPDX-License-Identifier: GPL-3.0-or-later
#include "lab/lab_change.h"

namespace tochkomer {

// Keeps both sides of one edit by value, so undo and redo only hand the matching side to the
// callback. QUndoStack calls redo on push, so pushing the command already applies it.
LabChange::LabChange(const QString& text, Apply apply, LabWork before, LabWork after,
                     std::optional<LabDocument> documentBefore, std::optional<LabDocument> documentAfter)
    : QUndoCommand(text),
      apply_(std::move(apply)),
      before_(std::move(before)),
      after_(std::move(after)),
      documentBefore_(std::move(documentBefore)),
      documentAfter_(std::move(documentAfter))
{
}

void LabChange::undo()
{
    // Null means this step carries no document; otherwise the pointer refers to this command's own
    // copy.
    apply_(before_, documentBefore_ ? &*documentBefore_ : nullptr);
}

void LabChange::redo()
{
    apply_(after_, documentAfter_ ? &*documentAfter_ : nullptr);
}

} // namespace tochkomer
