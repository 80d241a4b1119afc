#include "calculator/IsotopePlot.h"

#include "platform/AccessibleRole.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace tessaro {
namespace {

// How near to a stick, in pixels, the pointer picks it.
constexpr double PickDistance = 6.0;
// Room kept inside the widget's edge, in pixels, for the focus frame.
constexpr double Inset = 4.0;

// A tick step of 1, 2 or 5 times a power of ten that splits span into at most count parts, at
// least 1 Da: the sticks stand at whole masses or near them.
double TickStep(double span, int count) {
    const double raw = span / std::max(count, 1);
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    const double steps[] = {1.0, 2.0, 5.0, 10.0};
    double step = 10.0 * power;
    for (double each : steps)
        if (each * power >= raw) {
            step = each * power;
            break;
        }
    return std::max(step, 1.0);
}

QString TickText(double value) {
    // Whole numbers without grouping, as masses are written.
    return QString::number(std::llround(value));
}

} // namespace

double IsotopePlot::Frame::X(double mass) const {
    return plot.left() + (mass - low) / (high - low) * plot.width();
}

double IsotopePlot::Frame::Y(double intensity) const {
    return plot.bottom() - intensity / 100.0 * plot.height();
}

IsotopePlot::IsotopePlot(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("isotopePlot"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The role first: naming the widget may already ask for its accessible interface.
    SetAccessibleRole(this, QAccessible::Chart);
    setAccessibleName(tr("isotope pattern plot"));
}

void IsotopePlot::SetPeaks(const QList<PeakRow>& peaks) {
    peaks_ = peaks;
    hovered_ = -1;
    const auto largest = std::max_element(
        peaks_.cbegin(), peaks_.cend(),
        [](const PeakRow& one, const PeakRow& other) { return one.intensity < other.intensity; });
    selected_ = -2; // so that SelectPeak reports the new selection even at the same index
    SelectPeak(largest == peaks_.cend() ? -1 : int(largest - peaks_.cbegin()));
}

void IsotopePlot::SelectPeak(int index) {
    if (index < -1 || index >= peaks_.size())
        index = -1;
    if (index == selected_)
        return;
    selected_ = index;
    setAccessibleDescription(PeakText(index));
    update();
    emit peakSelected(index);
}

QString IsotopePlot::PeakText(int index) const {
    if (index < 0 || index >= peaks_.size())
        return {};
    return tr("m/z %1, relative intensity %2 %")
        .arg(peaks_[index].massText, peaks_[index].intensityText);
}

QSize IsotopePlot::sizeHint() const {
    const QFontMetrics metrics = fontMetrics();
    return {metrics.horizontalAdvance(QLatin1Char('0')) * 56, metrics.height() * 16};
}

QSize IsotopePlot::minimumSizeHint() const {
    const QFontMetrics metrics = fontMetrics();
    return {metrics.horizontalAdvance(QLatin1Char('0')) * 36, metrics.height() * 11};
}

IsotopePlot::Frame IsotopePlot::FrameIn(const QRectF& area) const {
    const QFontMetricsF metrics(font());
    const double line = metrics.height();
    const double gap = line / 3.0;
    // Left: the axis title turned upright, then the widest intensity label and its tick.
    const double left = line + gap + metrics.horizontalAdvance(QStringLiteral("100")) + 2 * gap;
    // Below: the mass labels, then the axis title. Above: the selected peak's mass.
    const double bottom = 2 * line + 2 * gap;
    const double top = line + gap;
    const double right = metrics.horizontalAdvance(QStringLiteral("0000")) / 2.0 + gap;
    Frame frame{area.adjusted(left, top, -right, -bottom), 0.0, 1.0};
    if (!peaks_.isEmpty()) {
        const double low = peaks_.constFirst().mass;
        const double high = peaks_.constLast().mass;
        const double margin = std::max(1.0, (high - low) * 0.1);
        frame.low = low - margin;
        frame.high = high + margin;
    }
    return frame;
}

void IsotopePlot::Draw(QPainter& painter, const QRectF& area) const {
    const QPalette& colours = palette();
    const QColor ground = colours.color(QPalette::Base);
    const QColor ink = colours.color(QPalette::Text);
    const QColor chosen = colours.color(QPalette::Highlight);
    painter.fillRect(area, ground);
    painter.setFont(font());
    const QFontMetricsF metrics(font());
    const double line = metrics.height();
    const double gap = line / 3.0;
    const Frame frame = FrameIn(area);
    const QRectF& plot = frame.plot;
    if (plot.width() < 1 || plot.height() < 1)
        return;

    // The axes, and the intensity ticks every quarter (every half where the plot is low).
    painter.setPen(QPen(ink, 1.0));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    const int intensityStep = plot.height() < 4 * line ? 50 : 25;
    for (int intensity = 0; intensity <= 100; intensity += intensityStep) {
        const double y = frame.Y(intensity);
        painter.drawLine(QPointF(plot.left() - gap, y), QPointF(plot.left(), y));
        const QRectF label(area.left(), y - line / 2, plot.left() - area.left() - 1.5 * gap, line);
        painter.drawText(label, Qt::AlignRight | Qt::AlignVCenter, QString::number(intensity));
    }
    // The mass ticks, as many as their labels leave room for.
    if (!peaks_.isEmpty()) {
        const double labelWidth = metrics.horizontalAdvance(TickText(frame.high)) + 2 * line;
        const double step =
            TickStep(frame.high - frame.low, int(plot.width() / std::max(labelWidth, 1.0)));
        for (double mass = std::ceil(frame.low / step) * step; mass <= frame.high; mass += step) {
            const double x = frame.X(mass);
            painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + gap));
            const QRectF label(x - labelWidth / 2, plot.bottom() + gap, labelWidth, line);
            painter.drawText(label, Qt::AlignHCenter | Qt::AlignTop, TickText(mass));
        }
    }
    // The axis titles: m/z under the masses, the intensity upright beside its numbers.
    painter.drawText(QRectF(plot.left(), plot.bottom() + gap + line, plot.width(), line),
                     Qt::AlignHCenter | Qt::AlignTop, tr("m/z"));
    painter.save();
    painter.translate(area.left(), plot.center().y());
    painter.rotate(-90);
    painter.drawText(
        QRectF(-plot.height() / 2 - line, 0, plot.height() + 2 * line, line),
        Qt::AlignHCenter | Qt::AlignTop,
        metrics.elidedText(tr("Intensity (%)"), Qt::ElideRight, plot.height() + 2 * line));
    painter.restore();

    // The sticks; the selected and the hovered one in the selection colour, drawn last.
    const double width = std::max(2.0, line / 6.0);
    const auto stick = [&](int index, const QColor& colour, double thickness) {
        const double x = frame.X(peaks_[index].mass);
        painter.setPen(QPen(colour, thickness, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, frame.Y(peaks_[index].intensity)));
    };
    for (int index = 0; index < peaks_.size(); ++index)
        if (index != selected_ && index != hovered_)
            stick(index, ink, width);
    if (hovered_ >= 0 && hovered_ != selected_)
        stick(hovered_, chosen, width);
    if (selected_ >= 0) {
        stick(selected_, chosen, width * 1.5);
        // Its mass above it, kept inside the area.
        const PeakRow& peak = peaks_[selected_];
        const double textWidth = metrics.horizontalAdvance(peak.massText) + gap;
        double left = frame.X(peak.mass) - textWidth / 2;
        left = std::clamp(left, plot.left(), std::max(plot.left(), area.right() - textWidth));
        painter.setPen(ink);
        painter.drawText(QRectF(left, frame.Y(peak.intensity) - line - gap / 2, textWidth, line),
                         Qt::AlignHCenter | Qt::AlignBottom, peak.massText);
    }
}

QImage IsotopePlot::Picture(qreal scale) const {
    // Never smaller than the plot asks for, though a small screen may squeeze the widget.
    const QSize shown = size().expandedTo(sizeHint());
    QImage picture(shown * scale, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(scale);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    Draw(painter, QRectF(QPointF(0, 0), QSizeF(shown)));
    return picture;
}

void IsotopePlot::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF whole(rect());
    painter.fillRect(whole, palette().color(QPalette::Base));
    Draw(painter, whole.adjusted(Inset, Inset, -Inset, -Inset));
    // The focus shows as a frame in the selection colour, inside the room kept for it.
    if (hasFocus()) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        const double frame = Inset / 2;
        painter.setPen(QPen(palette().color(QPalette::Highlight), frame));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(whole.adjusted(frame / 2, frame / 2, -frame / 2, -frame / 2));
    }
}

bool IsotopePlot::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const int index = PeakAt(help->pos());
        if (index >= 0)
            QToolTip::showText(help->globalPos(), PeakText(index), this);
        else
            QToolTip::hideText();
        return true;
    }
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        update();
    return QWidget::event(event);
}

void IsotopePlot::keyPressEvent(QKeyEvent* event) {
    if (peaks_.isEmpty()) {
        QWidget::keyPressEvent(event);
        return;
    }
    const int last = int(peaks_.size()) - 1;
    switch (event->key()) {
    case Qt::Key_Left:
        SelectPeak(std::max(0, selected_ - 1));
        break;
    case Qt::Key_Right:
        SelectPeak(selected_ < 0 ? 0 : std::min(last, selected_ + 1));
        break;
    case Qt::Key_Home:
        SelectPeak(0);
        break;
    case Qt::Key_End:
        SelectPeak(last);
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void IsotopePlot::mousePressEvent(QMouseEvent* event) {
    const int index = PeakAt(event->position().toPoint());
    if (index >= 0)
        SelectPeak(index);
    QWidget::mousePressEvent(event);
}

void IsotopePlot::mouseMoveEvent(QMouseEvent* event) {
    SetHovered(PeakAt(event->position().toPoint()));
    QWidget::mouseMoveEvent(event);
}

void IsotopePlot::leaveEvent(QEvent* event) {
    SetHovered(-1);
    QWidget::leaveEvent(event);
}

void IsotopePlot::SetHovered(int index) {
    if (index == hovered_)
        return;
    hovered_ = index;
    update();
}

int IsotopePlot::PeakAt(const QPoint& at) const {
    const Frame frame = FrameIn(QRectF(rect()).adjusted(Inset, Inset, -Inset, -Inset));
    if (at.y() < frame.plot.top() - fontMetrics().height() || at.y() > frame.plot.bottom() + 2)
        return -1;
    int nearest = -1;
    double distance = PickDistance;
    for (int index = 0; index < peaks_.size(); ++index) {
        const double away = std::abs(frame.X(peaks_[index].mass) - at.x());
        if (away <= distance) {
            distance = away;
            nearest = index;
        }
    }
    return nearest;
}

} // namespace tessaro
