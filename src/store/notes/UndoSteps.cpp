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

std::string StepNews(const NoteStep& step, bool undone) {
    // The note as it stands now, or as it was when it is gone.
    const std::optional<std::string>& now = undone ? step.before : step.after;
    const std::optional<std::string>& then = undone ? step.after : step.before;
    std::string quoted = ExtractField(now ? *now : *then, 1);
    quoted.insert(quoted.begin(), '"');
    quoted.push_back('"');
    if (step.before && step.after)
        return "Change of " + quoted + (undone ? " undone." : " made again.");
    if (step.after)
        return undone ? "New note " + quoted + " removed." : "New note " + quoted + " added again.";
    return undone ? "Deleted note " + quoted + " restored." : "Note " + quoted + " deleted again.";
}
