#include "calculator/FormulaBox.h"

#include "calculator/FormatFormula.h"
#include "calculator/FormulaText.h"

#include <QAccessible>
#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QScopedValueRollback>
#include <QTextCursor>
#include <QTextDocument>
#include <QtDebug>
#include <algorithm>
#include <utility>

namespace tessaro {

namespace {

// How many characters two texts share at their start, and then at their end.
std::pair<qsizetype, qsizetype> SharedEnds(QStringView a, QStringView b) {
    qsizetype head = 0;
    while (head < a.size() && head < b.size() && a[head] == b[head])
        ++head;
    qsizetype tail = 0;
    while (tail < a.size() - head && tail < b.size() - head &&
           a[a.size() - 1 - tail] == b[b.size() - 1 - tail])
        ++tail;
    return {head, tail};
}

enum class HistoryKey { None, Undo, Redo };

// Ctrl+Z undoes; Ctrl+Shift+Z and Ctrl+Y redo, whatever the desktop's own bindings add.
HistoryKey HistoryKeyOf(const QKeyEvent& event) {
    const Qt::KeyboardModifiers chord = event.modifiers() & ~Qt::KeypadModifier;
    if (event.matches(QKeySequence::Undo) ||
        (event.key() == Qt::Key_Z && chord == Qt::ControlModifier))
        return HistoryKey::Undo;
    if (event.matches(QKeySequence::Redo) ||
        (event.key() == Qt::Key_Z && chord == (Qt::ControlModifier | Qt::ShiftModifier)) ||
        (event.key() == Qt::Key_Y && chord == Qt::ControlModifier))
        return HistoryKey::Redo;
    return HistoryKey::None;
}

} // namespace

// One user action on the box: when the outermost ends, a change of its text becomes a step of
// the history, after the change handling and the formatting that ran inside it.
class FormulaBox::EditScope {
public:
    EditScope(FormulaBox& box, EditKind kind, std::optional<quint64> time = std::nullopt)
        : box_(box), outer_(box.editDepth_++ == 0), kind_(kind), time_(time) {
        if (outer_)
            before_ = box.StateOf(box.known_.text);
    }
    ~EditScope() {
        --box_.editDepth_;
        if (outer_)
            box_.EndEdit(kind_, before_, time_);
    }
    EditScope(const EditScope&) = delete;
    EditScope& operator=(const EditScope&) = delete;

private:
    FormulaBox& box_;
    bool outer_;
    EditKind kind_;
    std::optional<quint64> time_;
    FormulaState before_;
};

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
    // The control is Qt's own and its name may change with Qt: without it the box still works,
    // but a screen reader hears every formatting as the whole formula written again.
    static bool warned = false;
    if (!textControl_ && !std::exchange(warned, true))
        qWarning("Formula box: Qt's text control QWidgetTextControl is not found; screen readers "
                 "hear each formatting as a new formula");
    connect(document(), &QTextDocument::contentsChange, this, &FormulaBox::ReportTextChange);
    DetachControlReport();
    // The box keeps its own steps, of the text alone: the document's would hold every format.
    document()->setUndoRedoEnabled(false);
    // Connected first, so that a change is recorded before the window's change handling runs.
    connect(this, &QTextEdit::textChanged, this, &FormulaBox::NoteOtherChange);
    connect(this, &QTextEdit::cursorPositionChanged, this, &FormulaBox::NoteCaretMove);
    connect(document(), &QTextDocument::contentsChange, this, &FormulaBox::EndTypingRun);
    connect(this, &QTextEdit::cursorPositionChanged, this, &FormulaBox::EndTypingRun);
}

void FormulaBox::EndTypingRun() {
    if (!typing_)
        typedRun_ = {};
}

QString FormulaBox::PlainAtCaret(const QString& text, basTestChem::PlainFormulaReader& reader,
                                 bool lineBreaks) {
    QTextCursor caret = textCursor();
    const int start = caret.selectionStart();
    const int end = caret.selectionEnd();
    int spaces = 0;
    while (spaces < start && document()->characterAt(start - 1 - spaces) == u' ')
        ++spaces;
    const PlainInsertion plain = PlainInsertText(text, spaces, reader, lineBreaks);
    if (plain.dropBefore > 0) {
        // The spaces in front of a copied dot go with the text that replaces the selection.
        caret.setPosition(start - static_cast<int>(plain.dropBefore));
        caret.setPosition(end, QTextCursor::KeepAnchor);
        setTextCursor(caret);
    }
    return plain.text;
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
    const auto [head, tail] = SharedEnds(erased, inserted);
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

void FormulaBox::ReplaceText(const QString& text) {
    const EditScope scope(*this, EditKind::Other);
    setPlainText(text);
}

FormulaState FormulaBox::StateOf(const QString& text) const {
    const QTextCursor caret = textCursor();
    return {text, caret.anchor(), caret.position()};
}

void FormulaBox::EndEdit(EditKind kind, const FormulaState& before, std::optional<quint64> time) {
    const FormulaState after = StateOf(toPlainText());
    if (after.text != before.text)
        history_.Record({kind, before, after, time});
    else if (after != before)
        history_.Seal(); // the key moved the caret or the selection
    known_ = after;
}

void FormulaBox::NoteOtherChange() {
    // A change no scope covers, such as the context menu's cut or an assistive technology's
    // edit, is a step of its own. The formatting's rewrites keep the text and are no step.
    if (editDepth_ > 0)
        return;
    const QString text = toPlainText();
    if (text == known_.text)
        return;
    const FormulaState after = StateOf(text);
    history_.Record({EditKind::Other, known_, after, std::nullopt});
    known_ = after;
}

void FormulaBox::NoteCaretMove() {
    if (editDepth_ > 0)
        return;
    const QTextCursor caret = textCursor();
    if (caret.anchor() == known_.anchor && caret.position() == known_.position)
        return;
    // Moved by a change of the text that is still under way: that change records it.
    if (document()->characterCount() - 1 != known_.text.size() || toPlainText() != known_.text)
        return;
    known_.anchor = caret.anchor();
    known_.position = caret.position();
    history_.Seal(); // a click or a selection ends a run of typing
}

void FormulaBox::Undo() {
    if (isReadOnly())
        return;
    if (const std::optional<FormulaState> state = history_.Undo())
        Restore(*state);
}

void FormulaBox::Redo() {
    if (isReadOnly())
        return;
    if (const std::optional<FormulaState> state = history_.Redo())
        Restore(*state);
}

void FormulaBox::Restore(const FormulaState& state) {
    ++editDepth_;
    // Only the characters that differ are written, with the look they are about to get: the
    // change reaches assistive technology as one, and a long formula is laid out once. The
    // change handling formats the formula and, in automatic mode, calculates it.
    const QString shown = toPlainText();
    const auto [head, tail] = SharedEnds(shown, state.text);
    QTextCursor edit(document());
    edit.beginEditBlock();
    edit.setPosition(static_cast<int>(head));
    edit.setPosition(static_cast<int>(shown.size() - tail), QTextCursor::KeepAnchor);
    edit.insertText(state.text.mid(head, state.text.size() - head - tail), QTextCharFormat());
    ApplyFormulaLook(*document());
    edit.endEditBlock();
    const int end = document()->characterCount() - 1;
    QTextCursor caret(document());
    caret.setPosition(std::clamp(state.anchor, 0, end));
    caret.setPosition(std::clamp(state.position, 0, end), QTextCursor::KeepAnchor);
    setTextCursor(caret);
    --editDepth_;
    known_ = StateOf(state.text);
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
    if (const HistoryKey command = HistoryKeyOf(*event); command != HistoryKey::None) {
        if (command == HistoryKey::Undo)
            Undo();
        else
            Redo();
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
    const EditScope scope(*this,
                          types     ? EditKind::Typing
                          : deletes ? EditKind::Deleting
                                    : EditKind::Other,
                          event->timestamp());
    if (!types && !deletes) {
        QTextEdit::keyPressEvent(event);
        return;
    }
    const QScopedValueRollback<bool> typing(typing_, types);
    // Subscripts, copied dots and crosses converted, and the spaces around a copied dot dropped.
    const QString plain = types ? PlainAtCaret(typed, typedRun_, true) : QString();
    QTextCursor edit = textCursor();
    edit.beginEditBlock();
    if (types)
        edit.insertText(plain);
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
    const EditScope scope(*this, EditKind::Typing);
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
    const EditScope scope(*this, EditKind::Other); // a paste or a drop is one step
    // Formats brought along by pasted or dropped rich text never reach the box.
    if (!source->hasText())
        return;
    // Copied formulas arrive with subscripts, dots and crosses, and often with a line break.
    basTestChem::PlainFormulaReader reader;
    const QString text = PlainAtCaret(source->text(), reader, false);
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

void FormulaBox::dropEvent(QDropEvent* event) {
    // Text dragged within the box leaves its place and goes in at the drop: one step.
    const EditScope scope(*this, EditKind::Other);
    QTextEdit::dropEvent(event);
}

void FormulaBox::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The items would ask the document, which records nothing; they walk the box's steps.
    for (QAction* item : menu->actions()) {
        const bool undo = item->objectName() == u"edit-undo";
        if (!undo && item->objectName() != u"edit-redo")
            continue;
        disconnect(item, &QAction::triggered, nullptr, nullptr);
        item->setEnabled(undo ? history_.CanUndo() : history_.CanRedo());
        connect(item, &QAction::triggered, this, undo ? &FormulaBox::Undo : &FormulaBox::Redo);
    }
    menu->popup(event->globalPos());
    event->accept();
}

} // namespace tessaro
