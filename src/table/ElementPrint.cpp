#include "table/ElementPrint.h"

#include <QFont>

#include "platform/RegisterFonts.h"
#include "printing/CWordWrap.h"
#include "printing/PrinterDevice.h"

namespace tessaro {

bool PrintElementPages(QPrinter& printer, const QString& text) {
    PrinterDevice device(printer);
    // The space begins the document before the font is chosen, as it always has.
    device.Print(QStringLiteral(" "));
    QFont font(QString::fromLatin1(StandardFamily), 10);
    font.setBold(false);
    device.SetFont(font);
    CWordWrap wrap(device);
    wrap.SetHeaderText(QCoreApplication::translate("tessaro::ElementPrint", ElementInfoHeader));
    return wrap.PrintText(text);
}

} // namespace tessaro
