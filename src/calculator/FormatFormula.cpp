#include "calculator/FormatFormula.h"

#include "calculator/DigitMarks.h"
#include "calculator/FormatArmed.h"
#include "calculator/VerticalOffset.h"

#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <algorithm>

namespace tessaro {

namespace {

void PutCaret(QTextEdit& box, int position) {
    QTextCursor caret = box.textCursor();
    const int wanted = std::clamp(position, 0, box.document()->characterCount() - 1);
    // Placing the caret measures the line up to it: on a long formula not for nothing.
    if (caret.position() == wanted && !caret.hasSelection())
        return;
    caret.setPosition(wanted);
    box.setTextCursor(caret);
}

// Replaces the whole text with itself in the default format. Not the box's setPlainText, which
// would give the whole text the format at the caret, so letters typed after a lowered count would
// stay lowered.
void RewriteAsPlainText(QTextCursor& cursor, const QString& text) {
    cursor.select(QTextCursor::Document);
    cursor.insertText(text, QTextCharFormat());
}

QTextCharFormat KindFormat(const QFont& boxFont, DigitKind kind) {
    QTextCharFormat format;
    if (kind == DigitKind::Lowered) {
        QFont lowered = boxFont;
        lowered.setPointSizeF(LoweredPointSize);
        format.setFontPointSize(LoweredPointSize);
        format.setBaselineOffset(BaselinePercentForTwips(lowered, LoweredOffsetTwips));
    } else {
        format.setFontPointSize(CoefficientPointSize);
        format.setBaselineOffset(0.0);
    }
    return format;
}

// A long formula is one line of thousands of format runs. Without the cache, every caret
// placement and every paint would shape that whole line again after the layout has shaped it.
void KeepShapedGlyphs(QTextDocument& document) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        block.layout()->setCacheEnabled(true);
}

} // namespace

void ApplyFormulaLook(QTextDocument& document) {
    const QString text = document.toPlainText();
    const std::vector<DigitMark> marks = BuildDigitMarks(text);
    const QFont boxFont = document.defaultFont();
    const QTextCharFormat looks[] = {QTextCharFormat(), KindFormat(boxFont, DigitKind::Lowered),
                                     KindFormat(boxFont, DigitKind::Coefficient)};
    // A coefficient whose look is the letters' own is left in the default format, so that it
    // does not cut the line into one more format run for the layout to shape.
    const bool coefficientLooksPlain = boxFont.pointSizeF() == CoefficientPointSize;
    enum : unsigned char { Plain, Lowered, Coefficient, Other };
    std::vector<unsigned char> wanted(static_cast<std::size_t>(text.size()), Plain);
    for (const DigitMark& mark : marks)
        if (mark.kind == DigitKind::Lowered)
            wanted[mark.position - 1] = Lowered;
        else if (!coefficientLooksPlain)
            wanted[mark.position - 1] = Coefficient;
    // What each character has now; line separators have no format and are left alone.
    // Fragments share a few stored formats: each is compared with the looks once.
    std::vector<std::pair<int, unsigned char>> lookOfFormat;
    std::vector<unsigned char> held = wanted;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int index = fragment.charFormatIndex();
            auto known = std::find_if(lookOfFormat.begin(), lookOfFormat.end(),
                                      [index](const auto& pair) { return pair.first == index; });
            if (known == lookOfFormat.end()) {
                const QTextCharFormat format = fragment.charFormat();
                unsigned char look = Other;
                for (unsigned char candidate : {Plain, Lowered, Coefficient})
                    if (format == looks[candidate])
                        look = candidate;
                known = lookOfFormat.insert(lookOfFormat.end(), {index, look});
            }
            const unsigned char look = known->second;
            const std::size_t from = static_cast<std::size_t>(fragment.position());
            std::fill_n(held.begin() + from,
                        std::min<std::size_t>(fragment.length(), held.size() - from), look);
        }
    // Only characters that look wrong are touched, each stretch of one look at once.
    QTextCursor cursor(&document);
    for (std::size_t first = 0; first < wanted.size();) {
        if (held[first] == wanted[first]) {
            ++first;
            continue;
        }
        std::size_t last = first;
        while (last + 1 < wanted.size() && held[last + 1] != wanted[last + 1] &&
               wanted[last + 1] == wanted[first])
            ++last;
        cursor.setPosition(static_cast<int>(first));
        cursor.setPosition(static_cast<int>(last + 1), QTextCursor::KeepAnchor);
        cursor.setCharFormat(looks[wanted[first]]);
        first = last + 1;
    }
    KeepShapedGlyphs(document);
}

void FormatFormula(QTextEdit& box) {
    FormatArmed = false;
    const int caret = box.textCursor().position();
    const QString text = box.toPlainText();
    const qsizetype length = text.size();
    if (length == 0)
        return;
    QTextCursor cursor(box.document());
    if (std::none_of(text.begin(), text.end(), IsCountCharacter)) {
        KeepShapedGlyphs(*box.document());
        RewriteAsPlainText(cursor, text);
        PutCaret(box, caret);
        return;
    }

    box.setUpdatesEnabled(false);
    // One edit block for all format changes: the long line is laid out once, not once per
    // count, and not at all when every character already looks right. Its change events come
    // at the block's end, still inside, while disarmed.
    cursor.beginEditBlock();
    ApplyFormulaLook(*box.document());
    cursor.endEditBlock();
    PutCaret(box, box.toPlainText().size() > length ? caret + 1 : caret);
    box.setUpdatesEnabled(true);
}

} // namespace tessaro
