/*
 * Works out caret positions on one line of formula text for the formula box. Character steps go by
 * grapheme boundaries from QTextBoundaryFinder, so a letter with its marks or a surrogate pair is
 * passed in one step, while the Backspace step takes a single code point. Word steps split the
 * text into spaces, runs of the listed punctuation and runs of everything else. Every function
 * clamps the position it is given and returns one in the range 0 to the text's size.
 */
#include "calculator/CaretMoves.h"

#include <QTextBoundaryFinder>
#include <algorithm>

namespace tessaro {

namespace {

// Punctuation that stands between words of its own.
bool IsWordSeparator(QChar c) {
    // The literal's closing null is left out by searching up to end - 1, so a U+0000 in the text
    // never counts as punctuation.
    static constexpr char16_t separators[] = u".,?!@#$:;-<>[](){}=/+%&^*'\"`~|\\";
    return std::find(std::begin(separators), std::end(separators) - 1, c.unicode()) !=
           std::end(separators) - 1;
}

bool IsWordCharacter(QChar c) {
    return !c.isSpace() && !IsWordSeparator(c);
}

} // namespace

qsizetype PreviousCharacterPosition(QStringView text, qsizetype position) {
    if (position <= 0)
        return 0;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.setPosition(std::min(position, text.size()));
    // toPreviousBoundary gives -1 when no boundary lies before the position, and that becomes 0.
    const qsizetype before = finder.toPreviousBoundary();
    return before < 0 ? 0 : before;
}

qsizetype NextCharacterPosition(QStringView text, qsizetype position) {
    if (position >= text.size())
        return text.size();
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.setPosition(std::max<qsizetype>(position, 0));
    const qsizetype after = finder.toNextBoundary();
    return after < 0 ? text.size() : after;
}

qsizetype PreviousCodePointPosition(QStringView text, qsizetype position) {
    if (position <= 0)
        return 0;
    position = std::min(position, text.size());
    // A pair is removed whole: in "a" followed by a surrogate pair, position 3 gives 1, not 2.
    if (position >= 2 && text[position - 1].isLowSurrogate() &&
        text[position - 2].isHighSurrogate())
        return position - 2;
    return position - 1;
}

qsizetype PreviousWordPosition(QStringView text, qsizetype position) {
    position = std::clamp<qsizetype>(position, 0, text.size());
    // Spaces are skipped first, then one run of a single class. In "NaCl + H2O", position 7 skips
    // the space to 6 and stops at 5, before "+".
    while (position > 0 && text[position - 1].isSpace())
        --position;
    if (position > 0 && IsWordSeparator(text[position - 1])) {
        while (position > 0 && IsWordSeparator(text[position - 1]))
            --position;
    } else {
        while (position > 0 && IsWordCharacter(text[position - 1]))
            --position;
    }
    return position;
}

qsizetype NextWordPosition(QStringView text, qsizetype position) {
    position = std::clamp<qsizetype>(position, 0, text.size());
    const qsizetype size = text.size();
    if (position < size && IsWordSeparator(text[position])) {
        while (position < size && IsWordSeparator(text[position]))
            ++position;
    } else {
        while (position < size && IsWordCharacter(text[position]))
            ++position;
    }
    // The spaces after the run go with it: from 0 in "NaCl + H2O" the caret stops at 5.
    while (position < size && text[position].isSpace())
        ++position;
    return position;
}

qsizetype WordStart(QStringView text, qsizetype position) {
    position = std::clamp<qsizetype>(position, 0, text.size());
    // At the very end after a space or punctuation there is no word to go back to.
    if (position == 0 || (position == text.size() && !IsWordCharacter(text[position - 1])))
        return position;
    // The character after the caret counts: a click just before a dot selects the dot.
    return PreviousWordPosition(text, position < text.size() ? position + 1 : position);
}

// A start on a space matches neither class, so the end equals the start.
qsizetype WordEnd(QStringView text, qsizetype start) {
    start = std::clamp<qsizetype>(start, 0, text.size());
    if (start == text.size())
        return start;
    qsizetype end = start;
    if (IsWordSeparator(text[end])) {
        while (end < text.size() && IsWordSeparator(text[end]))
            ++end;
    } else {
        while (end < text.size() && IsWordCharacter(text[end]))
            ++end;
    }
    return end;
}

} // namespace tessaro
