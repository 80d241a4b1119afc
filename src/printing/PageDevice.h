#pragma once

#include <QFont>
#include <QString>

namespace tessaro {

/// The printer operations the page printer needs. Every place and length is in twips, measured
/// from the top left corner of the printable area of the page.
class PageDevice {
public:
    PageDevice() = default;
    virtual ~PageDevice() = default;
    PageDevice(const PageDevice&) = delete;
    PageDevice& operator=(const PageDevice&) = delete;

    /// Width of text in the current font.
    virtual double TextWidth(const QString& text) const = 0;
    /// Height of a line of text in the current font.
    virtual double TextHeight(const QString& text) const = 0;
    /// Width of the printable area.
    virtual double PrintableWidth() const = 0;
    /// Height of the printable area.
    virtual double PrintableHeight() const = 0;

    /// Left edge of the next printed text.
    virtual double CurrentX() const = 0;
    /// Moves the left edge of the next printed text.
    virtual void SetCurrentX(double x) = 0;
    /// Top edge of the next printed text.
    virtual double CurrentY() const = 0;
    /// Moves the top edge of the next printed text.
    virtual void SetCurrentY(double y) = 0;

    /// Prints text with its top left at the current place and moves CurrentX right by its width;
    /// the first printing of a document begins the document.
    virtual void Print(const QString& text) = 0;
    /// CurrentX back to 0 and CurrentY down by one line height of the current font.
    virtual void EndLine() = 0;
    /// Ends the current page and returns to its top left.
    virtual void NewPage() = 0;
    /// Ends the last page and hands the document over; false when it was not printed whole.
    virtual bool EndDocument() = 0;

    /// Font used for measuring and printing.
    virtual QFont Font() const = 0;
    /// Sets the font used for measuring and printing.
    virtual void SetFont(const QFont& font) = 0;
};

} // namespace tessaro
