/*
 * Makes the formula box readable and editable by assistive technology as one line of editable
 * text. A factory, registered with Qt once, builds an accessible object for each FormulaBox it is
 * asked about and returns nothing for other objects. That object answers reading queries from the
 * box's plain text, caret and anchor. It makes each edit by selecting the range and inserting the
 * text at the caret, so edits take the same path as text put in through the box. Offsets from
 * outside are clamped to 0..characterCount before they reach the box.
 */
#include "calculator/FormulaBoxAccessible.h"

#include <QAccessibleWidget>
#include <QScrollBar>

#include <algorithm>

#include "calculator/FormulaBox.h"

namespace tessaro {
namespace {

class FormulaBoxAccessible : public QAccessibleWidget,
                             public QAccessibleTextInterface,
                             public QAccessibleEditableTextInterface {
public:
    explicit FormulaBoxAccessible(FormulaBox* box)
        : QAccessibleWidget(box, QAccessible::EditableText) {}

    // Hands out this object itself for the two text interfaces; any other interface type is left
    // to the widget.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !Box()->isReadOnly();
        state.selectableText = true;
        state.multiLine = false; // one line, however the control underneath is built
        return state;
    }

    // Only the Value carries the formula; name, description and the rest come from the widget.
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Value ? Plain() : QAccessibleWidget::text(t);
    }

    // Reading.
    QString text(int startOffset, int endOffset) const override {
        return Plain().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(Plain().size()); }
    int cursorPosition() const override { return Box()->CaretPosition(); }
    void setCursorPosition(int position) override { Select(position, position); }
    int selectionCount() const override { return Box()->HasSelection() ? 1 : 0; }
    // At most one selection is reported, low end first whatever the drag direction: anchor 5 and
    // caret 2 give 2..5. No selection, or an index other than 0, gives 0..0.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        const bool any = selectionIndex == 0 && Box()->HasSelection();
        const int anchor = Box()->Anchor();
        const int caret = Box()->CaretPosition();
        *startOffset = any ? std::min(anchor, caret) : 0;
        *endOffset = any ? std::max(anchor, caret) : 0;
    }
    void addSelection(int startOffset, int endOffset) override { Select(startOffset, endOffset); }
    void setSelection(int, int startOffset, int endOffset) override {
        Select(startOffset, endOffset);
    }
    // Collapses the selection onto the caret, which stays where it is.
    void removeSelection(int) override {
        Box()->SetSelection(Box()->CaretPosition(), Box()->CaretPosition());
    }
    QRect characterRect(int offset) const override {
        if (offset < 0 || offset > characterCount())
            return QRect();
        // From the caret before the character to the caret after it, as the line is laid out:
        // a lowered count is narrower than the box's font would make it. After the last
        // character, the caret's own place, one pixel wide.
        const QRect before = CaretAt(offset);
        const QRect after =
            offset < characterCount() ? CaretAt(offset + 1) : before.translated(1, 0);
        // The min and max keep the rectangle right even if the caret after stands left of the one
        // before. The -1 keeps the right edge off the next caret.
        const QRect place(QPoint(std::min(before.left(), after.left()), before.top()),
                          QPoint(std::max(before.left(), after.left()) - 1, before.bottom()));
        // The rectangle is turned into screen coordinates, as the interface wants.
        return QRect(Box()->viewport()->mapToGlobal(place.topLeft()), place.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return Box()->PositionAt(Box()->viewport()->mapFromGlobal(point));
    }
    // Adds the place's left x to the scroll value, so the start index comes to the viewport's left
    // edge; the end index is not used.
    void scrollToSubstring(int startIndex, int) override {
        const QRect place = Box()->cursorRect(Clamp(startIndex));
        Box()->horizontalScrollBar()->setValue(Box()->horizontalScrollBar()->value() +
                                               place.left());
    }
    // The whole text is one run with no attributes, whatever the offset.
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        Q_UNUSED(offset);
        return QString();
    }

    // Editing, through the box: its automatic result follows as for typed text.
    void deleteText(int startOffset, int endOffset) override {
        replaceText(startOffset, endOffset, QString());
    }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    // A read-only box refuses every edit, deletes and insertions included, since they come here.
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        if (Box()->isReadOnly())
            return;
        Select(startOffset, endOffset);
        Box()->insertPlainText(text);
    }

private:
    FormulaBox* Box() const { return static_cast<FormulaBox*>(widget()); }
    QString Plain() const { return Box()->toPlainText(); }
    int Clamp(int offset) const { return std::clamp(offset, 0, characterCount()); }
    QRect CaretAt(int offset) const { return Box()->cursorRect(Clamp(offset)); }
    // With a 3-character text, Select(-2, 9) selects 0..3.
    void Select(int anchor, int position) { Box()->SetSelection(Clamp(anchor), Clamp(position)); }
};

// The class name is not read; any object that is not a FormulaBox gets null.
QAccessibleInterface* FormulaBoxFactory(const QString&, QObject* object) {
    auto* box = qobject_cast<FormulaBox*>(object);
    return box ? new FormulaBoxAccessible(box) : nullptr;
}

} // namespace

void InstallFormulaBoxAccessible() {
    // The function-local static runs its initializer once, so repeated calls register the factory
    // only once.
    static const bool installed = [] {
        QAccessible::installFactory(FormulaBoxFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace tessaro
