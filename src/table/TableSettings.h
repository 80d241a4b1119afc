#pragma once

// The table window's keys in the settings section "profile": its place, the colour scheme
// number, which of its two panels show and whether the calculator is docked. frmPerTable reads
// them at its load and writes them at its close; the user colours are ColorSchemes' own.

#include <QPoint>

namespace tessaro {

/// The table's stored values, as one load reads them and one close writes them.
struct TableSettings {
    QPoint place;             // the window's outer top-left corner in twips
    bool hasPlace = false;    // read: either edge is stored; write: the place is to be stored
    qint16 scheme = 0;        // SchemeNumber
    bool elementInfo = false; // the info panel shows (mnuE_Info(0) checked)
    bool crystals = false;    // the crystal legend shows (mnuE_Info(1) checked)
    qint16 inTable = 0;       // InTable
};

/// Reads the table's keys, each with its default where nothing readable is stored.
TableSettings ReadTableSettings();
/// Writes the table's keys, the place only when hasPlace is set.
void WriteTableSettings(const TableSettings& values);

} // namespace tessaro
