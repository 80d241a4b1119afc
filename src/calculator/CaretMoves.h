#pragma once

#include <QStringView>

namespace tessaro {

// Where the formula box's caret goes on a line of text, as text boxes move it: by whole
// characters (a letter with its marks, a surrogate pair), and by words, where a word is a run
// of letters and digits or a run of punctuation, the spaces after it going with it.

/// The caret position one character before position.
qsizetype PreviousCharacterPosition(QStringView text, qsizetype position);
/// The caret position one character after position.
qsizetype NextCharacterPosition(QStringView text, qsizetype position);
/// The position before the code point in front of position: what Backspace takes.
qsizetype PreviousCodePointPosition(QStringView text, qsizetype position);
/// The start of the word before position (Ctrl+Left).
qsizetype PreviousWordPosition(QStringView text, qsizetype position);
/// The start of the word after position (Ctrl+Right).
qsizetype NextWordPosition(QStringView text, qsizetype position);
/// Where the word a double click at position selects starts, as text boxes choose it: the word
/// or run of punctuation that holds the character after the caret.
qsizetype WordStart(QStringView text, qsizetype position);
/// Where the word or the run of punctuation that starts at start ends.
qsizetype WordEnd(QStringView text, qsizetype start);

} // namespace tessaro
