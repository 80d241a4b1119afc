#pragma once

// The periodic table's run-long fields. The app owns one TableState and hands it to every
// frmPerTable it opens, so the colours, the scheme number and the docking state outlive a closed
// table window; each load of the window takes the scheme number and the colours afresh.

#include <QtGlobal>

#include "table/ColorValue.h"

namespace tessaro {

/// Fields of the table window that keep their values for the whole run; all 0 at the start.
struct TableState {
    ColorValue ColorS = 0;      // background of the s-block buttons
    ColorValue ColorP = 0;      // background of the p-block buttons
    ColorValue ColorD = 0;      // background of the d-block buttons
    ColorValue ColorF = 0;      // background of the f-block buttons
    ColorValue ColorMetal = 0;  // the nine bars of the metal line
    ColorValue ColorGas = 0;    // text of gases; legend swatch 0
    ColorValue ColorLiquid = 0; // text of liquids; legend swatch 1
    ColorValue ColorSolid = 0;  // text of solids; legend swatch 2
    ColorValue ColorSynth = 0;  // text of synthetically prepared elements; legend swatch 3
    qint16 SchemeNumber = 0;    // 1 to 4, 6 built-in scheme, 5 user colours, else as stored
    qint16 HoverIndex = 0;      // element button the pointer last came over, -1 for none
    qint16 MenuElement = 0;     // element the element menu was last opened on
    qint16 InTable = 0;         // 1 while the calculator is docked on the table
};

} // namespace tessaro
