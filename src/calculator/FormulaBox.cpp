#include "calculator/FormulaBox.h"

#include <QKeyEvent>
#include <QMimeData>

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

void FormulaBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit enterPressed();
        event->accept();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

void FormulaBox::mouseMoveEvent(QMouseEvent* event) {
    emit pointerMoved();
    QTextEdit::mouseMoveEvent(event);
    event->accept(); // handled here; the frame behind must not see it too
}

void FormulaBox::insertFromMimeData(const QMimeData* source) {
    // Formats brought along by pasted or dropped rich text never reach the box.
    if (source->hasText())
        insertPlainText(source->text());
}

} // namespace tessaro
