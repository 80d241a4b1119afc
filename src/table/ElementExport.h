#pragma once

// The texts of the element menu's exports, built from the info panel's label captions: the
// clipboard text (heading and fifteen lines) and the tabbed text (thirteen lines) that is shown
// in a message box or printed. Lines end in CR LF.

#include <QString>
#include <array>

namespace tessaro {

/// What an export is made of, as read from the table window.
struct ElementExportParts {
    QString symbol;                   // symbol of the menu's element, from the string table
    std::array<QString, 12> captions; // captions of lblEl_Info(200) to lblEl_Info(211)
    std::array<QString, 11> values;   // captions of lblEl_Info(0) to lblEl_Info(10), units included
    QString crystalName;              // name of the shown element's crystal code, "-" for none
};

/// Clipboard text: the heading, then symbol, the eleven values and the crystal name, each line
/// caption and value with nothing between.
QString ClipboardText(const ElementExportParts& parts);
/// Tabbed text: symbol, the eleven values and the crystal name, each line caption, TAB and value;
/// two TABs after the symbol caption and after the density caption.
QString TabbedText(const ElementExportParts& parts);

} // namespace tessaro
