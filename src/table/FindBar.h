#pragma once

// The table window's find field: a label and a line edit in a row on the face above the p block,
// hidden until opened. Each change of its text looks the elements up (FindElements) and reports
// the best match; Up and Down report the next and the previous match, Enter the match that goes
// into the formula, Escape asks to close. frmPerTable moves the focus onto each match's button,
// which a screen reader announces, and hands the bar the keys typed there (TakeKey), so that the
// typing goes on in the field, as a completer's list hands its keys on to its line edit.

#include <QList>
#include <QWidget>

class QKeyEvent;
class QLabel;
class QLineEdit;

namespace tessaro {

/// The find field of the table window.
class FindBar : public QWidget {
    Q_OBJECT
public:
    /// Builds the hidden bar at its place on the face.
    explicit FindBar(QWidget* parent);

    /// Shows the bar and puts the focus into the field, with its text selected.
    void Open();
    /// The line edit.
    QLineEdit* Field() const { return field_; }
    /// Takes a key typed while the bar is shown, in the field (fromField) or on an element
    /// button: Escape, Up, Down, Enter and Return are the bar's own, and from a button the keys
    /// that edit a text go to the field as if typed there. True when the key was taken.
    bool TakeKey(const QKeyEvent& key, bool fromField);

signals:
    /// The element to show: the best match of a new text, or the next or the previous match.
    void matchShown(int element);
    /// Enter on a match: the element whose symbol goes into the formula. The field is emptied
    /// next, for the next element.
    void matchEntered(int element);
    /// Escape: the bar is to close.
    void closeRequested();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Search(const QString& text);
    void Step(int by);
    void SetNotFound(bool notFound);
    QColor NotFoundColor() const;

    QLabel* label_ = nullptr;
    QLineEdit* field_ = nullptr;
    QList<int> matches_; // ElementIndex, best first
    int current_ = -1;   // the match shown, an index into matches_
    bool notFound_ = false;
};

} // namespace tessaro
