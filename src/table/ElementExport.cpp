#include "table/ElementExport.h"

#include "resources/elements/ElementStrings.h"

namespace tessaro {
namespace {

const QString CrLf = QStringLiteral("\r\n");
// Field 7, the density, gets a second TAB so that its value lines up with the others.
constexpr int DensityField = 7;

} // namespace

QString ClipboardText(const ElementExportParts& parts) {
    QString text = ElementString(KeyExportHeading) + CrLf;
    text += ElementString(KeySymbolLabel) + parts.symbol + CrLf;
    for (std::size_t k = 0; k < parts.values.size(); ++k)
        text += parts.captions[k] + parts.values[k] + CrLf;
    return text + parts.captions[11] + parts.crystalName + CrLf;
}

QString TabbedText(const ElementExportParts& parts) {
    QString text = ElementString(KeySymbolLabel) + QStringLiteral("\t\t") + parts.symbol + CrLf;
    for (std::size_t k = 0; k < parts.values.size(); ++k)
        text += parts.captions[k] +
                (k == DensityField ? QStringLiteral("\t\t") : QStringLiteral("\t")) +
                parts.values[k] + CrLf;
    return text + parts.captions[11] + QStringLiteral("\t") + parts.crystalName + CrLf;
}

} // namespace tessaro
