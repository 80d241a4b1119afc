#include "RecordingDevice.h"

namespace tessaro {

namespace {
// Full precision, so that a place off by a fraction of a twip shows in a comparison.
QString Number(double value) {
    return QString::number(value, 'g', 17);
}
} // namespace

RecordingDevice::RecordingDevice(double charWidth, double lineHeight, double printableWidth,
                                 double printableHeight)
    : m_charWidth(charWidth), m_lineHeight(lineHeight), m_printableWidth(printableWidth),
      m_printableHeight(printableHeight) {}

double RecordingDevice::TextWidth(const QString& text) const {
    return m_charWidth * static_cast<double>(text.size());
}

void RecordingDevice::Print(const QString& text) {
    if (!m_open) {
        m_open = true;
        m_pages = 1;
    }
    m_printed << QStringLiteral("%1@%2,%3:%4").arg(m_pages).arg(Number(m_x), Number(m_y), text);
    m_x += TextWidth(text);
}

void RecordingDevice::EndLine() {
    m_x = 0.0;
    m_y += m_lineHeight;
}

void RecordingDevice::NewPage() {
    if (!m_open) {
        m_open = true;
        m_pages = 1;
    }
    ++m_pages;
    m_x = 0.0;
    m_y = 0.0;
}

bool RecordingDevice::EndDocument() {
    const bool printed = m_open;
    m_open = false;
    ++m_documentsEnded;
    m_x = 0.0;
    m_y = 0.0;
    return printed;
}

} // namespace tessaro
