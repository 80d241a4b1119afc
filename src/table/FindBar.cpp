#include "table/FindBar.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

#include "platform/Twips.h"
#include "table/ElementSearch.h"

namespace tessaro {
namespace {

// Keys that change a text or move in it, as a button hands them on to the field; chords are
// commands and stay where they are.
bool EditsText(const QKeyEvent& key) {
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    switch (key.key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return !key.text().isEmpty() && key.text().at(0).isPrint();
    }
}

// Width of the frame that says nothing was found, and of the room left for it around the field.
constexpr int NotFoundFrameTwips = 30;

QColor Mixed(const QColor& base, const QColor& tint, qreal share) {
    return QColor::fromRgbF(float(base.redF() * (1 - share) + tint.redF() * share),
                            float(base.greenF() * (1 - share) + tint.greenF() * share),
                            float(base.blueF() * (1 - share) + tint.blueF() * share));
}

} // namespace

FindBar::FindBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("fraFind"));
    // Over the p block's group labels, clear of the buttons, the info panel and a docked
    // calculator; the face's font and colours, like the group labels beside it.
    setGeometry(TwipsRect(5940, 45, 2220, 480));
    label_ = new QLabel(tr("Find element:"), this);
    label_->setObjectName(QStringLiteral("lblFind"));
    label_->setTextFormat(Qt::PlainText);
    field_ = new QLineEdit(this);
    field_->setObjectName(QStringLiteral("txtFind"));
    // The label names the field; the tool tip, its description while something is found, says
    // what may be typed.
    label_->setBuddy(field_);
    field_->setToolTip(
        tr("Symbol, atomic number or the beginning of an English, Czech or Latin name"));
    auto* row = new QHBoxLayout(this);
    const int frame = TwipsToPixels(NotFoundFrameTwips);
    row->setContentsMargins(frame, frame, frame, frame);
    row->setSpacing(TwipsToPixels(90));
    row->addWidget(label_);
    row->addWidget(field_, 1);
    connect(field_, &QLineEdit::textChanged, this, &FindBar::Search);
    hide();
}

void FindBar::Open() {
    show();
    field_->setFocus(Qt::ShortcutFocusReason);
    field_->selectAll();
}

bool FindBar::TakeKey(const QKeyEvent& key, bool fromField) {
    if ((key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        switch (key.key()) {
        case Qt::Key_Escape:
            emit closeRequested();
            return true;
        case Qt::Key_Up:
            Step(-1);
            return true;
        case Qt::Key_Down:
            Step(1);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (current_ >= 0) {
                emit matchEntered(matches_[current_]);
                // Empty for the next element, and the focus back in it.
                field_->clear();
            }
            return true;
        default:
            break;
        }
    }
    if (fromField || !EditsText(key))
        return false;
    QKeyEvent typed(QEvent::KeyPress, key.key(), key.modifiers(), key.text(), key.isAutoRepeat(),
                    ushort(key.count()));
    QCoreApplication::sendEvent(field_, &typed);
    return true;
}

void FindBar::Search(const QString& text) {
    matches_ = FindElements(text);
    current_ = matches_.isEmpty() ? -1 : 0;
    SetNotFound(matches_.isEmpty() && !text.trimmed().isEmpty());
    if (current_ >= 0) {
        emit matchShown(matches_[current_]);
    } else {
        // Nothing moves in the table; the focus comes back to the field, which says so.
        field_->setFocus(Qt::OtherFocusReason);
    }
}

void FindBar::Step(int by) {
    const int next = current_ + by;
    // At either end the match stays, as the arrows stop at the table's edges.
    if (current_ < 0 || next < 0 || next >= matches_.size())
        return;
    current_ = next;
    emit matchShown(matches_[current_]);
}

void FindBar::SetNotFound(bool notFound) {
    if (notFound == notFound_)
        return;
    notFound_ = notFound;
    if (notFound) {
        // The field's own text colour stays, on its background tinted with the frame's red.
        QPalette tinted = palette();
        tinted.setColor(QPalette::Base,
                        Mixed(palette().color(QPalette::Base), NotFoundColor(), 0.25));
        field_->setPalette(tinted);
    } else {
        field_->setPalette(QPalette());
    }
    field_->setAccessibleDescription(notFound ? tr("no element found") : QString());
    update();
}

QColor FindBar::NotFoundColor() const {
    // Dark red beside a light window, light red beside a dark one: seen at 3:1 on either.
    return palette().color(QPalette::Window).lightness() < 128 ? QColor(255, 112, 112)
                                                               : QColor(192, 0, 0);
}

void FindBar::paintEvent(QPaintEvent*) {
    if (!notFound_)
        return;
    QPainter painter(this);
    const qreal width = TwipsToPixels(NotFoundFrameTwips);
    painter.setPen(QPen(NotFoundColor(), width));
    const qreal half = width / 2;
    painter.drawRect(QRectF(field_->geometry()).adjusted(-half, -half, half, half));
}

} // namespace tessaro
