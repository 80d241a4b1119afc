#pragma once

// The isotope pattern as a stick plot: relative intensity (0 to 100) over m/z, one stick per
// peak, painted from the desktop's palette so that it reads in light and dark colours. One peak is
// selected: the arrow keys move it, a click picks it, and its mass and intensity are its accessible
// description; hovering over a stick tells its numbers in a tool tip.

#include "calculator/IsotopeText.h"

#include <QImage>
#include <QWidget>

namespace tessaro {

class IsotopePlot : public QWidget {
    Q_OBJECT
public:
    explicit IsotopePlot(QWidget* parent = nullptr);

    /// Shows peaks (in order of mass) and selects the largest.
    void SetPeaks(const QList<PeakRow>& peaks);
    /// Selects the peak at index (-1 for none); peakSelected tells of a change.
    void SelectPeak(int index);
    int SelectedPeak() const { return selected_; }
    /// The mass and intensity of the peak at index, as one translated phrase.
    QString PeakText(int index) const;

    /// The plot as a picture of the widget's size, or the size it asks for where it is smaller,
    /// at scale times its pixels, without the focus frame: what "Save plot" writes.
    QImage Picture(qreal scale) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    /// The selected peak changed, by key, click or SelectPeak.
    void peakSelected(int index);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    /// Where the axes go in area and which masses they span.
    struct Frame {
        QRectF plot; // the rectangle inside the axes
        double low;  // the mass at its left edge
        double high; // the mass at its right edge
        double X(double mass) const;
        double Y(double intensity) const;
    };
    Frame FrameIn(const QRectF& area) const;
    void Draw(QPainter& painter, const QRectF& area) const;
    int PeakAt(const QPoint& at) const;
    void SetHovered(int index);

    QList<PeakRow> peaks_;
    int selected_ = -1; // the peak the keys move, -1 for none
    int hovered_ = -1;  // the peak under the pointer, -1 for none
};

} // namespace tessaro
