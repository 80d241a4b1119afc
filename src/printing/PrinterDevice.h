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
    double CurrentX() const override { return x_; }
    void SetCurrentX(double x) override { x_ = x; }
    double CurrentY() const override { return y_; }
    void SetCurrentY(double y) override { y_ = y; }
    void Print(const QString& text) override;
    void EndLine() override;
    void NewPage() override;
    bool EndDocument() override;
    QFont Font() const override { return font_; }
    void SetFont(const QFont& font) override;

private:
    bool BeginDocument();
    QFontMetricsF Metrics() const;
    double ToDevice(double twips) const;
    double ToTwips(double deviceUnits) const;

    QPrinter& printer_;
    QPainter painter_;
    QFont font_;
    double x_ = 0.0;
    double y_ = 0.0;
    bool failed_ = false;
};

} // namespace tessaro
