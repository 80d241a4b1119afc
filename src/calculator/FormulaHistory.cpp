#include "calculator/FormulaHistory.h"

namespace tessaro {

bool ContinuesRun(const FormulaEdit& step, const FormulaEdit& next) {
    if (step.kind != next.kind || next.kind == EditKind::Other)
        return false;
    // A caret moved or a selection made between the two keys begins a new step.
    if (next.before != step.after || next.before.anchor != next.before.position)
        return false;
    if (!step.time || !next.time)
        return true; // an input method's text carries no time: only the caret breaks its run
    // A clock that went back (it wraps) counts as a pause.
    return *next.time >= *step.time && *next.time - *step.time < RunPauseMs;
}

void FormulaHistory::Record(const FormulaEdit& edit) {
    if (edit.before.text == edit.after.text)
        return; // the look changed, or only the caret: no step
    undone_.clear();
    if (open_ && !done_.empty() && ContinuesRun(done_.back(), edit)) {
        done_.back().after = edit.after;
        done_.back().time = edit.time;
        return;
    }
    done_.push_back(edit);
    if (done_.size() > MaxSteps)
        done_.pop_front();
    open_ = true;
}

void FormulaHistory::Seal() {
    open_ = false;
}

std::optional<FormulaState> FormulaHistory::Undo() {
    open_ = false;
    if (done_.empty())
        return std::nullopt;
    undone_.push_back(std::move(done_.back()));
    done_.pop_back();
    return undone_.back().before;
}

std::optional<FormulaState> FormulaHistory::Redo() {
    open_ = false;
    if (undone_.empty())
        return std::nullopt;
    done_.push_back(std::move(undone_.back()));
    undone_.pop_back();
    return done_.back().after;
}

} // namespace tessaro
