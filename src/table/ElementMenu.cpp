/*
 * Builds the element context menu as five items, the second and fourth of them separators, and
 * routes the three commands by item index to copy, print or show the element's export text.
 * ExportParts gathers that text from the info panel's labels and the state's MenuElement at click
 * time, so the menu exports whatever the panel shows then. Printing loads its library only when
 * asked and offers a PDF when no printer is installed or printing fails. Every failure ends in a
 * warning box over the table window.
 */
#include "table/ElementMenu.h"

#include <QAction>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QStandardPaths>

#include "printing/PrintLibrary.h"
#include "resources/elements/ElementStrings.h"
#include "table/ElementPrint.h"
#include "table/InfoFields.h"

namespace tessaro {
namespace {

const QString Title = QStringLiteral("Tessaro");

} // namespace

ElementMenu::ElementMenu(QWidget& table, const InfoPanel& panel, const TableState& state)
    : QMenu(tr("&Element"), &table), table_(table), panel_(panel), state_(state) {
    setObjectName(QStringLiteral("mnuElement"));
    const char* captions[] = {QT_TR_NOOP("&copy element info to clipboard"), nullptr,
                              QT_TR_NOOP("&print element info"), nullptr,
                              QT_TR_NOOP("&display element info")};
    for (int index = 0; index < 5; ++index) {
        // A null caption becomes a separator that still takes its index, so each item's index
        // matches mnuElementFunc(index).
        QAction* item = captions[index] ? addAction(tr(captions[index])) : addSeparator();
        if (captions[index])
            connect(item, &QAction::triggered, this,
                    [this, index] { mnuElementFunc_Click(index); });
        item->setObjectName(QStringLiteral("mnuElementFunc(%1)").arg(index));
        items_.append(item);
    }
}

QAction* ElementMenu::mnuElementFunc(int index) const {
    return index >= 0 && index < items_.size() ? items_[index] : nullptr;
}

ElementExportParts ElementMenu::ExportParts() const {
    ElementExportParts parts;
    // The symbol follows MenuElement, the element the menu was opened on, while the captions and
    // values are read from the panel's labels.
    parts.symbol = ElementString(SymbolKey(state_.MenuElement));
    for (std::size_t k = 0; k < parts.captions.size(); ++k)
        parts.captions[k] = panel_.CaptionLabel(int(k))->text();
    for (std::size_t k = 0; k < parts.values.size(); ++k)
        parts.values[k] = panel_.ValueLabel(int(k))->text();
    parts.crystalName =
        ElementString(KeyCrystalName + LeadingNumber(panel_.ValueLabel(11)->text()));
    return parts;
}

void ElementMenu::mnuElementFunc_Click(int index) {
    // Guards against the menu being deleted while a modal box or dialog runs its own event loop.
    const QPointer<ElementMenu> alive(this);
    if (index == 0)
        CopyToClipboard();
    else if (index == 2)
        PrintElementInfo(TabbedText(ExportParts()));
    else if (index == 4)
        DisplayInfo();
    // A closing message box hands the activation to the calculator, the program's main window;
    // the keys typed next belong to the table the user was working in.
    if (alive && table_.isVisible())
        table_.activateWindow();
}

void ElementMenu::CopyToClipboard() {
    const QString text = ClipboardText(ExportParts());
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
    // The clipboard can be held by another program; read back what it now holds.
    if (clipboard->text() != text)
        Report(tr("The element info could not be put on the clipboard."));
}

void ElementMenu::DisplayInfo() {
    QMessageBox box(QMessageBox::NoIcon, Title, TabbedText(ExportParts()), QMessageBox::Ok,
                    &table_);
    // Plain text, so the values and the TABs and CR LF of TabbedText show as they are and are
    // never taken as rich text.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void ElementMenu::PrintElementInfo(const QString& text) {
    const QPointer<ElementMenu> alive(this);
    // Ends at No, at a closed box, or when the menu was deleted while the question was open.
    if (QMessageBox::question(&table_, Title, tr("Print element info?"),
                              QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes ||
        !alive)
        return;
    // Qt's printing support is loaded now, not at every start of the program.
    QString missing;
    // On failure, missing receives the loader's reason, which is added to the report.
    const PrintFunctions* printing =
        LoadPrintLibrary(QCoreApplication::applicationDirPath(), &missing);
    if (!printing) {
        Report(tr("Printing is not available: Tessaro's printing library could not be loaded.\n%1")
                   .arg(missing));
        return;
    }
    // Built once and reused by the PDF fallback in both failure cases.
    const PrintDocument document = ElementInfoDocument(text);
    if (!printing->printerInstalled()) {
        OfferPdf(*printing, document, tr("No printer is installed."));
        return;
    }
    // A failed print is offered as a PDF with its own reason, not the one used when no printer is
    // installed.
    if (!printing->printDocument(document))
        OfferPdf(*printing, document, tr("The element info could not be printed."));
}

void ElementMenu::OfferPdf(const PrintFunctions& printing, const PrintDocument& document,
                           const QString& reason) {
    const QPointer<ElementMenu> alive(this);
    // reason is a whole sentence, and the question follows it after one space.
    if (QMessageBox::warning(&table_, Title, tr("%1 Save it as a PDF file instead?").arg(reason),
                             QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes ||
        !alive)
        return;
    QFileDialog dialog(&table_, tr("Save Element Info"),
                       QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                       tr("PDF files (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an extension gets .pdf.
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    // Suggests the menu element's symbol as the file name, such as Fe.pdf.
    dialog.selectFile(ElementString(SymbolKey(state_.MenuElement)) + QStringLiteral(".pdf"));
    // alive is checked again after exec, since the dialog runs its own event loop.
    if (dialog.exec() != QDialog::Accepted || !alive || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    QString failure;
    if (!printing.saveDocumentAsPdf(path, document, &failure))
        Report(tr("The PDF file could not be written:\n%1\n%2").arg(path, failure));
}

void ElementMenu::Report(const QString& message) {
    // Warnings are parented to the table so that they appear over it.
    QMessageBox::warning(&table_, Title, message);
}

} // namespace tessaro
