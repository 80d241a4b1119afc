#pragma once

// Printing the element info: the pages that the element menu's print item produces, on any
// QPrinter (the default printer, or a PDF file when there is none or printing failed).

#include <QCoreApplication>
#include <QString>

class QPrinter;

namespace tessaro {

/// Header of the element info pages.
inline constexpr const char* ElementInfoHeader = QT_TRANSLATE_NOOP(
    "tessaro::ElementPrint", "Tessaro - Periodic Table of The Elements: ELEMENT INFO");

/// Prints text on printer as one document: an opening space, Tahoma 10 pt, the default margins
/// and the element info header; returns whether the printer finished the document.
[[nodiscard]] bool PrintElementPages(QPrinter& printer, const QString& text);

} // namespace tessaro
