#pragma once

// The printing library tessaro-print.so: PrintFunctions.cpp wraps the page printer, QPrinter and
// the PDF saving behind the table below, so that only this library links Qt's printing support.
// The program loads it through LoadPrintLibrary the first time the user prints; a start loads
// none of it.

#include <QFont>
#include <QString>

namespace tessaro {

/// Where the printing library lies, from the program's folder. In a folder of its own: a
/// package's ldconfig would otherwise take lib/tessaro for a folder of shared libraries.
inline constexpr const char* PrintLibraryFile = "plugins/tessaro-print.so";
/// The library's one exported function: it returns the library's PrintFunctions.
inline constexpr const char* PrintEntryName = "tessaro_print_functions";
/// Raised with every change of PrintDocument or PrintFunctions, so a stale library is refused.
inline constexpr int PrintInterfaceVersion = 1;

/// A text printed as pages: the header on every page, the text in font.
struct PrintDocument {
    QString text;
    QString header;
    QFont font;
};

/// What the printing library does. The document opens with a space before the font is set, then
/// the text is word-wrapped between the default margins with the header and footer on every page.
struct PrintFunctions {
    /// PrintInterfaceVersion of the library; the other members are read only when it matches.
    int version;
    /// Whether the system has a default printer or any printer at all.
    bool (*printerInstalled)();
    /// Prints the document on the default printer; whether the printer took it whole.
    bool (*printDocument)(const PrintDocument& document);
    /// Saves the document's pages as a PDF file at path, as SavePdfFile does; on failure
    /// *failure says what went wrong.
    bool (*saveDocumentAsPdf)(const QString& path, const PrintDocument& document, QString* failure);
};

/// Type of the library's exported function.
using PrintEntry = const PrintFunctions* (*)();

} // namespace tessaro
