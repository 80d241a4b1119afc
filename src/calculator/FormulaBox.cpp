#include "calculator/FormulaBox.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>

namespace tessaro {

FormulaBox::FormulaBox(QWidget* parent) : QTextEdit(parent) {
    setLineWrapMode(QTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    // A one-line box 24 pixels high has no room for the default 4-pixel document margin.
    document()->setDocumentMargin(1);
    viewport()->setMouseTracking(true);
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
    QTextEdit::keyPressEvent(event);
}

void FormulaBox::inputMethodEvent(QInputMethodEvent* event) {
    const QString committed = event->commitString();
    if (committed.size() <= Room()) {
        QTextEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent cut(event->preeditString(), event->attributes());
    cut.setCommitString(CutToRoom(committed, Room()), event->replacementStart(),
                        event->replacementLength());
    QTextEdit::inputMethodEvent(&cut);
    event->setAccepted(cut.isAccepted());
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
    const QString text = source->text();
    const QString fitting = CutToRoom(text, Room());
    // The caret ends where the cut is, after the last character that went in.
    insertPlainText(fitting);
    if (fitting.size() < text.size())
        ReportCut();
}

} // namespace tessaro
