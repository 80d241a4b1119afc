#pragma once

// Where everything on the table face stands, in twips from the client area's top left corner:
// the element placement table (caption, place and colour pair of each of the 104 buttons), the
// group labels, the metal-line bars and the legend of states. Plain data that the window and the
// tests read alike.

#include <span>

#include <QRect>
#include <QString>

#include "table/TableState.h"

namespace tessaro {

/// One of the nine colour fields of TableState.
enum class ColorField { S, P, D, F, Metal, Gas, Liquid, Solid, Synth };

/// Where an element button stands and which colour fields paint it.
struct ElementPlace {
    const char* caption;   // the element's symbol
    int left;              // twips
    int top;               // twips
    ColorField background; // block: S, P, D or F
    ColorField text;       // state: Gas, Liquid, Solid or Synth
};

/// A label of fixed caption and place.
struct LabelPlace {
    const char* caption;
    int left; // twips
    int top;  // twips
};

/// Width and height of an element button in twips.
inline constexpr int ElementButtonWidth = 435;
inline constexpr int ElementButtonHeight = 420;
/// Size of the table window's client area in twips.
inline constexpr int TableClientWidth = 9045;
inline constexpr int TableClientHeight = 4710;

/// A step of the arrow keys through the table as it is drawn.
enum class GridStep { Left, Right, Up, Down };

/// The element one step from element index (0 to 103) as the buttons stand: left and right along
/// its row, over gaps; up and down to the nearest button of its column, over gaps and into or out
/// of the two separate rows. -1 at an edge, where nothing is drawn that way.
int ElementInDirection(int index, GridStep step);

/// Value of one colour field.
ColorValue FieldValue(const TableState& state, ColorField field);
/// The colour field itself, for writing.
ColorValue& FieldRef(TableState& state, ColorField field);

/// The element placement table, indexed by ElementIndex 0 to 103.
std::span<const ElementPlace> ElementPlacements();
/// The place of element index; nullptr outside 0 to 103, where no button stands.
const ElementPlace* PlacementOf(int index);
/// What a reader says of element index's button after its name: symbol, atomic number, the
/// state as the legend names it and the block ("Cu, atomic number 29, solid, d-block").
QString ButtonDescription(int index);
/// Group labels lblPopis(0) to lblPopis(19).
std::span<const LabelPlace> GroupLabelPlaces();
/// Metal-line bars picKovy(0) to picKovy(8), left, top, width and height in twips.
std::span<const QRect> MetalBarPlaces();
/// Legend swatches shpLegenda(0) to (3), in twips.
std::span<const QRect> LegendSwatchPlaces();
/// Legend labels lbLegenda(0) to (3) with their captions, in twips.
std::span<const QRect> LegendLabelPlaces();
/// Captions of lbLegenda(0) to (3).
std::span<const char* const> LegendCaptions();
/// Colour field shown by each legend swatch, shpLegenda(0) to (3).
std::span<const ColorField> LegendFields();
/// Lines Line1(0) and Line1(1): left, top and width in twips (height 0).
std::span<const QRect> GroupLinePlaces();

} // namespace tessaro
