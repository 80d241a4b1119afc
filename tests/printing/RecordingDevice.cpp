/*
 * Records what is printed as text lines instead of drawing, with one fixed width per character, so
 * tests can compare exact pages and places. Print and NewPage open a document on first use, Print
 * moves x on by the text's width, EndLine puts x back to 0 and moves y down one line, and
 * EndDocument reports whether a document was open and resets the place.
 */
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
    : charWidth_(charWidth), lineHeight_(lineHeight), printableWidth_(printableWidth),
      printableHeight_(printableHeight) {}

double RecordingDevice::TextWidth(const QString& text) const {
    // The width counts UTF-16 code units, so "Hg" is 2 × charWidth.
    return charWidth_ * static_cast<double>(text.size());
}

void RecordingDevice::Print(const QString& text) {
    if (!open_) {
        open_ = true;
        pages_ = 1;
    }
    printed_ << QStringLiteral("%1@%2,%3:%4").arg(pages_).arg(Number(x_), Number(y_), text);
    x_ += TextWidth(text);
}

void RecordingDevice::EndLine() {
    x_ = 0.0;
    y_ += lineHeight_;
}

// Called before any Print, it first opens page 1 and then counts page 2.
void RecordingDevice::NewPage() {
    if (!open_) {
        open_ = true;
        pages_ = 1;
    }
    ++pages_;
    x_ = 0.0;
    y_ = 0.0;
}

bool RecordingDevice::EndDocument() {
    const bool printed = open_;
    open_ = false;
    ++documentsEnded_;
    x_ = 0.0;
    y_ = 0.0;
    return printed;
}

} // namespace tessaro
