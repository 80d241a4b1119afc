/*
 * Implements a one-line formula editor on a scroll area whose hidden horizontal scroll bar holds
 * the pixel offset of the drawn line. The text, the anchor and the caret live in line_, anchor_
 * and position_. Every text change goes through Edit and every caret change through PlaceCaret,
 * and both emit the widget's signals and the accessibility events. EditScope brackets one user
 * action so that its change becomes one history step, and NoteOtherChange and NoteCaretMove record
 * changes made outside any scope. Typed, pasted and composed text is converted to plain formula
 * text and cut to the room left under MaxLength.
 */
#include "calculator/FormulaBox.h"

#include "calculator/BoxKeys.h"
#include "calculator/CaretMoves.h"
#include "calculator/FormulaCopy.h"
#include "calculator/FormulaText.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyle>
#include <QStyleHints>
#include <algorithm>
#include <utility>

namespace tessaro {

namespace {

// The text stands this far inside the box on every side.
constexpr int Margin = 1;
// The caret is kept visible with this much room on either side of it.
constexpr int CaretRoom = 5;

// How many characters two texts share at their start, and then at their end.
std::pair<qsizetype, qsizetype> SharedEnds(QStringView a, QStringView b) {
    // The tail is bounded by what is left after the head, so the two ends never overlap. "ab"
    // against "aab" gives head 1 and tail 1, which leaves "" against "a" in the middle.
    qsizetype head = 0;
    while (head < a.size() && head < b.size() && a[head] == b[head])
        ++head;
    qsizetype tail = 0;
    while (tail < a.size() - head && tail < b.size() - head &&
           a[a.size() - 1 - tail] == b[b.size() - 1 - tail])
        ++tail;
    return {head, tail};
}

// A context menu item's text with its key, as text boxes show it.
QString WithKey(const QString& caption, QKeySequence::StandardKey key) {
    if (QCoreApplication::testAttribute(Qt::AA_DontShowShortcutsInContextMenus))
        return caption;
    return caption + u'\t' + QKeySequence(key).toString(QKeySequence::NativeText);
}

// Only an icon the theme actually has is set. Otherwise the item keeps no icon.
void SetThemeIcon(QAction* action, const QString& name) {
    const QIcon icon = QIcon::fromTheme(name);
    if (!icon.isNull())
        action->setIcon(icon);
}

} // namespace

// One user action on the box: when the outermost ends, a change of its text becomes a step of
// the history, after the change handling that ran inside it.
class FormulaBox::EditScope {
public:
    // Only the outermost scope takes a before state, because the post-increment finds depth 0 only
    // for it. That state pairs the last recorded text in known_ with the current caret and anchor.
    EditScope(FormulaBox& box, EditKind kind, std::optional<quint64> time = std::nullopt)
        : box_(box), outer_(box.editDepth_++ == 0), kind_(kind), time_(time) {
        if (outer_)
            before_ = box.StateOf(box.known_.text);
    }
    ~EditScope() {
        // The depth falls before EndEdit runs, so the step is recorded with no scope open.
        --box_.editDepth_;
        if (outer_)
            box_.EndEdit(kind_, before_, time_);
    }
    // Copying is deleted because each scope must lower the depth exactly once.
    EditScope(const EditScope&) = delete;
    EditScope& operator=(const EditScope&) = delete;

private:
    FormulaBox& box_;
    bool outer_;
    EditKind kind_;
    std::optional<quint64> time_;
    FormulaState before_;
};

FormulaBox::FormulaBox(QWidget* parent) : QAbstractScrollArea(parent) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalScrollBar()->setRange(0, 0); // one line, which always fits
    setFocusPolicy(Qt::StrongFocus);
    // With key compression, one key event may carry several characters, which is why the typed
    // text's length is checked against Room.
    setAttribute(Qt::WA_KeyCompression);
    setAttribute(Qt::WA_InputMethodEnabled);
    setInputMethodHints(Qt::ImhMultiLine);
    setAcceptDrops(true);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setMouseTracking(true);
    line_.SetFont(font());
    // Connected first, so that a change is recorded before the window's change handling runs.
    connect(this, &FormulaBox::textChanged, this, &FormulaBox::NoteOtherChange);
    // NoteCaretMove is connected before EndTypingRun, so a caret move is noted before the
    // conversion state is dropped.
    connect(this, &FormulaBox::cursorPositionChanged, this, &FormulaBox::NoteCaretMove);
    connect(this, &FormulaBox::cursorPositionChanged, this, &FormulaBox::EndTypingRun);
}

// typedRun_ is the reader whose state carries from one typed key to the next. It is reset whenever
// the caret moves or the text changes, except inside a typed insertion, where typing_ is set.
void FormulaBox::EndTypingRun() {
    if (!typing_)
        typedRun_ = {};
}

// The spaces just before the selection are counted and handed to the conversion. If it asks to
// drop some of them, the selection is widened back over them so that the insertion replaces them.
// For example, with one space before the caret and dropBefore 1, the replaced range starts one
// character earlier.
QString FormulaBox::PlainAtCaret(const QString& text, basTestChem::PlainFormulaReader& reader,
                                 bool lineBreaks) {
    const qsizetype start = std::min(anchor_, position_);
    const qsizetype end = std::max(anchor_, position_);
    const QString& shown = line_.Text();
    qsizetype spaces = 0;
    while (spaces < start && shown[start - 1 - spaces] == u' ')
        ++spaces;
    const PlainInsertion plain = PlainInsertText(text, spaces, reader, lineBreaks);
    // The spaces in front of a copied dot go with the text that replaces the selection.
    if (plain.dropBefore > 0)
        PlaceCaret(start - plain.dropBefore, end);
    return plain.text;
}

// Only the part that differs is reported. For example, replacing "CO2" with "CO3" from 0 gives
// head 2 and tail 0, which makes an update at 2 from "2" to "3". Nothing is sent when no
// accessibility client is active.
void FormulaBox::ReportTextChange(qsizetype from, const QString& erased, const QString& inserted) {
    if (erased == inserted || !QAccessible::isActive())
        return;
    const auto [head, tail] = SharedEnds(erased, inserted);
    const QString gone = erased.mid(head, erased.size() - head - tail);
    const QString come = inserted.mid(head, inserted.size() - head - tail);
    const int at = static_cast<int>(from + head);
    if (gone.isEmpty()) {
        QAccessibleTextInsertEvent event(this, at, come);
        QAccessible::updateAccessibility(&event);
    } else if (come.isEmpty()) {
        QAccessibleTextRemoveEvent event(this, at, gone);
        QAccessible::updateAccessibility(&event);
    } else {
        QAccessibleTextUpdateEvent event(this, at, gone, come);
        QAccessible::updateAccessibility(&event);
    }
}

QString FormulaBox::CutToRoom(const QString& text, qsizetype room) {
    if (text.size() <= room)
        return text;
    if (room <= 0)
        return {};
    // Half a character would reach the engine as an unreadable one.
    if (text[room - 1].isHighSurrogate())
        --room;
    return text.left(room);
}

qsizetype FormulaBox::Room() const {
    // The selected characters count as room because an insertion replaces them. With 10 characters
    // and 3 of them selected, the room is MaxLength - 7.
    return MaxLength - line_.Text().size() + std::abs(position_ - anchor_);
}

// The scope makes the replacement one history step. A bare setPlainText outside any scope is still
// recorded, as an Other step, by NoteOtherChange.
void FormulaBox::ReplaceText(const QString& text) {
    const EditScope scope(*this, EditKind::Other);
    setPlainText(text);
}

void FormulaBox::setPlainText(const QString& text) {
    const qsizetype oldPosition = position_;
    Edit(0, line_.Text().size(), text, 0);
    // A whole new text always tells of the caret, moved or not.
    if (oldPosition == 0)
        emit cursorPositionChanged();
}

void FormulaBox::insertPlainText(const QString& text) {
    const qsizetype start = std::min(anchor_, position_);
    // The caret lands just after the inserted text, and the selection it replaced is gone.
    Edit(start, std::abs(position_ - anchor_), text, start + text.size());
}

void FormulaBox::setReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    setAttribute(Qt::WA_InputMethodEnabled, !readOnly);
    // ShowCaret hides the caret and stops blinking while the box is read-only.
    ShowCaret();
}

QString FormulaBox::SelectedText() const {
    const qsizetype start = std::min(anchor_, position_);
    return line_.Text().mid(start, std::abs(position_ - anchor_));
}

void FormulaBox::SetSelection(int anchor, int position) {
    PlaceCaret(anchor, position);
}

QTextCharFormat FormulaBox::CharacterFormat(int index) const {
    return line_.FormatOf(line_.LookAt(index));
}

// The single path for changing the text. The scroll range is set before ensureCursorVisible
// because the scroll bar clamps its value to the range it has. textChanged comes before the caret
// signals, so NoteOtherChange sees the new text while known_ still holds the old one.
void FormulaBox::Edit(qsizetype from, qsizetype removed, const QString& inserted, qsizetype caret) {
    QString text = line_.Text();
    const QString erased = text.mid(from, removed);
    text.replace(from, removed, inserted);
    const qsizetype oldPosition = position_;
    const qsizetype oldAnchor = anchor_;
    line_.SetText(text);
    // Anchor and caret become one clamped place, so any selection ends here.
    anchor_ = position_ = std::clamp<qsizetype>(caret, 0, text.size());
    // The composing text was drawn at the old caret, so it is dropped along with that place.
    preedit_.clear();
    AdjustScrolling();
    ReportTextChange(from, erased, inserted);
    EndTypingRun();
    viewport()->update();
    emit textChanged();
    if (position_ != oldPosition) {
        emit cursorPositionChanged();
        QAccessibleTextCursorEvent event(this, CaretPosition());
        QAccessible::updateAccessibility(&event);
    }
    // An old selection was replaced by this edit, so its change is reported even though the new
    // caret has no selection.
    if (oldAnchor != oldPosition) {
        emit selectionChanged(); // the edit took the selection's text
        QAccessibleTextSelectionEvent event(this, Anchor(), CaretPosition());
        QAccessible::updateAccessibility(&event);
    }
    ensureCursorVisible();
    ShowCaret();
}

// Both ends are clamped to the text. Scrolling and the caret are refreshed even when nothing
// moved, which restarts the blink. selectionChanged fires when a selection exists or existed.
void FormulaBox::PlaceCaret(qsizetype anchor, qsizetype position) {
    const qsizetype size = line_.Text().size();
    anchor = std::clamp<qsizetype>(anchor, 0, size);
    position = std::clamp<qsizetype>(position, 0, size);
    const qsizetype oldPosition = std::exchange(position_, position);
    const qsizetype oldAnchor = std::exchange(anchor_, anchor);
    ensureCursorVisible();
    ShowCaret();
    if (position == oldPosition && anchor == oldAnchor)
        return;
    viewport()->update();
    if (position != oldPosition) {
        emit cursorPositionChanged();
        QAccessibleTextCursorEvent event(this, CaretPosition());
        QAccessible::updateAccessibility(&event);
    }
    if (anchor != position || oldAnchor != oldPosition) {
        emit selectionChanged();
        QAccessibleTextSelectionEvent event(this, Anchor(), CaretPosition());
        QAccessible::updateAccessibility(&event);
    }
}

void FormulaBox::RemoveSelection() {
    if (!HasSelection())
        return;
    const qsizetype start = std::min(anchor_, position_);
    Edit(start, std::abs(position_ - anchor_), QString(), start);
}

FormulaState FormulaBox::StateOf(const QString& text) const {
    return {text, Anchor(), CaretPosition()};
}

// A changed text is recorded with its kind and the key's time. A change of only the caret or the
// selection seals the history. known_ always takes the new state, so the next scope starts from
// it.
void FormulaBox::EndEdit(EditKind kind, const FormulaState& before, std::optional<quint64> time) {
    const FormulaState after = StateOf(toPlainText());
    if (after.text != before.text)
        history_.Record({kind, before, after, time});
    else if (after != before)
        history_.Seal(); // the key moved the caret or the selection
    known_ = after;
}

void FormulaBox::NoteOtherChange() {
    // A change no scope covers, such as the context menu's cut or an assistive technology's
    // edit, is a step of its own.
    if (editDepth_ > 0)
        return;
    const QString text = toPlainText();
    if (text == known_.text)
        return;
    const FormulaState after = StateOf(text);
    history_.Record({EditKind::Other, known_, after, std::nullopt});
    known_ = after;
}

void FormulaBox::NoteCaretMove() {
    if (editDepth_ > 0)
        return;
    if (Anchor() == known_.anchor && CaretPosition() == known_.position)
        return;
    // Moved by a change of the text that is still under way: that change records it.
    if (toPlainText() != known_.text)
        return;
    known_.anchor = Anchor();
    known_.position = CaretPosition();
    history_.Seal(); // a click or a selection ends a run of typing
}

void FormulaBox::Undo() {
    if (isReadOnly())
        return;
    if (const std::optional<FormulaState> state = history_.Undo())
        Restore(*state);
}

void FormulaBox::Redo() {
    if (isReadOnly())
        return;
    if (const std::optional<FormulaState> state = history_.Redo())
        Restore(*state);
}

void FormulaBox::Restore(const FormulaState& state) {
    // The raised depth makes NoteOtherChange and NoteCaretMove ignore the signals of the restore,
    // so a step that is undone or redone makes no new step. For example, restoring "H2O2" with
    // caret 4 over "H2O" gives Edit(3, 0, "2", 4).
    ++editDepth_;
    // Only the characters that differ are written: the change reaches assistive technology as
    // one. The change handling calculates the formula in automatic mode.
    const QString shown = toPlainText();
    const auto [head, tail] = SharedEnds(shown, state.text);
    Edit(head, shown.size() - tail - head, state.text.mid(head, state.text.size() - head - tail),
         state.position);
    // Edit collapses the caret, and this puts the saved anchor back.
    PlaceCaret(state.anchor, state.position);
    --editDepth_;
    // known_ is set after the depth falls, so the next action starts from the restored state.
    known_ = StateOf(state.text);
}

void FormulaBox::ReportCut() {
    QApplication::beep();
    emit inputCut();
}

void FormulaBox::selectAll() {
    PlaceCaret(0, line_.Text().size());
}

void FormulaBox::copy() {
    if (HasSelection())
        QGuiApplication::clipboard()->setMimeData(MimeDataOfSelection());
}

void FormulaBox::cut() {
    if (!HasSelection() || isReadOnly())
        return;
    copy();
    RemoveSelection();
}

void FormulaBox::paste() {
    if (isReadOnly())
        return;
    if (const QMimeData* source = QGuiApplication::clipboard()->mimeData())
        InsertFromMimeData(source);
}

// Inside a drop or a key press this scope is an inner one, and the outer one records the step.
// Data without text leaves the box unchanged.
void FormulaBox::InsertFromMimeData(const QMimeData* source) {
    const EditScope scope(*this, EditKind::Other); // a paste or a drop is one step
    // Formats brought along by pasted or dropped rich text never reach the box.
    if (!source->hasText())
        return;
    // Copied formulas arrive with subscripts, dots and crosses, and often with a line break.
    basTestChem::PlainFormulaReader reader;
    const QString text = PlainAtCaret(source->text(), reader, false);
    // The room is taken after PlainAtCaret, because that call may widen the selection over spaces
    // that the insertion then replaces.
    const QString fitting = CutToRoom(text, Room());
    // The caret ends where the cut is, after the last character that went in.
    insertPlainText(fitting);
    if (fitting.size() < text.size())
        ReportCut();
}

QMimeData* FormulaBox::MimeDataOfSelection() const {
    // A new object each call, owned by whoever takes it: the clipboard or the drag.
    return new FormulaCopy(line_, font(), std::min(anchor_, position_),
                           std::max(anchor_, position_));
}

void FormulaBox::UpdatePrimarySelection() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Only where the platform has a primary selection.
    if (HasSelection() && clipboard->supportsSelection())
        clipboard->setMimeData(MimeDataOfSelection(), QClipboard::Selection);
}

int FormulaBox::DocumentWidth() const {
    return qRound(line_.Width() + 2 * Margin);
}

int FormulaBox::ViewportWidth() const {
    // From the box's own size: a hidden box's viewport takes its size only when it is shown.
    return maximumViewportSize().width();
}

void FormulaBox::AdjustScrolling() {
    QScrollBar* bar = horizontalScrollBar();
    const int width = ViewportWidth();
    bar->setPageStep(width);
    bar->setRange(0, std::max(0, DocumentWidth() - width));
}

QRect FormulaBox::cursorRect(int position) const {
    const int width = style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this);
    // The place is in line coordinates and is shifted by the scroll value into viewport
    // coordinates. PositionAt does the reverse.
    const QRectF place(Margin + line_.XAt(std::clamp<qsizetype>(position, 0, line_.Text().size())),
                       Margin, width, line_.Height());
    return place.toRect().translated(-horizontalScrollBar()->value(), 0);
}

int FormulaBox::PositionAt(const QPoint& point) const {
    return static_cast<int>(line_.PositionAt(point.x() + horizontalScrollBar()->value() - Margin));
}

void FormulaBox::ensureCursorVisible() {
    QScrollBar* bar = horizontalScrollBar();
    // The rectangle is moved back to line coordinates and padded by CaretRoom, and the bar then
    // scrolls the least distance that shows it. For example, at value 0 with width 200, a 1-pixel
    // caret at 198 spans 193 to 204, so the value becomes 4.
    const QRect place = cursorRect(CaretPosition())
                            .translated(bar->value(), 0)
                            .adjusted(-CaretRoom, 0, CaretRoom, 0);
    const int width = ViewportWidth();
    if (place.x() < bar->value())
        bar->setValue(place.x());
    else if (place.x() + place.width() > bar->value() + width)
        bar->setValue(place.x() + place.width() - width);
}

void FormulaBox::ShowCaret() {
    // The caret shows only with focus and editing allowed. Each call restarts the blink, whose
    // interval is half the flash time. A flash time under 2 leaves the caret steady.
    caretOn_ = hasFocus() && !readOnly_;
    blink_.stop();
    const int flash = QGuiApplication::styleHints()->cursorFlashTime();
    if (caretOn_ && flash >= 2)
        blink_.start(flash / 2, this);
    viewport()->update();
}

void FormulaBox::timerEvent(QTimerEvent* event) {
    if (event->timerId() == blink_.timerId()) {
        caretOn_ = !caretOn_;
        // With a selection and a style that does not blink the caret, the first tick turns the
        // caret off and it stays off.
        if (HasSelection())
            caretOn_ &= style()->styleHint(QStyle::SH_BlinkCursorWhenTextSelected) != 0;
        viewport()->update();
    } else if (event->timerId() == tripleClick_.timerId()) {
        // The triple-click window is a one-shot: its timer only closes the window.
        tripleClick_.stop();
    } else {
        QAbstractScrollArea::timerEvent(event);
    }
}

void FormulaBox::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    const QPalette& colours = palette();
    painter.setPen(
        colours.color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    FormulaLine::Marks marks;
    marks.selectionStart = std::min(anchor_, position_);
    marks.selectionEnd = std::max(anchor_, position_);
    const QPalette::ColorGroup group = hasFocus() ? QPalette::Active : QPalette::Inactive;
    marks.selectionFormat.setBackground(colours.brush(group, QPalette::Highlight));
    marks.selectionFormat.setForeground(colours.brush(group, QPalette::HighlightedText));
    // A drag over the box shows the drop place instead of the caret.
    if (dropCaret_ >= 0)
        marks.caret = dropCaret_;
    else if (caretOn_ && isEnabled() && !readOnly_)
        marks.caret = position_;
    marks.caretWidth = style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this);
    if (!preedit_.isEmpty()) {
        // An input method cursor attribute of length 0 hides the caret while the composing text is
        // shown.
        if (preeditCaretHidden_)
            marks.caret = -1;
        marks.preeditAt = position_;
        marks.preedit = preedit_;
        marks.preeditFormats = preeditFormats_;
        marks.preeditCaret = preeditCaret_;
    }
    const int offset = horizontalScrollBar()->value();
    const QRect area = event->rect();
    painter.setClipRect(area);
    // The area is turned into line coordinates and widened by a pixel on each side, so characters
    // cut by the clip edge are still drawn.
    line_.Draw(painter, QPointF(Margin - offset, Margin), area.left() + offset - Margin - 1,
               area.right() + offset - Margin + 1, marks);
}

void FormulaBox::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    AdjustScrolling();
}

void FormulaBox::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::ApplicationFontChange) {
        line_.SetFont(font());
        AdjustScrolling();
        viewport()->update();
    } else if (event->type() == QEvent::PaletteChange || event->type() == QEvent::EnabledChange ||
               event->type() == QEvent::StyleChange) {
        viewport()->update();
    }
}

void FormulaBox::scrollContentsBy(int, int) {
    // Nothing is moved as pixels: painting reads the scroll value, so a repaint is all it needs.
    viewport()->update();
}

bool FormulaBox::event(QEvent* event) {
    // Accepting the override keeps the window's shortcuts from taking keys the box handles itself.
    // A read-only box lets them pass.
    if (event->type() == QEvent::ShortcutOverride && !readOnly_ &&
        IsEditingKey(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QAbstractScrollArea::event(event);
}

qsizetype FormulaBox::MovedPosition(QTextCursor::MoveOperation operation) const {
    const QString& text = line_.Text();
    // With one line, every block and line move goes to one of the two ends. Operations not listed
    // leave the caret where it is.
    switch (operation) {
    case QTextCursor::Start:
    case QTextCursor::StartOfLine:
    case QTextCursor::StartOfBlock:
    case QTextCursor::PreviousBlock:
        return 0;
    case QTextCursor::End:
    case QTextCursor::EndOfLine:
    case QTextCursor::EndOfBlock:
    case QTextCursor::NextBlock:
        return text.size();
    case QTextCursor::Left:
    case QTextCursor::PreviousCharacter:
        return PreviousCharacterPosition(text, position_);
    case QTextCursor::Right:
    case QTextCursor::NextCharacter:
        return NextCharacterPosition(text, position_);
    case QTextCursor::WordLeft:
    case QTextCursor::PreviousWord:
        return PreviousWordPosition(text, position_);
    case QTextCursor::WordRight:
    case QTextCursor::NextWord:
        return NextWordPosition(text, position_);
    case QTextCursor::StartOfWord:
        return WordStart(text, position_);
    case QTextCursor::EndOfWord:
        return WordEnd(text, position_);
    default:
        return position_;
    }
}

void FormulaBox::moveCursor(QTextCursor::MoveOperation operation, QTextCursor::MoveMode mode) {
    // The one line has no line above or below: the caret and the selection stay.
    if (operation == QTextCursor::Up || operation == QTextCursor::Down)
        return;
    qsizetype to = MovedPosition(operation);
    // A selection left by a character's step collapses to its edge on that side.
    if (mode == QTextCursor::MoveAnchor && HasSelection() &&
        (operation == QTextCursor::Left || operation == QTextCursor::Right))
        to = operation == QTextCursor::Left ? std::min(anchor_, position_)
                                            : std::max(anchor_, position_);
    PlaceCaret(mode == QTextCursor::KeepAnchor ? anchor_ : to, to);
}

bool FormulaBox::MoveKey(QKeyEvent* event) {
    if (const std::optional<CaretMove> move = CaretMoveOf(*event)) {
        moveCursor(move->operation, move->mode);
        return true;
    }
    // Page keys are taken and do nothing.
    return IsPageKey(*event);
}

void FormulaBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit enterPressed();
        event->accept();
        return;
    }
    if (const HistoryKey command = HistoryKeyOf(*event); command != HistoryKey::None) {
        if (command == HistoryKey::Undo)
            Undo();
        else
            Redo();
        event->accept();
        return;
    }
    const QString typed = event->text();
    // Checked before any other handling, so a key whose text would overflow only beeps and the box
    // keeps what it holds.
    if (!typed.isEmpty() && typed.front().isPrint() && typed.size() > Room()) {
        ReportCut(); // a full box takes no more characters; what it holds stays
        event->accept();
        return;
    }
    const bool chord =
        event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const bool types = !chord && !typed.isEmpty() && typed.front().isPrint() && !isReadOnly();
    const bool deletes = !chord && !isReadOnly() &&
                         (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete);
    // The scope's kind and the key's timestamp go to the history step that a change makes.
    const EditScope scope(*this,
                          types     ? EditKind::Typing
                          : deletes ? EditKind::Deleting
                                    : EditKind::Other,
                          event->timestamp());
    event->accept();
    if (types) {
        // While typing_ is set, Edit leaves typedRun_ alone, so its conversion state runs on
        // across keys. Line breaks are allowed here but not in a paste.
        const QScopedValueRollback<bool> typing(typing_, true);
        // Subscripts, copied dots and crosses converted, and the spaces around a copied dot
        // dropped.
        insertPlainText(PlainAtCaret(typed, typedRun_, true));
    } else if (deletes) {
        // Backspace takes one code point, while Delete takes a whole grapheme, marks included.
        if (HasSelection())
            RemoveSelection();
        else if (event->key() == Qt::Key_Backspace && position_ > 0)
            Edit(PreviousCodePointPosition(line_.Text(), position_),
                 position_ - PreviousCodePointPosition(line_.Text(), position_), QString(),
                 PreviousCodePointPosition(line_.Text(), position_));
        else if (event->key() == Qt::Key_Delete && position_ < line_.Text().size())
            Edit(position_, NextCharacterPosition(line_.Text(), position_) - position_, QString(),
                 position_);
    } else if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
    } else if (event->matches(QKeySequence::Copy)) {
        copy();
    } else if (MoveKey(event)) {
    } else if (isReadOnly()) {
        // Past reading keys, a read-only box lets the event go on to its parents.
        event->ignore();
        return;
    } else if (event->matches(QKeySequence::Cut)) {
        cut();
    } else if (event->matches(QKeySequence::Paste)) {
        // Shift+Ctrl+Insert pastes the primary selection where the platform has one. Every other
        // paste key uses the clipboard.
        const bool selection = QGuiApplication::clipboard()->supportsSelection() &&
                               event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) &&
                               event->key() == Qt::Key_Insert;
        if (const QMimeData* source = QGuiApplication::clipboard()->mimeData(
                selection ? QClipboard::Selection : QClipboard::Clipboard))
            InsertFromMimeData(source);
    } else if (event->matches(QKeySequence::Delete) || event->matches(QKeySequence::Backspace)) {
        // Chords that the platform binds to Delete or Backspace widen the selection by one
        // character and remove it.
        if (HasSelection())
            RemoveSelection();
        else if (event->matches(QKeySequence::Delete))
            moveCursor(QTextCursor::NextCharacter, QTextCursor::KeepAnchor), RemoveSelection();
        else
            moveCursor(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor), RemoveSelection();
    } else if (event->matches(QKeySequence::DeleteEndOfWord) ||
               event->matches(QKeySequence::DeleteStartOfWord)) {
        // A selection is removed as it is. Otherwise the range first reaches to the word's edge.
        if (!HasSelection())
            moveCursor(event->matches(QKeySequence::DeleteEndOfWord) ? QTextCursor::NextWord
                                                                     : QTextCursor::PreviousWord,
                       QTextCursor::KeepAnchor);
        RemoveSelection();
    } else if (event->matches(QKeySequence::DeleteEndOfLine)) {
        moveCursor(QTextCursor::EndOfLine, QTextCursor::KeepAnchor);
        RemoveSelection();
    } else if (TypesText(*event)) {
        // A typed chord, such as an AltGr one, goes in without conversion and outside the typing
        // run. If it does not fit, it returns before the caret and scroll refresh below.
        if (typed.size() > Room()) {
            ReportCut();
            return;
        }
        insertPlainText(typed);
    } else {
        event->ignore();
        return;
    }
    UpdatePrimarySelection();
    ensureCursorVisible();
    ShowCaret();
}

void FormulaBox::inputMethodEvent(QInputMethodEvent* event) {
    if (isReadOnly()) {
        event->ignore();
        return;
    }
    const EditScope scope(*this, EditKind::Typing);
    const QString committed = event->commitString();
    QString plain = PlainFormulaText(committed);
    const qsizetype room = Room();
    const bool cut = plain.size() > room;
    plain = CutToRoom(plain, room);
    // A commit that is empty and replaces nothing leaves the text alone. For example,
    // replacementStart -2 with length 2 at caret 5 replaces characters 3 and 4.
    if (!plain.isEmpty() || event->replacementLength() > 0) {
        qsizetype from = std::min(anchor_, position_);
        qsizetype removed = std::abs(position_ - anchor_);
        if (event->replacementLength() > 0 || event->replacementStart() != 0) {
            from = std::clamp<qsizetype>(position_ + event->replacementStart(), 0,
                                         line_.Text().size());
            removed =
                std::clamp<qsizetype>(event->replacementLength(), 0, line_.Text().size() - from);
        }
        Edit(from, removed, plain, from + plain.size());
    }
    // The composing text is stored after Edit, because Edit clears it. Its caret defaults to its
    // end unless a Cursor attribute places it.
    preedit_ = event->preeditString();
    preeditFormats_.clear();
    preeditCaret_ = int(preedit_.size());
    preeditCaretHidden_ = false;
    for (const QInputMethodEvent::Attribute& attribute : event->attributes())
        if (attribute.type == QInputMethodEvent::TextFormat)
            preeditFormats_.append({attribute.start, attribute.length,
                                    attribute.value.value<QTextFormat>().toCharFormat()});
        else if (attribute.type == QInputMethodEvent::Cursor)
            preeditCaret_ = attribute.start, preeditCaretHidden_ = attribute.length == 0;
    viewport()->update();
    event->accept();
    // The beep comes after the commit, so the part that fitted is already in.
    if (cut)
        ReportCut();
}

QVariant FormulaBox::inputMethodQuery(Qt::InputMethodQuery query) const {
    switch (query) {
    // Rectangles are moved from viewport to widget coordinates, in which the input method asks.
    case Qt::ImCursorRectangle:
        return QRectF(cursorRect()).translated(viewport()->pos());
    case Qt::ImAnchorRectangle:
        return QRectF(cursorRect(Anchor())).translated(viewport()->pos());
    case Qt::ImFont:
        return font();
    case Qt::ImCursorPosition:
    case Qt::ImAbsolutePosition:
        return CaretPosition();
    case Qt::ImAnchorPosition:
        return Anchor();
    case Qt::ImSurroundingText:
        return toPlainText();
    case Qt::ImCurrentSelection:
        return SelectedText();
    case Qt::ImTextBeforeCursor:
        return toPlainText().left(position_);
    case Qt::ImTextAfterCursor:
        return toPlainText().mid(position_);
    case Qt::ImMaximumTextLength:
        // No length limit is given here. Commits are cut to Room instead.
        return QVariant();
    case Qt::ImReadOnly:
        return isReadOnly();
    default:
        return QAbstractScrollArea::inputMethodQuery(query);
    }
}

void FormulaBox::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    ShowCaret();
}

void FormulaBox::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    ShowCaret();
}

void FormulaBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const QPoint at = event->position().toPoint();
    pressAt_ = at;
    selecting_ = true;
    mightDrag_ = false;
    const qsizetype place = PositionAt(at);
    // A second press inside the window opened by a double click, and near its spot, selects the
    // whole line.
    if (tripleClick_.isActive() &&
        (at - tripleClickAt_).manhattanLength() < QApplication::startDragDistance()) {
        tripleClick_.stop();
        selecting_ = false;
        PlaceCaret(0, line_.Text().size());
    } else if (event->modifiers() & Qt::ShiftModifier) {
        PlaceCaret(anchor_, place);
    } else if (HasSelection() && !readOnly_ && place >= std::min(anchor_, position_) &&
               place <= std::max(anchor_, position_) && line_.XAt(place) <= line_.Width()) {
        // A press inside the selection keeps it so that it can be dragged. Release without a drag
        // places the caret.
        mightDrag_ = true; // the text may be carried away; a plain click ends at release
        selecting_ = false;
    } else {
        // A plain press collapses the selection at the pointer, and moves extend it from here.
        PlaceCaret(place, place);
    }
    event->accept();
}

void FormulaBox::mouseMoveEvent(QMouseEvent* event) {
    emit pointerMoved();
    const QPoint at = event->position().toPoint();
    if (mightDrag_ && (event->buttons() & Qt::LeftButton) &&
        (at - pressAt_).manhattanLength() >= QApplication::startDragDistance()) {
        mightDrag_ = false;
        auto* drag = new QDrag(this);
        drag->setMimeData(MimeDataOfSelection());
        // exec blocks until the drop. A read-only box offers a copy only.
        const Qt::DropAction action =
            drag->exec(readOnly_ ? Qt::CopyAction : Qt::CopyAction | Qt::MoveAction,
                       readOnly_ ? Qt::CopyAction : Qt::MoveAction);
        // A move within the box was already carried out by dropEvent. Only a move to another
        // target removes the text here.
        if (action == Qt::MoveAction && drag->target() != viewport() && drag->target() != this)
            RemoveSelection();
    } else if (selecting_ && (event->buttons() & Qt::LeftButton)) {
        // The anchor stays where the press put it and the caret follows the pointer.
        PlaceCaret(anchor_, PositionAt(at));
    }
    event->accept(); // handled here; the frame behind must not see it too
}

void FormulaBox::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        if (mightDrag_) {
            const qsizetype place = PositionAt(at);
            PlaceCaret(place, place);
        }
        mightDrag_ = false;
        selecting_ = false;
        UpdatePrimarySelection();
    } else if (event->button() == Qt::MiddleButton && !readOnly_ &&
               QGuiApplication::clipboard()->supportsSelection()) {
        // A middle click places the caret under the pointer and inserts the primary selection
        // there.
        const qsizetype place = PositionAt(at);
        PlaceCaret(place, place);
        if (const QMimeData* source = QGuiApplication::clipboard()->mimeData(QClipboard::Selection))
            InsertFromMimeData(source);
    }
    event->accept();
}

void FormulaBox::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // Selects the word or punctuation run under the click and opens the triple-click window for
    // the double-click interval.
    const qsizetype start = WordStart(line_.Text(), PositionAt(event->position().toPoint()));
    PlaceCaret(start, WordEnd(line_.Text(), start));
    selecting_ = false;
    tripleClickAt_ = event->position().toPoint();
    tripleClick_.start(QApplication::doubleClickInterval(), this);
    UpdatePrimarySelection();
    event->accept();
}

QMenu* FormulaBox::CreateContextMenu() {
    auto* menu = new QMenu(this);
    auto add = [&](const char* caption, QKeySequence::StandardKey key, bool shortcut,
                   const QString& name, const QString& icon, bool enabled, auto slot) {
        // Captions use Qt's text control context, so Qt's own translations of the standard items
        // apply.
        const QString text = QCoreApplication::translate("QWidgetTextControl", caption);
        QAction* item = menu->addAction(shortcut ? WithKey(text, key) : text);
        item->setEnabled(enabled);
        item->setObjectName(name);
        SetThemeIcon(item, icon);
        connect(item, &QAction::triggered, this, slot);
    };
    const bool editable = !readOnly_;
    if (editable) {
        // The items walk the box's own steps of its text.
        add("&Undo", QKeySequence::Undo, true, QStringLiteral("edit-undo"),
            QStringLiteral("edit-undo"), history_.CanUndo(), &FormulaBox::Undo);
        add("&Redo", QKeySequence::Redo, true, QStringLiteral("edit-redo"),
            QStringLiteral("edit-redo"), history_.CanRedo(), &FormulaBox::Redo);
        menu->addSeparator();
        add("Cu&t", QKeySequence::Cut, true, QStringLiteral("edit-cut"), QStringLiteral("edit-cut"),
            HasSelection(), &FormulaBox::cut);
    }
    add("&Copy", QKeySequence::Copy, true, QStringLiteral("edit-copy"), QStringLiteral("edit-copy"),
        HasSelection(), &FormulaBox::copy);
    if (editable) {
        const QMimeData* pasted = QGuiApplication::clipboard()->mimeData();
        const bool canPaste =
            pasted && ((pasted->hasText() && !pasted->text().isEmpty()) || pasted->hasHtml() ||
                       pasted->hasFormat(QStringLiteral("application/x-qrichtext")) ||
                       pasted->hasFormat(QStringLiteral("application/x-qt-richtext")));
        add("&Paste", QKeySequence::Paste, true, QStringLiteral("edit-paste"),
            QStringLiteral("edit-paste"), canPaste, &FormulaBox::paste);
        // Delete is shown without its key, unlike the other items.
        add("Delete", QKeySequence::Delete, false, QStringLiteral("edit-delete"),
            QStringLiteral("edit-delete"), HasSelection(), &FormulaBox::RemoveSelection);
    }
    menu->addSeparator();
    add("Select All", QKeySequence::SelectAll, true, QStringLiteral("select-all"),
        QStringLiteral("edit-select-all"), !line_.Text().isEmpty(), &FormulaBox::selectAll);
    return menu;
}

void FormulaBox::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = CreateContextMenu();
    // The menu deletes itself once it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
    event->accept();
}

// Entering is the first move: the same text is taken and the drop caret shown the same way.
void FormulaBox::dragEnterEvent(QDragEnterEvent* event) {
    dragMoveEvent(event);
}

void FormulaBox::dragMoveEvent(QDragMoveEvent* event) {
    if (readOnly_ || !event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    // The drop caret follows the pointer and is cleared on leave or drop.
    dropCaret_ = PositionAt(event->position().toPoint());
    viewport()->update();
    event->acceptProposedAction();
}

void FormulaBox::dragLeaveEvent(QDragLeaveEvent*) {
    dropCaret_ = -1;
    viewport()->update();
}

// The removal of a moved selection and the insertion form one step. InsertFromMimeData's own scope
// is an inner one.
void FormulaBox::dropEvent(QDropEvent* event) {
    dropCaret_ = -1;
    viewport()->update();
    if (readOnly_ || !event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    // Text dragged within the box leaves its place and goes in at the drop: one step.
    const EditScope scope(*this, EditKind::Other);
    qsizetype place = PositionAt(event->position().toPoint());
    const bool within = event->source() == this || event->source() == viewport();
    if (within && event->dropAction() == Qt::MoveAction && HasSelection()) {
        const qsizetype start = std::min(anchor_, position_);
        const qsizetype end = std::max(anchor_, position_);
        // The drop place is shifted back by the removed length. For example, with a selection from
        // 2 to 5, a drop at 8 goes to 5 and a drop at 3 goes to 2.
        place = place >= end ? place - (end - start) : std::min(place, start);
        RemoveSelection();
    }
    PlaceCaret(place, place);
    InsertFromMimeData(event->mimeData());
    event->acceptProposedAction();
}

} // namespace tessaro
