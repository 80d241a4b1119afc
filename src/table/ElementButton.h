#pragma once

// A check-style element button drawn as a push button in its own background and text colour.
// It paints itself, so the colours show under every style, theme and style sheet.

#include <QAbstractButton>
#include <QColor>

namespace tessaro {

/// Two-state push-style button with a background and a text colour of its own.
class ElementButton : public QAbstractButton {
    Q_OBJECT
public:
    /// A checkable button with black text on black, as before any colour is set.
    explicit ElementButton(QWidget* parent = nullptr);

    /// Sets the face colour and repaints.
    void SetBackColor(const QColor& color);
    /// Sets the caption colour and repaints.
    void SetForeColor(const QColor& color);
    /// Current face colour.
    QColor BackColor() const { return backColor_; }
    /// Current caption colour.
    QColor ForeColor() const { return foreColor_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor backColor_{Qt::black};
    QColor foreColor_{Qt::black};
};

} // namespace tessaro
