#include "calculator/CaretMoves.h"

#include <QTextBoundaryFinder>
#include <algorithm>

namespace tessaro {

namespace {

// Punctuation that stands between words of its own.
bool IsWordSeparator(QChar c) {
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
    if (position >= 2 && text[position - 1].isLowSurrogate() &&
        text[position - 2].isHighSurrogate())
        return position - 2;
    return position - 1;
}

qsizetype PreviousWordPosition(QStringView text, qsizetype position) {
    position = std::clamp<qsizetype>(position, 0, text.size());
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
    while (position < size && text[position].isSpace())
        ++position;
    return position;
}

qsizetype WordStart(QStringView text, qsizetype position) {
    position = std::clamp<qsizetype>(position, 0, text.size());
    // The word is the one the character after the caret belongs to, or at the end the one before.
    const qsizetype at = position < text.size() ? position : position - 1;
    if (at < 0 || text[at].isSpace())
        return position;
    const bool separator = IsWordSeparator(text[at]);
    qsizetype start = at;
    while (start > 0 && !text[start - 1].isSpace() && IsWordSeparator(text[start - 1]) == separator)
        --start;
    return start;
}

qsizetype WordEnd(QStringView text, qsizetype position) {
    position = std::clamp<qsizetype>(position, 0, text.size());
    const qsizetype at = position < text.size() ? position : position - 1;
    if (at < 0 || text[at].isSpace())
        return position;
    const bool separator = IsWordSeparator(text[at]);
    qsizetype end = at + 1;
    while (end < text.size() && !text[end].isSpace() && IsWordSeparator(text[end]) == separator)
        ++end;
    return end;
}

} // namespace tessaro
