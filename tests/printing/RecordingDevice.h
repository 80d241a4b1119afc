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
    double TextHeight(const QString&) const override { return lineHeight_; }
    double PrintableWidth() const override { return printableWidth_; }
    double PrintableHeight() const override { return printableHeight_; }
    double CurrentX() const override { return x_; }
    void SetCurrentX(double x) override { x_ = x; }
    double CurrentY() const override { return y_; }
    void SetCurrentY(double y) override { y_ = y; }
    void Print(const QString& text) override;
    void EndLine() override;
    void NewPage() override;
    bool EndDocument() override;
    QFont Font() const override { return font_; }
    void SetFont(const QFont& font) override { font_ = font; }

    /// Every print of the ended documents and the open one, as "page@x,y:text".
    QStringList Printed() const { return printed_; }
    /// Pages of the open or last ended document; 0 before anything was printed.
    int Pages() const { return pages_; }
    /// How many documents were ended.
    int DocumentsEnded() const { return documentsEnded_; }

private:
    double charWidth_;
    double lineHeight_;
    double printableWidth_;
    double printableHeight_;
    double x_ = 0.0;
    double y_ = 0.0;
    QFont font_;
    QStringList printed_;
    bool open_ = false;
    int pages_ = 0;
    int documentsEnded_ = 0;
};

} // namespace tessaro
