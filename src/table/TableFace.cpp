/*
 * Builds the table window's fixed-size face: group labels, horizontal group lines, the metal bars
 * and the legend swatches with their captions, each at a twips place from the layout functions.
 * Each shape goes through AddShape into shapes_. mouseMoveEvent counts a move over the face itself
 * or over one of these shapes as a move over the background. PaintMetalLine and PaintLegend
 * recolour the bars and swatches later, and RaiseMetalLine brings the bars to the top.
 */
#include "table/TableFace.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>

#include <algorithm>

#include "platform/RegisterFonts.h"
#include "platform/Twips.h"
#include "table/PanelLook.h"

namespace tessaro {
namespace {

// Converts a rectangle given in twips into one in pixels.
QRect Pixels(const QRect& twips) {
    return TwipsRect(twips.left(), twips.top(), twips.width(), twips.height());
}

void SetFill(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// Object names in the indexed form, as Indexed("lblPopis", 3) gives "lblPopis(3)".
QString Indexed(const char* name, std::size_t index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

} // namespace

TableFace::TableFace(QWidget* parent) : QWidget(parent) {
    // The group labels use the face's font; Qt substitutes a face where this one is missing.
    setFont(QFont(QString::fromLatin1(StandardFamily), 8));
    setFixedSize(TwipsToPixels(TableClientWidth), TwipsToPixels(TableClientHeight));
    // Without tracking, move events would reach the face only while a button is held, so
    // backgroundHovered would not fire on a plain hover.
    setMouseTracking(true);

    const auto labels = GroupLabelPlaces();
    for (std::size_t i = 0; i < labels.size(); ++i) {
        auto* label = new QLabel(QString::fromUtf8(labels[i].caption), this);
        label->setObjectName(Indexed("lblPopis", i));
        label->setTextFormat(Qt::PlainText);
        label->move(TwipsPoint(labels[i].left, labels[i].top));
        // Only a position is given, so the label is sized to its caption.
        label->adjustSize();
    }
    const auto lines = GroupLinePlaces();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Left, top and width come from twips, but the height is fixed at one pixel for the line.
        QFrame* line = AddShape(Indexed("Line1", i),
                                QRect(TwipsToPixels(lines[i].left()), TwipsToPixels(lines[i].top()),
                                      TwipsToPixels(lines[i].width()), 1));
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Plain);
    }
    const auto bars = MetalBarPlaces();
    for (std::size_t i = 0; i < bars.size(); ++i) {
        metalBars_.append(AddShape(Indexed("picKovy", i), Pixels(bars[i])));
        // Black until PaintMetalLine gives the bars their colour.
        SetFill(metalBars_.last(), Qt::black);
    }
    const QFont legendFont = PanelFont();
    for (std::size_t i = 0; i < LegendSwatchPlaces().size(); ++i) {
        QFrame* swatch = AddShape(Indexed("shpLegenda", i), Pixels(LegendSwatchPlaces()[i]));
        // The button colour stands in until PaintLegend fills the swatch from the table state.
        SetFill(swatch, palette().color(QPalette::Button));
        swatch->setFrameShape(QFrame::Box);
        swatch->setFrameShadow(QFrame::Plain);
        swatches_.append(swatch);
        const QString caption =
            QCoreApplication::translate("tessaro::TableLayout", LegendCaptions()[i]);
        auto* label = new QLabel(caption, this);
        label->setObjectName(Indexed("lbLegenda", i));
        label->setFont(legendFont);
        label->setGeometry(Pixels(LegendLabelPlaces()[i]));
        // A translated caption longer than its place takes the free room to its right instead of
        // losing its end; the English ones keep their places.
        if (caption != QLatin1String(LegendCaptions()[i]))
            label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
    }
}

QFrame* TableFace::AddShape(const QString& name, const QRect& pixels) {
    auto* shape = new QFrame(this);
    shape->setObjectName(name);
    shape->setGeometry(pixels);
    // Its moves come on up to the face, which counts them as the background's.
    shape->setMouseTracking(true);
    // Registered so that mouseMoveEvent treats a move over this shape as a move over the
    // background.
    shapes_.append(shape);
    return shape;
}

void TableFace::PaintMetalLine(ColorValue colour) {
    for (QFrame* bar : metalBars_)
        SetFill(bar, ToQColor(colour));
}

void TableFace::PaintLegend(const TableState& state) {
    // Swatch i takes the colour of the state's field LegendFields()[i].
    for (std::size_t i = 0; i < LegendFields().size(); ++i)
        SetFill(swatches_[qsizetype(i)], ToQColor(FieldValue(state, LegendFields()[i])));
}

// raise() lifts each bar above its siblings, so the bars are drawn over the controls around them.
void TableFace::RaiseMetalLine() {
    for (QFrame* bar : metalBars_)
        bar->raise();
}

void TableFace::mouseMoveEvent(QMouseEvent* event) {
    // Moves over a button come up here as well; labels and panels keep theirs.
    const QWidget* under = childAt(event->position().toPoint());
    // childAt gives nullptr over the face itself, so both the bare face and its shapes count as
    // background; the event still goes on to QWidget afterwards.
    if (!under || shapes_.contains(under))
        emit backgroundHovered();
    QWidget::mouseMoveEvent(event);
}

} // namespace tessaro
