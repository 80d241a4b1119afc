#pragma once

#include "calculator/FormulaHistory.h"
#include "calculator/FormulaLine.h"
#include "engine/FormulaInput.h"

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QTextCursor>

class QMimeData;
class QMenu;

namespace tessaro {

/// The one-line formula box: counts drawn as subscripts or coefficients (FormulaLine measures and
/// draws the line, laying out only what shows), no wrapping, no scroll bars, pasted text arrives
/// plain, Enter calculates instead of breaking the line, a pointer move over it is reported. It
/// holds at most MaxLength characters, as a one-line field with a maximum length does. Assistive
/// technology hears of changes of its text only. Undo and redo (Ctrl+Z; Ctrl+Shift+Z or Ctrl+Y;
/// the context menu) walk through the changes of its text, kept in its FormulaHistory. Keys are
/// read by BoxKeys, the caret moved by CaretMoves, copies made by FormulaCopy, all as Qt's own
/// text boxes do.
class FormulaBox : public QAbstractScrollArea {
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

    QString toPlainText() const { return line_.Text(); }
    /// Replaces the whole text; the caret goes to the start.
    void setPlainText(const QString& text);
    /// Puts text in at the caret in place of the selection, as it is.
    void insertPlainText(const QString& text);

    bool isReadOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly);

    /// Where the selection began; equal to CaretPosition without a selection.
    int Anchor() const { return int(anchor_); }
    /// Where the caret stands, between characters.
    int CaretPosition() const { return int(position_); }
    bool HasSelection() const { return anchor_ != position_; }
    QString SelectedText() const;
    /// Selects from anchor to position, the caret at position; out-of-range places are clamped.
    void SetSelection(int anchor, int position);
    /// Moves the caret as the keys do, extending the selection with KeepAnchor.
    void moveCursor(QTextCursor::MoveOperation operation,
                    QTextCursor::MoveMode mode = QTextCursor::MoveAnchor);

    /// The format the character at a 0-based index is drawn in, over the box's font.
    QTextCharFormat CharacterFormat(int index) const;

    /// The caret's rectangle in the viewport, at the caret or at a given position.
    QRect cursorRect() const { return cursorRect(CaretPosition()); }
    QRect cursorRect(int position) const;
    /// The caret position nearest to a point of the viewport.
    int PositionAt(const QPoint& point) const;
    /// Scrolls so that the caret shows.
    void ensureCursorVisible();

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

public slots:
    void selectAll();
    void copy();
    void cut();
    void paste();

signals:
    /// The text changed; its look follows from it.
    void textChanged();
    void cursorPositionChanged();
    void selectionChanged();
    /// Return or keypad Enter was pressed; the key itself was discarded.
    void enterPressed();
    /// The pointer moved over the text area.
    void pointerMoved();
    /// Typed, pasted or dropped text did not fit: what fits went in, the rest was refused.
    void inputCut();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    class EditScope;

    void Edit(qsizetype from, qsizetype removed, const QString& inserted, qsizetype caret);
    void PlaceCaret(qsizetype anchor, qsizetype position);
    void RemoveSelection();
    void InsertFromMimeData(const QMimeData* source);
    QMimeData* MimeDataOfSelection() const;
    QMenu* CreateContextMenu();
    bool MoveKey(QKeyEvent* event);
    qsizetype MovedPosition(QTextCursor::MoveOperation operation) const;
    void ShowCaret();
    void AdjustScrolling();
    int DocumentWidth() const;
    int ViewportWidth() const;
    void UpdatePrimarySelection();

    void ReportCut();
    QString PlainAtCaret(const QString& text, basTestChem::PlainFormulaReader& reader,
                         bool lineBreaks);
    void EndTypingRun();
    void ReportTextChange(qsizetype from, const QString& erased, const QString& inserted);

    FormulaState StateOf(const QString& text) const;
    void EndEdit(EditKind kind, const FormulaState& before, std::optional<quint64> time);
    void NoteOtherChange();
    void NoteCaretMove();
    void Undo();
    void Redo();
    void Restore(const FormulaState& state);

    FormulaLine line_;       // the text, its runs of one look and their measures
    qsizetype anchor_ = 0;   // where the selection began
    qsizetype position_ = 0; // where the caret is
    bool readOnly_ = false;

    bool caretOn_ = false; // the blinking caret shows now
    QBasicTimer blink_;
    QBasicTimer tripleClick_; // a click soon after a double click selects the whole line
    QPoint tripleClickAt_;
    QPoint pressAt_;
    bool selecting_ = false;   // the left button went down on the text and drags a selection
    bool mightDrag_ = false;   // it went down in the selection, which a drag may carry away
    qsizetype dropCaret_ = -1; // where a drag over the box would drop its text
    QString preedit_;          // an input method's text being composed at the caret
    QList<QTextLayout::FormatRange> preeditFormats_; // its looks, from the input method
    int preeditCaret_ = 0;                           // where in it the caret stands
    bool preeditCaretHidden_ = false;                // the input method hides the caret

    FormulaHistory history_; // the steps that undo and redo walk through
    FormulaState known_;     // the text as the history last saw it, and the caret since then
    int editDepth_ = 0;      // edits open now, each recording its change when it ends

    // Keys typed one after another are read on from each other, so that the spaces around a
    // copied dot go as they do in a paste; anything else that changes the box starts afresh.
    basTestChem::PlainFormulaReader typedRun_;
    bool typing_ = false; // a typed key is going in
};

} // namespace tessaro
