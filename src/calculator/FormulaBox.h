#pragma once

#include <QTextEdit>

namespace tessaro {

/// The one-line rich-text formula box: no wrapping, no scroll bars, pasted text arrives plain,
/// Enter calculates instead of breaking the line, a pointer move over it is reported.
class FormulaBox : public QTextEdit {
    Q_OBJECT
public:
    explicit FormulaBox(QWidget* parent = nullptr);

signals:
    /// Return or keypad Enter was pressed; the key itself was discarded.
    void enterPressed();
    /// The pointer moved over the text area.
    void pointerMoved();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
};

} // namespace tessaro
