#include "calculator/FormulaLine.h"

#include "calculator/DigitMarks.h"
#include "calculator/FormatFormula.h"

#include <QPainter>
#include <QTextLine>
#include <algorithm>

namespace tessaro {

namespace {

// A run of one look is cut after this many characters where the cut changes no shape, so that
// a long run is shaped again only around an edit.
constexpr qsizetype RunLength = 48;
// Wider than any line the box can hold, within what the layout's fixed-point numbers reach.
constexpr qreal UnboundedWidth = 3.0e7;
// Shaped runs kept at most; beyond, they are shaped again when needed.
constexpr qsizetype KeptShapes = 4096;
// Draws nothing after the text, in every font, but gives the line the height of its look.
constexpr char16_t HeightSample = u' ';

} // namespace

void FormulaLine::SetFont(const QFont& font) {
    font_ = font;
    formats_[Plain] = QTextCharFormat();
    formats_[Lowered] = FormulaLookFormat(font, DigitKind::Lowered);
    formats_[Coefficient] = FormulaLookFormat(font, DigitKind::Coefficient);
    // Each look's font as a layout resolves it, so that a run measured alone measures as drawn.
    for (Look look : {Plain, Lowered, Coefficient})
        metrics_[look] = QFontMetricsF(formats_[look].font().resolve(font));
    for (auto& shapes : shaped_)
        shapes.clear();
    for (auto& cuts : safeCuts_)
        cuts.clear();
    std::fill(std::begin(height_), std::end(height_), -1.0);
    const QString text = std::exchange(text_, QString());
    looks_.clear();
    runs_.clear();
    SetText(text);
}

std::vector<FormulaLine::Look> FormulaLine::LooksOf(const QString& text) const {
    std::vector<Look> looks(static_cast<std::size_t>(text.size()), Plain);
    // A coefficient whose look is the letters' own is plain, one run with the letters around it.
    const bool coefficientLooksPlain = font_.pointSizeF() == CoefficientPointSize;
    for (const DigitMark& mark : BuildDigitMarks(text))
        if (mark.kind == DigitKind::Lowered)
            looks[mark.position - 1] = Lowered;
        else if (!coefficientLooksPlain)
            looks[mark.position - 1] = Coefficient;
    return looks;
}

void FormulaLine::SetText(const QString& text) {
    std::vector<Look> looks = LooksOf(text);
    // A character's look depends only on the text before it: runs before the first changed
    // character stay, but not the one that touches it, whose end may have been a cut.
    qsizetype same = 0;
    const qsizetype shorter = std::min(text.size(), text_.size());
    while (same < shorter && text[same] == text_[same])
        ++same;
    while (!runs_.empty() && runs_.back().start + runs_.back().length >= same)
        runs_.pop_back();
    text_ = text;
    looks_ = std::move(looks);
    std::fill(std::begin(present_), std::end(present_), false);
    for (Look look : looks_)
        present_[look] = true;
    CutIntoRuns(looks_, runs_.empty() ? 0 : runs_.back().start + runs_.back().length);
}

void FormulaLine::CutIntoRuns(const std::vector<Look>& looks, qsizetype from) {
    if (shaped_[Plain].size() + shaped_[Lowered].size() + shaped_[Coefficient].size() > KeptShapes)
        for (auto& shapes : shaped_)
            shapes.clear();
    qreal x = runs_.empty() ? 0.0 : runs_.back().x + runs_.back().advance;
    const qsizetype size = text_.size();
    qsizetype start = from;
    while (start < size) {
        const Look look = looks[start];
        qsizetype end = start + 1;
        while (end < size && looks[end] == look &&
               (end - start < RunLength || !SafeCut(text_[end - 1], text_[end], look)))
            ++end;
        const qreal advance = Advance(QStringView(text_).mid(start, end - start), look);
        runs_.push_back({start, end - start, look, x, advance});
        x += advance;
        start = end;
    }
}

bool FormulaLine::SafeCut(QChar before, QChar after, Look look) const {
    // Never inside a character or between a letter and its marks.
    if (before.isHighSurrogate() || after.isLowSurrogate() || after.isMark() ||
        after.unicode() == 0x200D || before.unicode() == 0x200D)
        return false;
    const quint32 key = (quint32(before.unicode()) << 16) | after.unicode();
    auto known = safeCuts_[look].constFind(key);
    if (known != safeCuts_[look].cend())
        return *known;
    // The pair is shaped apart as it is together: no kerning, no ligature joins it.
    const QString pair = QString(before) + after;
    const bool safe =
        Advance(QStringView(pair).left(1), look) + Advance(QStringView(pair).right(1), look) ==
        Advance(pair, look);
    safeCuts_[look].insert(key, safe);
    return safe;
}

void FormulaLine::SetUpLayout(QTextLayout& layout) const {
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(UnboundedWidth);
    line.setPosition(QPointF(0, 0));
    layout.endLayout();
}

const QTextLayout& FormulaLine::Shaped(QStringView text, Look look) const {
    const QString key = text.toString();
    auto known = shaped_[look].constFind(key);
    if (known != shaped_[look].cend())
        return **known;
    auto layout = std::make_shared<QTextLayout>(key, font_);
    if (look != Plain)
        layout->setFormats({{0, static_cast<int>(key.size()), formats_[look]}});
    SetUpLayout(*layout);
    return **shaped_[look].insert(key, std::move(layout));
}

qreal FormulaLine::Advance(QStringView text, Look look) const {
    return metrics_[look].horizontalAdvance(text.toString());
}

FormulaLine::Look FormulaLine::LookAt(qsizetype index) const {
    return index >= 0 && index < qsizetype(looks_.size()) ? looks_[index] : Plain;
}

qreal FormulaLine::Width() const {
    return runs_.empty() ? 0.0 : runs_.back().x + runs_.back().advance;
}

std::size_t FormulaLine::RunAt(qsizetype position) const {
    // The run that holds the character at position: the last that starts at or before it.
    auto after = std::upper_bound(runs_.begin(), runs_.end(), position,
                                  [](qsizetype at, const Run& run) { return at < run.start; });
    return after == runs_.begin() ? 0 : std::size_t(after - runs_.begin() - 1);
}

qreal FormulaLine::XAt(qsizetype position) const {
    if (runs_.empty() || position <= 0)
        return 0.0;
    if (position >= text_.size())
        return Width();
    const Run& run = runs_[RunAt(position)];
    const QTextLine line =
        Shaped(QStringView(text_).mid(run.start, run.length), run.look).lineAt(0);
    return run.x + line.cursorToX(static_cast<int>(position - run.start));
}

qsizetype FormulaLine::PositionAt(qreal x) const {
    if (runs_.empty() || x <= 0)
        return 0;
    if (x >= Width())
        return text_.size();
    auto after = std::upper_bound(runs_.begin(), runs_.end(), x,
                                  [](qreal at, const Run& run) { return at < run.x; });
    const Run& run = *(after - 1);
    const QTextLine line =
        Shaped(QStringView(text_).mid(run.start, run.length), run.look).lineAt(0);
    return run.start + line.xToCursor(x - run.x, QTextLine::CursorBetweenCharacters);
}

QString FormulaLine::Samples() const {
    QString samples;
    for (bool present : present_)
        if (present)
            samples += QChar(HeightSample);
    return samples;
}

qreal FormulaLine::Height() const {
    const int mask =
        int(present_[Plain]) | int(present_[Lowered]) << 1 | int(present_[Coefficient]) << 2;
    if (height_[mask] < 0) {
        QTextLayout probe(Samples(), font_);
        QList<QTextLayout::FormatRange> ranges;
        int at = 0;
        for (Look look : {Plain, Lowered, Coefficient})
            if (present_[look])
                ranges.append({at++, 1, formats_[look]});
        probe.setFormats(ranges);
        SetUpLayout(probe);
        height_[mask] = probe.lineAt(0).height();
    }
    return height_[mask];
}

void FormulaLine::Draw(QPainter& painter, QPointF origin, qreal left, qreal right,
                       const Marks& marks) const {
    // The stretch reaches one run beyond what shows on either side: a caret at its edge takes
    // its height from the character before it, as in the whole line.
    std::size_t first = 0;
    std::size_t last = 0;
    if (!runs_.empty()) {
        first = RunAt(PositionAt(left));
        first = first > 0 ? first - 1 : 0;
        last = std::min(RunAt(PositionAt(right)) + 1, runs_.size() - 1);
    }
    const qsizetype from = runs_.empty() ? 0 : runs_[first].start;
    const qsizetype to = runs_.empty() ? 0 : runs_[last].start + runs_[last].length;
    // Every look of the whole line is sampled at the stretch's end, so that its line has the
    // whole line's height and baseline.
    QTextLayout layout(text_.mid(from, to - from) + Samples(), font_);
    // Text being composed goes in at the caret, pushing the formats after it along.
    const bool composing =
        !marks.preedit.isEmpty() && marks.preeditAt >= from && marks.preeditAt <= to;
    const int composedAt = composing ? static_cast<int>(marks.preeditAt - from) : 0;
    const int composed = composing ? static_cast<int>(marks.preedit.size()) : 0;
    if (composing)
        layout.setPreeditArea(composedAt, marks.preedit);
    QList<QTextLayout::FormatRange> ranges;
    for (std::size_t i = first; !runs_.empty() && i <= last; ++i) {
        if (runs_[i].look == Plain)
            continue;
        const int start = static_cast<int>(runs_[i].start - from);
        const int end = start + static_cast<int>(runs_[i].length);
        if (composing && start < composedAt && end > composedAt) {
            ranges.append({start, composedAt - start, formats_[runs_[i].look]});
            ranges.append({composedAt + composed, end - composedAt, formats_[runs_[i].look]});
        } else {
            ranges.append({start >= composedAt ? start + composed : start, end - start,
                           formats_[runs_[i].look]});
        }
    }
    for (const QTextLayout::FormatRange& range : marks.preeditFormats)
        ranges.append({composedAt + range.start, range.length, range.format});
    int sample = static_cast<int>(to - from) + composed;
    for (Look look : {Plain, Lowered, Coefficient})
        if (present_[look])
            ranges.append({sample++, 1, formats_[look]});
    layout.setFormats(ranges);
    SetUpLayout(layout);

    const QPointF at = origin + QPointF(runs_.empty() ? 0.0 : runs_[first].x, 0);
    QList<QTextLayout::FormatRange> selections;
    const qsizetype selectionStart = std::clamp(marks.selectionStart, from, to);
    const qsizetype selectionEnd = std::clamp(marks.selectionEnd, from, to);
    if (selectionEnd > selectionStart && !composing)
        selections.append({static_cast<int>(selectionStart - from),
                           static_cast<int>(selectionEnd - selectionStart), marks.selectionFormat});
    layout.draw(&painter, at, selections);
    if (marks.caret >= from && marks.caret <= to)
        layout.drawCursor(
            &painter, at,
            static_cast<int>(marks.caret - from) +
                (composing && marks.caret == marks.preeditAt ? marks.preeditCaret : 0),
            marks.caretWidth);
}

} // namespace tessaro
