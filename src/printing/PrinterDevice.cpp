#include "printing/PrinterDevice.h"

#include <QPrinter>

namespace tessaro {

namespace {
constexpr double TwipsPerInch = 1440.0;
}

PrinterDevice::PrinterDevice(QPrinter& printer) : m_printer(printer) {}

double PrinterDevice::ToDevice(double twips) const {
    return twips * m_printer.resolution() / TwipsPerInch;
}

double PrinterDevice::ToTwips(double deviceUnits) const {
    return deviceUnits * TwipsPerInch / m_printer.resolution();
}

QFontMetricsF PrinterDevice::Metrics() const {
    return QFontMetricsF(m_font, &m_printer);
}

double PrinterDevice::TextWidth(const QString& text) const {
    return ToTwips(Metrics().horizontalAdvance(text));
}

double PrinterDevice::TextHeight(const QString&) const {
    return ToTwips(Metrics().height());
}

double PrinterDevice::PrintableWidth() const {
    return ToTwips(m_printer.pageRect(QPrinter::DevicePixel).width());
}

double PrinterDevice::PrintableHeight() const {
    return ToTwips(m_printer.pageRect(QPrinter::DevicePixel).height());
}

void PrinterDevice::SetFont(const QFont& font) {
    m_font = font;
    if (m_painter.isActive()) {
        m_painter.setFont(m_font);
    }
}

bool PrinterDevice::BeginDocument() {
    if (m_painter.isActive()) {
        return true;
    }
    // After a failed begin the rest of the document is dropped, and EndDocument reports it.
    if (m_failed || !m_painter.begin(&m_printer)) {
        m_failed = true;
        return false;
    }
    m_painter.setFont(m_font);
    return true;
}

void PrinterDevice::Print(const QString& text) {
    if (BeginDocument()) {
        // The painter draws at the baseline; the device's place is the text's top left.
        m_painter.drawText(QPointF(ToDevice(m_x), ToDevice(m_y) + Metrics().ascent()), text);
    }
    m_x += TextWidth(text);
}

void PrinterDevice::EndLine() {
    m_x = 0.0;
    m_y += TextHeight(QString());
}

void PrinterDevice::NewPage() {
    if (BeginDocument() && !m_printer.newPage()) {
        m_failed = true;
    }
    m_x = 0.0;
    m_y = 0.0;
}

bool PrinterDevice::EndDocument() {
    bool printed = m_painter.isActive() && !m_failed;
    if (m_painter.isActive() && !m_painter.end()) {
        printed = false;
    }
    if (m_printer.printerState() == QPrinter::Error) {
        printed = false;
    }
    m_failed = false;
    m_x = 0.0;
    m_y = 0.0;
    return printed;
}

} // namespace tessaro
