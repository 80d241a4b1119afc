/*
 * Sorts key presses for an editing box: undo or redo, keys that edit or move within the text, keys
 * that type a character, caret moves with their anchor mode, and page keys. Each function reads
 * one QKeyEvent and keeps no state. Standard key sequences are matched through QKeyEvent::matches,
 * so the platform's bindings count alongside the chords tested by hand.
 */
#include "calculator/BoxKeys.h"

namespace tessaro {

HistoryKey HistoryKeyOf(const QKeyEvent& event) {
    // Dropping the keypad flag lets a chord that carries it still count as plain Ctrl or
    // Ctrl+Shift.
    const Qt::KeyboardModifiers chord = event.modifiers() & ~Qt::KeypadModifier;
    // Ctrl+Z means undo even where the platform binds undo to another chord.
    if (event.matches(QKeySequence::Undo) ||
        (event.key() == Qt::Key_Z && chord == Qt::ControlModifier))
        return HistoryKey::Undo;
    // Checked only after undo. Ctrl+Shift+Z and Ctrl+Y mean redo whatever the platform binds.
    if (event.matches(QKeySequence::Redo) ||
        (event.key() == Qt::Key_Z && chord == (Qt::ControlModifier | Qt::ShiftModifier)) ||
        (event.key() == Qt::Key_Y && chord == Qt::ControlModifier))
        return HistoryKey::Redo;
    return HistoryKey::None;
}

bool IsEditingKey(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    // With no modifier, Shift alone or the keypad flag alone, any key code below Key_Escape is a
    // character key and edits. Only the listed navigation keys edit besides, so F1 or Page Up
    // gives false.
    if (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier ||
        modifiers == Qt::KeypadModifier) {
        if (event.key() < Qt::Key_Escape)
            return true;
        switch (event.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Delete:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_Backspace:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Tab:
            return true;
        default:
            return false;
        }
    }
    // With any other modifiers only these standard shortcuts edit, plus the hand-checked undo and
    // redo chords at the end.
    for (QKeySequence::StandardKey key :
         {QKeySequence::Copy, QKeySequence::Paste, QKeySequence::Cut, QKeySequence::Redo,
          QKeySequence::Undo, QKeySequence::MoveToNextWord, QKeySequence::MoveToPreviousWord,
          QKeySequence::MoveToStartOfDocument, QKeySequence::MoveToEndOfDocument,
          QKeySequence::SelectNextWord, QKeySequence::SelectPreviousWord,
          QKeySequence::SelectStartOfLine, QKeySequence::SelectEndOfLine,
          QKeySequence::SelectStartOfBlock, QKeySequence::SelectEndOfBlock,
          QKeySequence::SelectStartOfDocument, QKeySequence::SelectEndOfDocument,
          QKeySequence::SelectAll})
        if (event.matches(key))
            return true;
    return HistoryKeyOf(event) != HistoryKey::None;
}

bool TypesText(const QKeyEvent& event) {
    const QString text = event.text();
    // An event with no text types nothing, whatever its key.
    if (text.isEmpty())
        return false;
    const QChar c = text.front();
    // Format characters are accepted before the Ctrl test, so they count as typed whatever
    // modifiers are held.
    if (c.category() == QChar::Other_Format)
        return true;
    // Ctrl or Ctrl+Shift makes the key a shortcut, not text. Other combinations, such as Ctrl+Alt,
    // go on to the character test.
    if (event.modifiers() == Qt::ControlModifier ||
        event.modifiers() == (Qt::ShiftModifier | Qt::ControlModifier))
        return false;
    // A surrogate pair counts only when both halves arrived in the event's text; a lone high
    // surrogate does not.
    return c.isPrint() || c.category() == QChar::Other_PrivateUse ||
           (c.isHighSurrogate() && text.size() > 1 && text[1].isLowSurrogate());
}

std::optional<CaretMove> CaretMoveOf(const QKeyEvent& event) {
    // Pairs a standard key sequence with the cursor operation and anchor mode that carry it out.
    struct Binding {
        QKeySequence::StandardKey key;
        CaretMove move;
    };
    // Move entries keep the anchor and so drop a selection; Select entries keep the anchor so the
    // selection grows.
    static const Binding bindings[] = {
        {QKeySequence::MoveToNextChar, {QTextCursor::Right, QTextCursor::MoveAnchor}},
        {QKeySequence::MoveToPreviousChar, {QTextCursor::Left, QTextCursor::MoveAnchor}},
        {QKeySequence::SelectNextChar, {QTextCursor::Right, QTextCursor::KeepAnchor}},
        {QKeySequence::SelectPreviousChar, {QTextCursor::Left, QTextCursor::KeepAnchor}},
        {QKeySequence::SelectNextWord, {QTextCursor::WordRight, QTextCursor::KeepAnchor}},
        {QKeySequence::SelectPreviousWord, {QTextCursor::WordLeft, QTextCursor::KeepAnchor}},
        {QKeySequence::SelectStartOfLine, {QTextCursor::StartOfLine, QTextCursor::KeepAnchor}},
        {QKeySequence::SelectEndOfLine, {QTextCursor::EndOfLine, QTextCursor::KeepAnchor}},
        {QKeySequence::SelectStartOfBlock, {QTextCursor::StartOfBlock, QTextCursor::KeepAnchor}},
        {QKeySequence::SelectEndOfBlock, {QTextCursor::EndOfBlock, QTextCursor::KeepAnchor}},
        {QKeySequence::SelectStartOfDocument, {QTextCursor::Start, QTextCursor::KeepAnchor}},
        {QKeySequence::SelectEndOfDocument, {QTextCursor::End, QTextCursor::KeepAnchor}},
        // Selecting a line up or down from the only line reaches its start or its end.
        {QKeySequence::SelectPreviousLine, {QTextCursor::Start, QTextCursor::KeepAnchor}},
        {QKeySequence::SelectNextLine, {QTextCursor::End, QTextCursor::KeepAnchor}},
        {QKeySequence::MoveToNextWord, {QTextCursor::WordRight, QTextCursor::MoveAnchor}},
        {QKeySequence::MoveToPreviousWord, {QTextCursor::WordLeft, QTextCursor::MoveAnchor}},
        {QKeySequence::MoveToEndOfBlock, {QTextCursor::EndOfBlock, QTextCursor::MoveAnchor}},
        {QKeySequence::MoveToStartOfBlock, {QTextCursor::StartOfBlock, QTextCursor::MoveAnchor}},
        {QKeySequence::MoveToNextLine, {QTextCursor::Down, QTextCursor::MoveAnchor}},
        {QKeySequence::MoveToPreviousLine, {QTextCursor::Up, QTextCursor::MoveAnchor}},
        {QKeySequence::MoveToStartOfLine, {QTextCursor::StartOfLine, QTextCursor::MoveAnchor}},
        {QKeySequence::MoveToEndOfLine, {QTextCursor::EndOfLine, QTextCursor::MoveAnchor}},
        {QKeySequence::MoveToStartOfDocument, {QTextCursor::Start, QTextCursor::MoveAnchor}},
        {QKeySequence::MoveToEndOfDocument, {QTextCursor::End, QTextCursor::MoveAnchor}},
    };
    // The first entry that matches wins, in table order, and a key that matches no entry gives
    // nullopt.
    for (const Binding& binding : bindings)
        if (event.matches(binding.key))
            return binding.move;
    return std::nullopt;
}

bool IsPageKey(const QKeyEvent& event) {
    // Page moves and page selections count alike, so the caller can handle both the same way.
    return event.matches(QKeySequence::MoveToNextPage) ||
           event.matches(QKeySequence::MoveToPreviousPage) ||
           event.matches(QKeySequence::SelectNextPage) ||
           event.matches(QKeySequence::SelectPreviousPage);
}

} // namespace tessaro
