#include "calculator/DigitMarks.h"

#include "engine/Characters.h"

namespace tessaro {

// The engine's own classes, so that what is shown as a count is what the engine reads as one.
bool IsCountCharacter(QChar c) {
    return c.unicode() < 128 && basTestChem::IsCountCharacter(char(c.unicode()));
}

bool IsGroupMark(QChar c) {
    return c.unicode() < 128 && basTestChem::IsGroupMark(char(c.unicode()));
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
