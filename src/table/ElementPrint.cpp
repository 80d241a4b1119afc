/*
 * Builds the printed element info document: the given text in the standard family at 10 pt
 * regular, under the translated header.
 */
#include "table/ElementPrint.h"

#include <QFont>

#include "platform/RegisterFonts.h"

namespace tessaro {

PrintDocument ElementInfoDocument(const QString& text) {
    QFont font(QString::fromLatin1(StandardFamily), 10);
    font.setBold(false);
    return {text, QCoreApplication::translate("tessaro::ElementPrint", ElementInfoHeader), font};
}

} // namespace tessaro
