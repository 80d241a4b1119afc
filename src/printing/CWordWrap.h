#pragma once

// The page printer. CWordWrap prints a text word-wrapped between margins, with a header and a
// footer on every page, through a PageDevice: PrinterDevice on a real QPrinter, or any other
// device (tests record positions). The rules it applies are plain functions in PageRules.h.
// The element export is its caller: it sets the device's font and the header, then PrintText.

#include "printing/PageDevice.h"

#include <QString>

namespace tessaro {

/// Prints one text as pages with a header, a footer and tab stops; sizes in twips.
class CWordWrap {
public:
    /// A printer for the given device, which must outlive it.
    explicit CWordWrap(PageDevice& printer);

    /// Header printed centred in the top margin of every page.
    QString HeaderText() const { return m_headerText; }
    /// Sets the header printed on every page.
    void SetHeaderText(const QString& text) { m_headerText = text; }

    /// Left edge of every line of the text.
    float MarginLeft() const { return m_marginLeft; }
    /// Sets the left margin, unchecked.
    void SetMarginLeft(float nMargin) { m_marginLeft = nMargin; }
    /// Top of the text on each page; the header is centred within it.
    float MarginTop() const { return m_marginTop; }
    /// Sets the top margin, unchecked.
    void SetMarginTop(float nMargin) { m_marginTop = nMargin; }
    /// Distance from the right edge that no word may cross; the footer ends there.
    float MarginRight() const { return m_marginRight; }
    /// Sets the right margin, unchecked.
    void SetMarginRight(float nMargin) { m_marginRight = nMargin; }
    /// Distance from the bottom edge below which no line starts; the footer stands within it.
    float MarginBottom() const { return m_marginBottom; }
    /// Sets the bottom margin, unchecked.
    void SetMarginBottom(float nMargin) { m_marginBottom = nMargin; }

    /// Prints sText on the device's current page onwards and ends the document; returns whether
    /// the device printed the document.
    [[nodiscard]] bool PrintText(const QString& sText);

    /// The footer: program name, major.minor version and the maker line.
    static QString FooterText();

private:
    void PrintPageFrame(bool newPage);
    void EndLineAndTestPage();

    PageDevice& m_printer;
    QString m_headerText = QStringLiteral("CWordWrap Class");
    float m_marginLeft = 720.0f;
    float m_marginTop = 1440.0f;
    float m_marginRight = 720.0f;
    float m_marginBottom = 1440.0f;
};

} // namespace tessaro
