#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QString>
#include <QTextCharFormat>
#include <QTextLayout>
#include <memory>
#include <vector>

class QPainter;

namespace tessaro {

/// The formula box's one line, measured without laying out all of it. The text is cut into runs
/// of one look (plain, lowered count, coefficient); a run's advance depends only on its text and
/// look, so it is shaped once and kept, and each run starts where the runs before it end. Only
/// the stretch that is drawn is laid out, with QTextLayout, as one line.
class FormulaLine {
public:
    enum Look : unsigned char { Plain, Lowered, Coefficient };

    /// The box's font: the letters' look, from which the counts' looks follow.
    void SetFont(const QFont& font);
    /// Takes a new text; runs up to the first one that changed keep their measures.
    void SetText(const QString& text);
    const QString& Text() const { return text_; }

    /// The look of the character at a 0-based index.
    Look LookAt(qsizetype index) const;
    /// The format a look is drawn in, over the box's font (plain is the empty format).
    const QTextCharFormat& FormatOf(Look look) const { return formats_[look]; }

    /// The width of the whole line.
    qreal Width() const;
    /// The x of the caret before a position, from the start of the line.
    qreal XAt(qsizetype position) const;
    /// The caret position nearest to x.
    qsizetype PositionAt(qreal x) const;
    /// The height of the line, as the tallest look in it makes it.
    qreal Height() const;

    /// What to draw besides the text: a selection and a caret (a position, or -1 for none).
    struct Marks {
        qsizetype selectionStart = 0;
        qsizetype selectionEnd = 0;
        QTextCharFormat selectionFormat;
        qsizetype caret = -1;
        int caretWidth = 1;
        /// An input method's text being composed at a position, with its own looks, and where
        /// in it the caret stands when the caret is at that position.
        qsizetype preeditAt = -1;
        QString preedit;
        QList<QTextLayout::FormatRange> preeditFormats;
        int preeditCaret = 0;
    };
    /// Draws the part of the line between x left and x right with its start at origin.
    void Draw(QPainter& painter, QPointF origin, qreal left, qreal right, const Marks& marks) const;

private:
    struct Run {
        qsizetype start = 0;
        qsizetype length = 0;
        Look look = Plain;
        qreal x = 0;       // where the run starts
        qreal advance = 0; // how far it reaches
    };

    std::vector<Look> LooksOf(const QString& text) const;
    void CutIntoRuns(const std::vector<Look>& looks, qsizetype from);
    bool SafeCut(QChar before, QChar after, Look look) const;
    qreal Advance(QStringView text, Look look) const;
    const QTextLayout& Shaped(QStringView text, Look look) const;
    std::size_t RunAt(qsizetype position) const;
    QString Samples() const;
    void SetUpLayout(QTextLayout& layout) const;

    QFont font_;
    QTextCharFormat formats_[3];
    QFontMetricsF metrics_[3] = {QFontMetricsF(QFont()), QFontMetricsF(QFont()),
                                 QFontMetricsF(QFont())};
    QString text_;
    std::vector<Look> looks_;
    std::vector<Run> runs_;
    bool present_[3] = {false, false, false}; // looks the text holds

    // Shaped runs, by look and text; a run's shape never changes while the font stays.
    mutable QHash<QString, std::shared_ptr<QTextLayout>> shaped_[3];
    mutable QHash<quint32, bool> safeCuts_[3];
    mutable qreal height_[8] = {-1, -1, -1, -1, -1, -1, -1, -1}; // by the looks present
};

} // namespace tessaro
