#include "calculator/FormulaBox.h"

#include "calculator/FormatFormula.h"
#include "calculator/FormulaText.h"

#include <QAccessible>
#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace tessaro {

FormulaBox::FormulaBox(QWidget* parent) : QTextEdit(parent) {
    setLineWrapMode(QTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    // A one-line box 24 pixels high has no room for the default 4-pixel document margin.
    document()->setDocumentMargin(1);
    viewport()->setMouseTracking(true);
    // The text control tells assistive technology of every content change, formats included, so
    // the formatting after each key would read as a rewrite of the whole text. This box tells
    // it of text changes itself, and its handler comes first: the control connects its own
    // again whenever a whole new text is set, and the handler takes it off before it runs.
    for (QObject* child : children())
        if (child->inherits("QWidgetTextControl"))
            textControl_ = child;
    connect(document(), &QTextDocument::contentsChange, this, &FormulaBox::ReportTextChange);
    DetachControlReport();
}

void FormulaBox::DetachControlReport() {
    if (textControl_)
        disconnect(document(), &QTextDocument::contentsChange, textControl_, nullptr);
}

void FormulaBox::ReportTextChange(int from, int removed, int added) {
    DetachControlReport();
    QTextDocument* text = document();
    // A whole new text may count the closing paragraph separator among the added characters.
    const int end = std::min(text->characterCount() - 1, from + added);
    QTextCursor span(text);
    span.setPosition(std::min(from, end));
    span.setPosition(end, QTextCursor::KeepAnchor);
    QString inserted = span.selectedText();
    QString erased = told_.mid(from, removed);
    told_.replace(from, removed, inserted);
    if (inserted == erased || !QAccessible::isActive())
        return; // only formats changed, or nobody listens
    // Formats changed around an insertion share its change: only the text that differs is told.
    qsizetype head = 0;
    while (head < erased.size() && head < inserted.size() && erased[head] == inserted[head])
        ++head;
    qsizetype tail = 0;
    while (tail < erased.size() - head && tail < inserted.size() - head &&
           erased[erased.size() - 1 - tail] == inserted[inserted.size() - 1 - tail])
        ++tail;
    erased = erased.mid(head, erased.size() - head - tail);
    inserted = inserted.mid(head, inserted.size() - head - tail);
    from += static_cast<int>(head);
    if (erased.isEmpty()) {
        QAccessibleTextInsertEvent event(this, from, inserted);
        QAccessible::updateAccessibility(&event);
    } else if (inserted.isEmpty()) {
        QAccessibleTextRemoveEvent event(this, from, erased);
        QAccessible::updateAccessibility(&event);
    } else {
        QAccessibleTextUpdateEvent event(this, from, erased, inserted);
        QAccessible::updateAccessibility(&event);
    }
}

QString FormulaBox::CutToRoom(const QString& text, qsizetype room) {
    if (text.size() <= room)
        return text;
    if (room <= 0)
        return {};
    // Half a character would reach the engine as an unreadable one.
    if (text[room - 1].isHighSurrogate())
        --room;
    return text.left(room);
}

qsizetype FormulaBox::Room() const {
    const QTextCursor caret = textCursor();
    const qsizetype held = document()->characterCount() - 1; // without the closing separator
    return MaxLength - held + (caret.selectionEnd() - caret.selectionStart());
}

void FormulaBox::ReportCut() {
    QApplication::beep();
    emit inputCut();
}

void FormulaBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit enterPressed();
        event->accept();
        return;
    }
    const QString typed = event->text();
    if (!typed.isEmpty() && typed.front().isPrint() && typed.size() > Room()) {
        ReportCut(); // a full box takes no more characters; what it holds stays
        event->accept();
        return;
    }
    // A key that types or deletes is carried out here, the text left with the look it is about
    // to get, so that a long formula is laid out once per key: not for the key, again for the
    // text control's caret check inside it, and once more for the formatting.
    const bool chord =
        event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const bool types = !chord && !typed.isEmpty() && typed.front().isPrint() && !isReadOnly();
    const bool deletes = !chord && !isReadOnly() &&
                         (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete);
    if (!types && !deletes) {
        QTextEdit::keyPressEvent(event);
        return;
    }
    QTextCursor edit = textCursor();
    edit.beginEditBlock();
    if (types)
        edit.insertText(PlainFormulaText(typed)); // subscripts, copied dots and crosses converted
    else if (event->key() == Qt::Key_Backspace)
        edit.deletePreviousChar();
    else
        edit.deleteChar();
    ApplyFormulaLook(*document());
    edit.endEditBlock();
    setTextCursor(edit);
    event->accept();
}

void FormulaBox::inputMethodEvent(QInputMethodEvent* event) {
    const QString committed = event->commitString();
    const QString plain = PlainFormulaText(committed);
    const qsizetype room = Room();
    if (plain == committed && committed.size() <= room) {
        QTextEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent converted(event->preeditString(), event->attributes());
    converted.setCommitString(CutToRoom(plain, room), event->replacementStart(),
                              event->replacementLength());
    QTextEdit::inputMethodEvent(&converted);
    event->setAccepted(converted.isAccepted());
    if (plain.size() > room)
        ReportCut();
}

void FormulaBox::mouseMoveEvent(QMouseEvent* event) {
    emit pointerMoved();
    QTextEdit::mouseMoveEvent(event);
    event->accept(); // handled here; the frame behind must not see it too
}

void FormulaBox::insertFromMimeData(const QMimeData* source) {
    // Formats brought along by pasted or dropped rich text never reach the box.
    if (!source->hasText())
        return;
    // Copied formulas arrive with subscripts, dots and crosses, and often with a line break.
    const QString text = PlainFormulaText(source->text(), false);
    const QString fitting = CutToRoom(text, Room());
    // The caret ends where the cut is, after the last character that went in. The text goes in
    // with the look it is about to get, so that a long paste is laid out once.
    QTextCursor edit(document());
    edit.beginEditBlock();
    insertPlainText(fitting);
    ApplyFormulaLook(*document());
    edit.endEditBlock();
    ensureCursorVisible();
    if (fitting.size() < text.size())
        ReportCut();
}

} // namespace tessaro
