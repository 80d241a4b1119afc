#include "calculator/ResultBoxAccessible.h"

#include <QAccessibleWidget>
#include <QLineEdit>
#include <QTextLayout>

#include <algorithm>

namespace tessaro {
namespace {

// The box's text laid out in its font on one line, as the box lays it out before it moves it
// into place.
class LaidOutLine {
public:
    explicit LaidOutLine(const QLineEdit& box) : layout_(box.displayText(), box.font()) {
        layout_.beginLayout();
        line_ = layout_.createLine();
        layout_.endLayout();
    }
    qreal X(int position) const { return line_.cursorToX(position); }

private:
    QTextLayout layout_;
    QTextLine line_;
};

class ResultBoxAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ResultBoxAccessible(QLineEdit* box)
        : QAccessibleWidget(box, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = Box()->isReadOnly();
        state.editable = !state.readOnly;
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value && !Box()->text().isEmpty())
            return Box()->text();
        return QAccessibleWidget::text(t);
    }

    QString text(int startOffset, int endOffset) const override {
        return startOffset > endOffset ? QString()
                                       : Box()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(Box()->text().size()); }
    int cursorPosition() const override { return Box()->cursorPosition(); }
    void setCursorPosition(int position) override { Box()->setCursorPosition(position); }
    int selectionCount() const override { return Box()->hasSelectedText() ? 1 : 0; }
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        const bool any = selectionIndex == 0 && Box()->hasSelectedText();
        *startOffset = any ? Box()->selectionStart() : 0;
        *endOffset = any ? Box()->selectionEnd() : 0;
    }
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex == 0)
            Box()->setSelection(startOffset, endOffset - startOffset);
    }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0)
            Box()->deselect();
    }

    QRect characterRect(int offset) const override {
        if (offset < 0 || offset > characterCount())
            return QRect();
        const LaidOutLine line(*Box());
        const QRect caret = Caret();
        const qreal shift = Shift(line, caret);
        // Both edges rounded alike: each character begins where the one before it ends. After
        // the last character, the caret's place, one pixel wide.
        const int left = qRound(line.X(offset) + shift);
        const int right = offset < characterCount() ? qRound(line.X(offset + 1) + shift) : left + 1;
        const QRect place(QPoint(std::min(left, right), caret.top()),
                          QPoint(std::max(left, right) - 1, caret.bottom()));
        return QRect(Box()->mapToGlobal(place.topLeft()), place.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return Box()->cursorPositionAt(Box()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int endIndex) override {
        Box()->setCursorPosition(endIndex);
        Box()->setCursorPosition(startIndex);
    }
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = offset; // one plain format throughout
        return QString();
    }

private:
    QLineEdit* Box() const { return static_cast<QLineEdit*>(widget()); }

    // The caret's box, in the box's coordinates, as the box tells an input method where to put
    // its window: it has the height of the drawn line and is centred on the caret.
    QRect Caret() const { return Box()->inputMethodQuery(Qt::ImCursorRectangle).toRect(); }

    // How far the box moves its laid-out text for its alignment, frame, margins and scrolling.
    qreal Shift(const LaidOutLine& line, const QRect& caret) const {
        return QRectF(caret).center().x() - line.X(Box()->cursorPosition());
    }
};

QAccessibleInterface* ResultBoxFactory(const QString&, QObject* object) {
    auto* box = qobject_cast<QLineEdit*>(object);
    return box && box->isReadOnly() ? new ResultBoxAccessible(box) : nullptr;
}

} // namespace

void InstallResultBoxAccessible() {
    static const bool installed = [] {
        QAccessible::installFactory(ResultBoxFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace tessaro
