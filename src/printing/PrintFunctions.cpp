// The body of the printing library tessaro-print.so; see PrintFunctions.h.

#include "printing/PrintFunctions.h"

#include <QPrinter>
#include <QPrinterInfo>

#include "printing/CWordWrap.h"
#include "printing/PdfFile.h"
#include "printing/PrinterDevice.h"

namespace tessaro {
namespace {

bool PrinterInstalled() {
    return !QPrinterInfo::defaultPrinter().isNull() || !QPrinterInfo::availablePrinters().isEmpty();
}

bool PrintPages(QPrinter& printer, const PrintDocument& document) {
    PrinterDevice device(printer);
    // The space begins the document before the font is chosen, as it always has.
    device.Print(QStringLiteral(" "));
    device.SetFont(document.font);
    CWordWrap wrap(device);
    wrap.SetHeaderText(document.header);
    return wrap.PrintText(document.text);
}

bool PrintOnDefaultPrinter(const PrintDocument& document) {
    QPrinter printer;
    return PrintPages(printer, document);
}

bool SaveAsPdf(const QString& path, const PrintDocument& document, QString* failure) {
    return SavePdfFile(
        path, [&document](QPrinter& pdf) { return PrintPages(pdf, document); }, failure);
}

constexpr PrintFunctions Functions{PrintInterfaceVersion, PrinterInstalled, PrintOnDefaultPrinter,
                                   SaveAsPdf};

} // namespace
} // namespace tessaro

extern "C" Q_DECL_EXPORT const tessaro::PrintFunctions* tessaro_print_functions() {
    return &tessaro::Functions;
}
