#pragma once

#include "calculator/FormulaHistory.h"
#include "engine/FormulaInput.h"

#include <QTextEdit>

namespace tessaro {

/// The one-line rich-text formula box: no wrapping, no scroll bars, pasted text arrives plain,
/// Enter calculates instead of breaking the line, a pointer move over it is reported. It holds
/// at most MaxLength characters, as a one-line field with a maximum length does. Assistive
/// technology hears of changes of its text only, never of a change of its look. Undo and redo
/// (Ctrl+Z; Ctrl+Shift+Z or Ctrl+Y; the context menu) walk through the changes of its text,
/// kept in its FormulaHistory; the document itself records nothing to undo.
class FormulaBox : public QTextEdit {
    Q_OBJECT
public:
    /// The longest formula the engine reads; anything longer could only be an input error.
    static constexpr int MaxLength = 32767;

    explicit FormulaBox(QWidget* parent = nullptr);

    /// The first room characters of text, never ending inside a surrogate pair.
    static QString CutToRoom(const QString& text, qsizetype room);

    /// How many characters an insertion at the caret may hold, the selection being replaced.
    qsizetype Room() const;

    /// Replaces the whole text, as the periodic table's writes and the clear do: one step to undo.
    void ReplaceText(const QString& text);

signals:
    /// Return or keypad Enter was pressed; the key itself was discarded.
    void enterPressed();
    /// The pointer moved over the text area.
    void pointerMoved();
    /// Typed, pasted or dropped text did not fit: what fits went in, the rest was refused.
    void inputCut();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    void dropEvent(QDropEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    class EditScope;

    void ReportCut();
    QString PlainAtCaret(const QString& text, basTestChem::PlainFormulaReader& reader,
                         bool lineBreaks);
    void EndTypingRun();
    void ReportTextChange(int from, int removed, int added);
    void DetachControlReport();

    FormulaState StateOf(const QString& text) const;
    void EndEdit(EditKind kind, const FormulaState& before, std::optional<quint64> time);
    void NoteOtherChange();
    void NoteCaretMove();
    void Undo();
    void Redo();
    void Restore(const FormulaState& state);

    QObject* textControl_ = nullptr; // the text control inside, which reports every change

    QString told_; // the text as assistive technology last heard it

    FormulaHistory history_; // the steps that undo and redo walk through
    FormulaState known_;     // the text as the history last saw it, and the caret since then
    int editDepth_ = 0;      // edits open now, each recording its change when it ends

    // Keys typed one after another are read on from each other, so that the spaces around a
    // copied dot go as they do in a paste; anything else that changes the box starts afresh.
    basTestChem::PlainFormulaReader typedRun_;
    bool typing_ = false; // a typed key is going in
};

} // namespace tessaro
