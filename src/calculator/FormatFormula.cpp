#include "calculator/FormatFormula.h"

#include "calculator/DigitMarks.h"
#include "calculator/FormatArmed.h"
#include "calculator/VerticalOffset.h"

#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <algorithm>

namespace tessaro {

namespace {

void PutCaret(QTextEdit& box, int position) {
    QTextCursor caret = box.textCursor();
    caret.setPosition(std::clamp(position, 0, static_cast<int>(box.toPlainText().size())));
    box.setTextCursor(caret);
}

// Through the document: the box's own setPlainText would give the whole text the format at the
// caret, so letters typed after a lowered count would stay lowered.
void RewriteAsPlainText(QTextEdit& box, const QString& text) {
    box.document()->setPlainText(text);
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

} // namespace

void FormatFormula(QTextEdit& box) {
    FormatArmed = false;
    const int caret = box.textCursor().position();
    const QString text = box.toPlainText();
    const qsizetype length = text.size();
    if (length == 0)
        return;
    if (std::none_of(text.begin(), text.end(), IsCountCharacter)) {
        RewriteAsPlainText(box, text);
        PutCaret(box, caret);
        return;
    }
    const std::vector<DigitMark> marks = BuildDigitMarks(text);

    box.setUpdatesEnabled(false);
    RewriteAsPlainText(box, text);
    const QFont boxFont = box.document()->defaultFont();
    const QTextCharFormat lowered = KindFormat(boxFont, DigitKind::Lowered);
    const QTextCharFormat coefficient = KindFormat(boxFont, DigitKind::Coefficient);
    QTextCursor cursor(box.document());
    // One edit block: the document lays its line out once instead of once per count.
    cursor.beginEditBlock();
    for (const DigitMark& mark : marks) {
        cursor.setPosition(mark.position - 1);
        cursor.setPosition(mark.position, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(mark.kind == DigitKind::Lowered ? lowered : coefficient);
    }
    cursor.endEditBlock();
    PutCaret(box, box.toPlainText().size() > length ? caret + 1 : caret);
    box.setUpdatesEnabled(true);
}

} // namespace tessaro
