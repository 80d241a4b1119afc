#pragma once

// Printing the element info: the document that the element menu's print item hands to the
// printing library (the default printer, or a PDF file when there is none or printing failed).

#include <QCoreApplication>
#include <QString>

#include "printing/PrintFunctions.h"

namespace tessaro {

/// Header of the element info pages.
inline constexpr const char* ElementInfoHeader = QT_TRANSLATE_NOOP(
    "tessaro::ElementPrint", "Tessaro - Periodic Table of The Elements: ELEMENT INFO");

/// The element info pages of text: Tahoma 10 pt, the default margins and the element info
/// header in the user's language.
PrintDocument ElementInfoDocument(const QString& text);

} // namespace tessaro
