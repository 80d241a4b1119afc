#pragma once

// The page printer. CWordWrap prints a text word-wrapped between margins, with a header and a
// footer on every page, through a PageDevice: PrinterDevice on a real QPrinter, or any other
// device (tests record positions). The rules it applies are plain functions in PageRules.h.
// The element export is its caller: it opens the document with a space, sets the device's font
// and the header, then PrintText.

#include "printing/PageDevice.h"

#include <QString>

namespace tessaro {

/// Prints one text as pages with a header, a footer and tab stops; sizes in twips.
class CWordWrap {
public:
    /// A printer for the given device, which must outlive it.
    explicit CWordWrap(PageDevice& printer);

    /// Header printed centred in the top margin of every page.
    QString HeaderText() const { return headerText_; }
    /// Sets the header printed on every page.
    void SetHeaderText(const QString& text) { headerText_ = text; }

    /// Left edge of every line of the text.
    float MarginLeft() const { return marginLeft_; }
    /// Sets the left margin, unchecked.
    void SetMarginLeft(float nMargin) { marginLeft_ = nMargin; }
    /// Top of the text on each page; the header is centred within it.
    float MarginTop() const { return marginTop_; }
    /// Sets the top margin, unchecked.
    void SetMarginTop(float nMargin) { marginTop_ = nMargin; }
    /// Distance from the right edge that no word may cross; the footer ends there.
    float MarginRight() const { return marginRight_; }
    /// Sets the right margin, unchecked.
    void SetMarginRight(float nMargin) { marginRight_ = nMargin; }
    /// Distance from the bottom edge below which no line starts; the footer stands within it.
    float MarginBottom() const { return marginBottom_; }
    /// Sets the bottom margin, unchecked.
    void SetMarginBottom(float nMargin) { marginBottom_ = nMargin; }

    /// Prints sText on the device's current page onwards and ends the document; returns whether
    /// the device printed the document.
    [[nodiscard]] bool PrintText(const QString& sText);

    /// The footer: program name, major.minor version and the maker line.
    static QString FooterText();

private:
    void PrintPageFrame(bool newPage);
    void EndLineAndTestPage();

    PageDevice& printer_;
    QString headerText_ = QStringLiteral("CWordWrap Class");
    float marginLeft_ = 720.0f;
    float marginTop_ = 1440.0f;
    float marginRight_ = 720.0f;
    float marginBottom_ = 1440.0f;
};

} // namespace tessaro
