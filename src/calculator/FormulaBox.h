#pragma once

#include <QTextEdit>

namespace tessaro {

/// The one-line rich-text formula box: no wrapping, no scroll bars, pasted text arrives plain,
/// Enter calculates instead of breaking the line, a pointer move over it is reported. It holds
/// at most MaxLength characters, as a one-line field with a maximum length does.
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

private:
    void ReportCut();
};

} // namespace tessaro
