#pragma once

#include <QKeyEvent>
#include <QTextCursor>
#include <optional>

namespace tessaro {

// What a key means to the formula box, as Qt's text boxes read keys: the platform's bindings for
// moving, selecting and editing, and the box's own for undo and redo.

enum class HistoryKey { None, Undo, Redo };

/// Ctrl+Z undoes; Ctrl+Shift+Z and Ctrl+Y redo, whatever the desktop's own bindings add.
HistoryKey HistoryKeyOf(const QKeyEvent& event);

/// Keys the box answers itself, which a window's shortcut must not take from it.
bool IsEditingKey(const QKeyEvent& event);

/// True when the key types its text: printable, and not a Ctrl chord unless it is AltGr's.
bool TypesText(const QKeyEvent& event);

/// Where a key moves the caret, and whether it keeps the selection's anchor.
struct CaretMove {
    QTextCursor::MoveOperation operation;
    QTextCursor::MoveMode mode;
};
/// The caret move a key stands for; none for other keys.
std::optional<CaretMove> CaretMoveOf(const QKeyEvent& event);

/// Page up and down, with or without selecting: one line has no other page to go to.
bool IsPageKey(const QKeyEvent& event);

} // namespace tessaro
