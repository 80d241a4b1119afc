#pragma once

// The element menu mnuElement of the table window: a right button press on an element button
// pops it up, and its items copy, print or show the info panel's element data (ElementExport
// builds the texts, ElementPrint the printed document, which the printing library loaded on the
// first print puts on paper or in a PDF file). Failures are reported in message boxes.

#include <QList>
#include <QMenu>

#include "printing/PrintFunctions.h"
#include "table/ElementExport.h"
#include "table/InfoPanel.h"
#include "table/TableState.h"

class QAction;

namespace tessaro {

/// The pop-up menu "&Element" and its actions on the table's MenuElement.
class ElementMenu : public QMenu {
    Q_OBJECT
public:
    /// The menu of the table window, never shown in its menu bar; it exports what panel shows
    /// for state's MenuElement. The panel and the state must outlive the menu.
    ElementMenu(QWidget& table, const InfoPanel& panel, const TableState& state);

    /// Item mnuElementFunc(index): 0 copy, 2 print, 4 display; 1 and 3 are separators.
    QAction* mnuElementFunc(int index) const;
    /// Carries out item index: 0 copies, 2 prints, 4 shows the element info; others do nothing.
    void mnuElementFunc_Click(int index);
    /// Asks "Print element info?" and on Yes prints text; without a printer, or when printing
    /// fails, offers to save the pages as a PDF file instead. Without the printing library it
    /// says so and prints nothing.
    void PrintElementInfo(const QString& text);

private:
    /// The parts of the exports: symbol of MenuElement, the panel's captions and values, and the
    /// name of the shown element's crystal code.
    ElementExportParts ExportParts() const;
    void CopyToClipboard();
    void DisplayInfo();
    void OfferPdf(const PrintFunctions& printing, const PrintDocument& document,
                  const QString& reason);
    void Report(const QString& message);

    QWidget& table_;          // the table window, parent of the boxes and dialogs
    const InfoPanel& panel_;  // fraEl_Info, whose labels the exports read
    const TableState& state_; // its MenuElement is the element acted on
    QList<QAction*> items_;   // mnuElementFunc(0) to mnuElementFunc(4)
};

} // namespace tessaro
