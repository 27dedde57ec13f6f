// SPDX-License-Identifier: GPL-3.0-or-later
#include "UndoSteps.h"

#include "RecordLine.h"

void UndoSteps::record(NoteStep step) {
    steps_.resize(done_);
    steps_.push_back(std::move(step));
    ++done_;
}

const NoteStep* UndoSteps::undo() {
    return canUndo() ? &steps_[--done_] : nullptr;
}

const NoteStep* UndoSteps::redo() {
    return canRedo() ? &steps_[done_++] : nullptr;
}

void UndoSteps::clear() {
    std::vector<NoteStep>().swap(steps_); // the lines may be large: their memory goes too
    done_ = 0;
}

Message StepNews(const NoteStep& step, bool undone) {
    // The note as it stands now, or as it was when it is gone.
    const std::optional<std::string>& now = undone ? step.before : step.after;
    const std::optional<std::string>& then = undone ? step.after : step.before;
    std::vector<std::string> title = {ExtractField(now ? *now : *then, 1)};
    if (step.before && step.after)
        return {undone ? MessageId::ChangeUndone : MessageId::ChangeRedone, title};
    if (step.after)
        return {undone ? MessageId::NewNoteRemoved : MessageId::NewNoteAddedAgain, title};
    return {undone ? MessageId::DeletedNoteRestored : MessageId::NoteDeletedAgain, title};
}
