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
    caret.setPosition(std::clamp(position, 0, static_cast<int>(box.toPlainText().size())));
    box.setTextCursor(caret);
}

// Replaces the whole text with itself in the default format. Not the box's setPlainText, which
// would give the whole text the format at the caret, so letters typed after a lowered count would
// stay lowered. Undo is off meanwhile: a rewritten box has nothing to undo, as after any new text.
void RewriteAsPlainText(QTextCursor& cursor, const QString& text) {
    cursor.document()->setUndoRedoEnabled(false);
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

void FormatFormula(QTextEdit& box) {
    FormatArmed = false;
    const int caret = box.textCursor().position();
    const QString text = box.toPlainText();
    const qsizetype length = text.size();
    if (length == 0)
        return;
    QTextCursor cursor(box.document());
    if (std::none_of(text.begin(), text.end(), IsCountCharacter)) {
        RewriteAsPlainText(cursor, text);
        box.document()->setUndoRedoEnabled(true);
        PutCaret(box, caret);
        return;
    }
    const std::vector<DigitMark> marks = BuildDigitMarks(text);

    box.setUpdatesEnabled(false);
    const QFont boxFont = box.document()->defaultFont();
    const QTextCharFormat lowered = KindFormat(boxFont, DigitKind::Lowered);
    const QTextCharFormat coefficient = KindFormat(boxFont, DigitKind::Coefficient);
    // One edit block for the rewrite and the formats: the long line is laid out once, not once
    // per count. Its change events come at the block's end, still inside, while disarmed.
    cursor.beginEditBlock();
    RewriteAsPlainText(cursor, text);
    for (const DigitMark& mark : marks) {
        cursor.setPosition(mark.position - 1);
        cursor.setPosition(mark.position, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(mark.kind == DigitKind::Lowered ? lowered : coefficient);
    }
    KeepShapedGlyphs(*box.document());
    cursor.endEditBlock();
    box.document()->setUndoRedoEnabled(true);
    PutCaret(box, box.toPlainText().size() > length ? caret + 1 : caret);
    box.setUpdatesEnabled(true);
}

} // namespace tessaro
