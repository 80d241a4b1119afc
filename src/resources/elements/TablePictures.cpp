// The table window's icon, the panels' close mark and the docking toggle's face as XPM text.

#include "resources/elements/TablePictures.h"

#include <QPixmap>

namespace tessaro {
namespace {

// 502: a periodic-table silhouette, s block red, d block blue, p block yellow, f rows green,
// each block outlined in dark grey on a transparent ground.
const char* const kTableIcon[] = {
    "16 16 6 1",        ". c None",         "k c #404040",      "s c #E05050",
    "d c #5080E0",      "p c #E8C040",      "f c #50B050",      "kkkk........kkkk",
    "kssk........kppk", "kssk....kkkkkppk", "kssk....kppppppk", "ksskkkkkkppppppk",
    "ksskddddkppppppk", "ksskddddkppppppk", "ksskddddkppppppk", "ksskddddkppppppk",
    "kkkkkkkkkkkkkkkk", "................", "..kkkkkkkkkkkkk.", "..kfffffffffffk.",
    "..kfffffffffffk.", "..kkkkkkkkkkkkk.", "................"};

// Close mark: face grey 192, white top and left edge, grey 128 bottom and right edge, black cross.
const char* const kCloseMark[] = {
    "13 13 4 1",     "w c #FFFFFF",   "g c #C0C0C0",   "d c #808080",   "k c #000000",
    "wwwwwwwwwwwwd", "wggggggggggdd", "wggggggggggdd", "wggkggggkggdd", "wgggkggkgggdd",
    "wggggkkggggdd", "wggggkkggggdd", "wgggkggkgggdd", "wggkggggkggdd", "wggggggggggdd",
    "wggggggggggdd", "wdddddddddddd", "ddddddddddddd"};

// Docking toggle: a small white window with a navy title bar in front of a larger grey one
// with a dark title bar, as the calculator stands over the table when docked.
const char* const kOnTop[] = {
    "16 16 6 1",        ". c None",         "k c #404040",      "d c #808080",
    "g c #C0C0C0",      "b c #000080",      "w c #FFFFFF",      ".....kkkkkkkkkkk",
    ".....kdddddddddk", ".....kgggggggggk", ".....kgggggggggk", ".....kgggggggggk",
    "kkkkkkkkkkkggggk", "kbbbbbbbbbkggggk", "kwwwwwwwwwkggggk", "kwwwwwwwwwkggggk",
    "kwwwwwwwwwkggggk", "kwwwwwwwwwkkkkkk", "kwwwwwwwwwk.....", "kwwwwwwwwwk.....",
    "kwwwwwwwwwk.....", "kwwwwwwwwwk.....", "kkkkkkkkkkk....."};

} // namespace

QIcon TableWindowIcon() {
    return QIcon(QPixmap::fromImage(QImage(kTableIcon)));
}

QImage CloseMarkPicture() {
    return QImage(kCloseMark);
}

QImage OnTopPicture() {
    return QImage(kOnTop);
}

} // namespace tessaro
