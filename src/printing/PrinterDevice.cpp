/*
 * Draws text on a QPrinter while keeping every place and size in twips, converting through the
 * printer's resolution only when measuring or drawing. The painter begins lazily: the first Print
 * or NewPage calls BeginDocument. A failed begin or page break sets failed_, after which drawing
 * is skipped but the current place still moves. EndDocument ends the painter and folds failed_ and
 * the printer's error state into one result. It then clears the place and the flag, so the device
 * can start another document.
 */
#include "printing/PrinterDevice.h"

#include <QPrinter>

namespace tessaro {

namespace {
// 1440 twips make an inch: 20 per point, 72 points per inch.
constexpr double TwipsPerInch = 1440.0;
}

// Only the reference is kept; the painter is not begun here.
PrinterDevice::PrinterDevice(QPrinter& printer) : printer_(printer) {}

double PrinterDevice::ToDevice(double twips) const {
    // At 600 dpi, 1440 twips (one inch) become 1440 * 600 / 1440 = 600 device pixels.
    return twips * printer_.resolution() / TwipsPerInch;
}

double PrinterDevice::ToTwips(double deviceUnits) const {
    // The inverse of ToDevice: at 300 dpi, 150 pixels give 150 * 1440 / 300 = 720 twips.
    return deviceUnits * TwipsPerInch / printer_.resolution();
}

QFontMetricsF PrinterDevice::Metrics() const {
    // The printer is the paint device, so widths and heights come in its pixels rather than the
    // screen's; callers turn them into twips.
    return QFontMetricsF(font_, &printer_);
}

double PrinterDevice::TextWidth(const QString& text) const {
    return ToTwips(Metrics().horizontalAdvance(text));
}

double PrinterDevice::TextHeight(const QString&) const {
    // Every line takes the font's full height whatever the text, so the argument is not read.
    return ToTwips(Metrics().height());
}

double PrinterDevice::PrintableWidth() const {
    // The printable area in device pixels is the region that x_ and y_ count from.
    return ToTwips(printer_.pageRect(QPrinter::DevicePixel).width());
}

double PrinterDevice::PrintableHeight() const {
    return ToTwips(printer_.pageRect(QPrinter::DevicePixel).height());
}

void PrinterDevice::SetFont(const QFont& font) {
    // The font is stored even before printing starts, and BeginDocument applies it when the
    // painter begins.
    font_ = font;
    if (painter_.isActive()) {
        painter_.setFont(font_);
    }
}

bool PrinterDevice::BeginDocument() {
    // Print and NewPage both come here, so only the first of them begins the painter.
    if (painter_.isActive()) {
        return true;
    }
    // After a failed begin the rest of the document is dropped, and EndDocument reports it.
    if (failed_ || !painter_.begin(&printer_)) {
        // failed_ stays set until EndDocument, so later calls never retry begin.
        failed_ = true;
        return false;
    }
    // A freshly begun painter has the device's default font, so the stored one is set again.
    painter_.setFont(font_);
    return true;
}

void PrinterDevice::Print(const QString& text) {
    if (BeginDocument()) {
        // The painter draws at the baseline; the device's place is the text's top left.
        painter_.drawText(QPointF(ToDevice(x_), ToDevice(y_) + Metrics().ascent()), text);
    }
    // The place advances even when nothing was drawn, so later places stay the same after a
    // failure.
    x_ += TextWidth(text);
}

void PrinterDevice::EndLine() {
    x_ = 0.0;
    // This moves down one line of the current font; it never breaks the page itself.
    y_ += TextHeight(QString());
}

void PrinterDevice::NewPage() {
    // The painter is begun first, so a break before any text still yields an empty first page; a
    // failed newPage marks the document failed.
    if (BeginDocument() && !printer_.newPage()) {
        failed_ = true;
    }
    x_ = 0.0;
    y_ = 0.0;
}

bool PrinterDevice::EndDocument() {
    // A document that never began, because nothing was printed or begin failed, counts as not
    // printed.
    bool printed = painter_.isActive() && !failed_;
    if (painter_.isActive() && !painter_.end()) {
        printed = false;
    }
    // The printer's state is read after ending, to catch errors that none of the painter calls
    // returned.
    if (printer_.printerState() == QPrinter::Error) {
        printed = false;
    }
    // Reset so the same device prints its next document from the top left with no failure carried
    // over.
    failed_ = false;
    x_ = 0.0;
    y_ = 0.0;
    return printed;
}

} // namespace tessaro
