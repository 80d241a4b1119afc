#include "calculator/DigitMarks.h"

namespace tessaro {

bool IsCountCharacter(QChar c) {
    return (c >= u'0' && c <= u'9') || c == u',';
}

bool IsGroupMark(QChar c) {
    // Exact comparison: an upper-case "X" is an ordinary character.
    return c == u' ' || c == u'.' || c == u'x';
}

std::vector<DigitMark> BuildDigitMarks(QStringView text) {
    std::vector<DigitMark> marks;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!IsCountCharacter(text[i]))
            continue;
        DigitKind kind = DigitKind::Lowered;
        if (i == 0 || IsGroupMark(text[i - 1]))
            kind = DigitKind::Coefficient;
        else if (IsCountCharacter(text[i - 1]))
            kind = marks.back().kind; // a number keeps one kind over all its digits and commas
        marks.push_back({static_cast<int>(i + 1), kind});
    }
    return marks;
}

} // namespace tessaro
