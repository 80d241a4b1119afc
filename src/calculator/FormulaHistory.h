#pragma once

#include <QString>
#include <QtGlobal>
#include <deque>
#include <optional>
#include <vector>

namespace tessaro {

/// The formula box's text with its caret; the selection runs from anchor to position.
struct FormulaState {
    QString text;
    int anchor = 0;
    int position = 0;
    friend bool operator==(const FormulaState&, const FormulaState&) = default;
};

/// What made a change of the text: runs of typed characters and of deletions by Backspace or
/// Delete become one step each, every other change a step of its own.
enum class EditKind { Typing, Deleting, Other };

/// One change of the text as the user sees it, or a step made of a run of them.
struct FormulaEdit {
    EditKind kind = EditKind::Other;
    FormulaState before;
    FormulaState after;
    /// When the key that made the change went down, in milliseconds; none when no key did.
    std::optional<quint64> time;
};

/// A pause between two keys this long or longer ends a run.
inline constexpr quint64 RunPauseMs = 1000;

/// True when next goes on the run that ended in step: a typed character after typed characters
/// (or a deletion after deletions), starting where the step left the caret, without a selection,
/// and less than RunPauseMs after the step's last key.
bool ContinuesRun(const FormulaEdit& step, const FormulaEdit& next);

/// The steps that undo and redo walk through. Each step holds whole texts with their caret, so
/// that only the text is ever taken back; the look of the formula is made afresh from it.
class FormulaHistory {
public:
    /// The oldest steps beyond this many are forgotten.
    static constexpr std::size_t MaxSteps = 100;

    /// Adds an edit as a new step, or to the open run it continues; steps undone are forgotten.
    void Record(const FormulaEdit& edit);
    /// Ends the open run: the next edit starts a step of its own.
    void Seal();

    bool CanUndo() const { return !done_.empty(); }
    bool CanRedo() const { return !undone_.empty(); }
    /// Takes back the last step: the text and caret as they were when it began; none without one.
    std::optional<FormulaState> Undo();
    /// Makes the last step taken back again: the text and caret as it left them; none without one.
    std::optional<FormulaState> Redo();

private:
    std::deque<FormulaEdit> done_;
    std::vector<FormulaEdit> undone_;
    bool open_ = false; // the last step of done_ may still grow
};

} // namespace tessaro
