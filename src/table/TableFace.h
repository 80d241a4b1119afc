#pragma once

// The client area of the table window, everything drawn on it that never changes place: the
// group labels lblPopis and lines Line1, the metal line picKovy and the legend of states
// (swatches shpLegenda, labels lbLegenda), each at its place from TableLayout. frmPerTable puts
// the element buttons, the docking toggle and the two panels on it, and has it paint the metal
// line and the swatches. A pointer move over the bare face or a shape on it is a move over the
// background; over a button, a label or a panel it is not.

#include <QList>
#include <QWidget>

#include "table/TableLayout.h"
#include "table/TableState.h"

class QFrame;

namespace tessaro {

/// The table window's face of fixed size, with its labels, lines, metal line and legend.
class TableFace : public QWidget {
    Q_OBJECT
public:
    /// Builds the face with its fixed controls; the metal line is black, the swatches take the
    /// desktop's button colour until painted.
    explicit TableFace(QWidget* parent);

    /// Paints the nine metal-line bars in colour.
    void PaintMetalLine(ColorValue colour);
    /// Paints the four legend swatches in state's gas, liquid, solid and synthetic colours.
    void PaintLegend(const TableState& state);
    /// Puts the metal line over the edges of the buttons added so far.
    void RaiseMetalLine();

signals:
    /// The pointer moved over the bare face or over a shape or line drawn on it.
    void backgroundHovered();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QFrame* AddShape(const QString& name, const QRect& pixels);

    QList<QFrame*> metalBars_;     // picKovy(0) to picKovy(8)
    QList<QFrame*> swatches_;      // shpLegenda(0) to shpLegenda(3)
    QList<const QWidget*> shapes_; // bars, swatches and lines: background to the pointer
};

} // namespace tessaro
