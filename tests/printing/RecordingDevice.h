#pragma once

#include "printing/PageDevice.h"

#include <QStringList>

namespace tessaro {

/// A page device that records every printed text with its page and place instead of drawing.
/// Every character is charWidth wide and every line lineHeight high, whatever the font.
class RecordingDevice : public PageDevice {
public:
    /// A device with fixed metrics and a printable area of the given size, all in twips.
    RecordingDevice(double charWidth, double lineHeight, double printableWidth,
                    double printableHeight);

    double TextWidth(const QString& text) const override;
    double TextHeight(const QString&) const override { return m_lineHeight; }
    double PrintableWidth() const override { return m_printableWidth; }
    double PrintableHeight() const override { return m_printableHeight; }
    double CurrentX() const override { return m_x; }
    void SetCurrentX(double x) override { m_x = x; }
    double CurrentY() const override { return m_y; }
    void SetCurrentY(double y) override { m_y = y; }
    void Print(const QString& text) override;
    void EndLine() override;
    void NewPage() override;
    bool EndDocument() override;
    QFont Font() const override { return m_font; }
    void SetFont(const QFont& font) override { m_font = font; }

    /// Every print of the ended documents and the open one, as "page@x,y:text".
    QStringList Printed() const { return m_printed; }
    /// Pages of the open or last ended document; 0 before anything was printed.
    int Pages() const { return m_pages; }
    /// How many documents were ended.
    int DocumentsEnded() const { return m_documentsEnded; }

private:
    double m_charWidth;
    double m_lineHeight;
    double m_printableWidth;
    double m_printableHeight;
    double m_x = 0.0;
    double m_y = 0.0;
    QFont m_font;
    QStringList m_printed;
    bool m_open = false;
    int m_pages = 0;
    int m_documentsEnded = 0;
};

} // namespace tessaro
