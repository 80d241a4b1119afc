#pragma once

#include "printing/PageDevice.h"

#include <QFontMetricsF>
#include <QPainter>

class QPrinter;

namespace tessaro {

/// The real page device: draws on a QPrinter through a QPainter. Places are kept in twips from
/// the top left of the printer's printable area and turned into device units only when drawn.
class PrinterDevice final : public PageDevice {
public:
    /// A device on printer, which must outlive it; nothing is begun until the first print.
    explicit PrinterDevice(QPrinter& printer);

    double TextWidth(const QString& text) const override;
    double TextHeight(const QString& text) const override;
    double PrintableWidth() const override;
    double PrintableHeight() const override;
    double CurrentX() const override { return m_x; }
    void SetCurrentX(double x) override { m_x = x; }
    double CurrentY() const override { return m_y; }
    void SetCurrentY(double y) override { m_y = y; }
    void Print(const QString& text) override;
    void EndLine() override;
    void NewPage() override;
    bool EndDocument() override;
    QFont Font() const override { return m_font; }
    void SetFont(const QFont& font) override;

private:
    bool BeginDocument();
    QFontMetricsF Metrics() const;
    double ToDevice(double twips) const;
    double ToTwips(double deviceUnits) const;

    QPrinter& m_printer;
    QPainter m_painter;
    QFont m_font;
    double m_x = 0.0;
    double m_y = 0.0;
    bool m_failed = false;
};

} // namespace tessaro
