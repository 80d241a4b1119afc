/*
 * Holds the fixed geometry of the table face as constexpr arrays and hands it out as spans over
 * static storage, so a caller never owns or frees it and a span never dangles. The element array
 * runs in atomic-number order, not drawing order, so an index plus one is the atomic number; where
 * a button is drawn comes only from each entry's left and top. ElementInDirection works from those
 * coordinates rather than from row or column numbers. The legend arrays are parallel by index, and
 * FieldWord and ButtonDescription turn colour fields into words through one translation context.
 */
#include "table/TableLayout.h"

#include <QCoreApplication>

#include <array>
#include <cstdlib>

namespace tessaro {
namespace {

// Columns 1 to 18 stand at 360, 810, 1260, 1890, ... 8190 (630 between columns 3 and 4 for the
// "*" marks); rows 1 to 7 at 360 ... 2955; lanthanides at 3585 and actinides at 4020 with their
// own column lefts. Ku stands in row 7 under column 4, not in the actinide row.
constexpr std::array<ElementPlace, 104> kElementPlaces{{
    {"H", 360, 360, ColorField::S, ColorField::Gas},
    {"He", 8190, 360, ColorField::P, ColorField::Gas},
    {"Li", 360, 795, ColorField::S, ColorField::Solid},
    {"Be", 810, 795, ColorField::S, ColorField::Solid},
    {"B", 5940, 795, ColorField::P, ColorField::Solid},
    {"C", 6390, 795, ColorField::P, ColorField::Solid},
    {"N", 6840, 795, ColorField::P, ColorField::Gas},
    {"O", 7290, 795, ColorField::P, ColorField::Gas},
    {"F", 7740, 795, ColorField::P, ColorField::Gas},
    {"Ne", 8190, 795, ColorField::P, ColorField::Gas},
    {"Na", 360, 1230, ColorField::S, ColorField::Solid},
    {"Mg", 810, 1230, ColorField::S, ColorField::Solid},
    {"Al", 5940, 1230, ColorField::P, ColorField::Solid},
    {"Si", 6390, 1230, ColorField::P, ColorField::Solid},
    {"P", 6840, 1230, ColorField::P, ColorField::Solid},
    {"S", 7290, 1230, ColorField::P, ColorField::Solid},
    {"Cl", 7740, 1230, ColorField::P, ColorField::Gas},
    {"Ar", 8190, 1230, ColorField::P, ColorField::Gas},
    {"K", 360, 1665, ColorField::S, ColorField::Solid},
    {"Ca", 810, 1665, ColorField::S, ColorField::Solid},
    {"Sc", 1260, 1665, ColorField::D, ColorField::Solid},
    {"Ti", 1890, 1665, ColorField::D, ColorField::Solid},
    {"V", 2340, 1665, ColorField::D, ColorField::Solid},
    {"Cr", 2790, 1665, ColorField::D, ColorField::Solid},
    {"Mn", 3240, 1665, ColorField::D, ColorField::Solid},
    {"Fe", 3690, 1665, ColorField::D, ColorField::Solid},
    {"Co", 4140, 1665, ColorField::D, ColorField::Solid},
    {"Ni", 4590, 1665, ColorField::D, ColorField::Solid},
    {"Cu", 5040, 1665, ColorField::D, ColorField::Solid},
    {"Zn", 5490, 1665, ColorField::D, ColorField::Solid},
    {"Ga", 5940, 1665, ColorField::P, ColorField::Solid},
    {"Ge", 6390, 1665, ColorField::P, ColorField::Solid},
    {"As", 6840, 1665, ColorField::P, ColorField::Solid},
    {"Se", 7290, 1665, ColorField::P, ColorField::Solid},
    {"Br", 7740, 1665, ColorField::P, ColorField::Liquid},
    {"Kr", 8190, 1665, ColorField::P, ColorField::Gas},
    {"Rb", 360, 2085, ColorField::S, ColorField::Solid},
    {"Sr", 810, 2085, ColorField::S, ColorField::Solid},
    {"Y", 1260, 2085, ColorField::D, ColorField::Solid},
    {"Zr", 1890, 2085, ColorField::D, ColorField::Solid},
    {"Nb", 2340, 2085, ColorField::D, ColorField::Solid},
    {"Mo", 2790, 2085, ColorField::D, ColorField::Solid},
    {"Tc", 3240, 2085, ColorField::D, ColorField::Synth},
    {"Ru", 3690, 2085, ColorField::D, ColorField::Solid},
    {"Rh", 4140, 2085, ColorField::D, ColorField::Solid},
    {"Pd", 4590, 2085, ColorField::D, ColorField::Solid},
    {"Ag", 5040, 2085, ColorField::D, ColorField::Solid},
    {"Cd", 5490, 2085, ColorField::D, ColorField::Solid},
    {"In", 5940, 2085, ColorField::P, ColorField::Solid},
    {"Sn", 6390, 2085, ColorField::P, ColorField::Solid},
    {"Sb", 6840, 2085, ColorField::P, ColorField::Solid},
    {"Te", 7290, 2085, ColorField::P, ColorField::Solid},
    {"I", 7740, 2085, ColorField::P, ColorField::Solid},
    {"Xe", 8190, 2085, ColorField::P, ColorField::Gas},
    {"Cs", 360, 2520, ColorField::S, ColorField::Solid},
    {"Ba", 810, 2520, ColorField::S, ColorField::Solid},
    {"La", 1260, 2520, ColorField::D, ColorField::Solid},
    {"Ce", 1890, 3585, ColorField::F, ColorField::Solid},
    {"Pr", 2340, 3585, ColorField::F, ColorField::Solid},
    {"Nd", 2775, 3585, ColorField::F, ColorField::Solid},
    {"Pm", 3225, 3585, ColorField::F, ColorField::Synth},
    {"Sm", 3675, 3585, ColorField::F, ColorField::Solid},
    {"Eu", 4125, 3585, ColorField::F, ColorField::Solid},
    {"Gd", 4560, 3585, ColorField::F, ColorField::Solid},
    {"Tb", 5010, 3585, ColorField::F, ColorField::Solid},
    {"Dy", 5460, 3585, ColorField::F, ColorField::Solid},
    {"Ho", 5910, 3585, ColorField::F, ColorField::Solid},
    {"Er", 6345, 3585, ColorField::F, ColorField::Solid},
    {"Tm", 6795, 3585, ColorField::F, ColorField::Solid},
    {"Yb", 7245, 3585, ColorField::F, ColorField::Solid},
    {"Lu", 7695, 3585, ColorField::F, ColorField::Solid},
    {"Hf", 1890, 2520, ColorField::D, ColorField::Solid},
    {"Ta", 2340, 2520, ColorField::D, ColorField::Solid},
    {"W", 2790, 2520, ColorField::D, ColorField::Solid},
    {"Re", 3240, 2520, ColorField::D, ColorField::Solid},
    {"Os", 3690, 2520, ColorField::D, ColorField::Solid},
    {"Ir", 4140, 2520, ColorField::D, ColorField::Solid},
    {"Pt", 4590, 2520, ColorField::D, ColorField::Solid},
    {"Au", 5040, 2520, ColorField::D, ColorField::Solid},
    {"Hg", 5490, 2520, ColorField::D, ColorField::Liquid},
    {"Tl", 5940, 2520, ColorField::P, ColorField::Solid},
    {"Pb", 6390, 2520, ColorField::P, ColorField::Solid},
    {"Bi", 6840, 2520, ColorField::P, ColorField::Solid},
    {"Po", 7290, 2520, ColorField::P, ColorField::Solid},
    {"At", 7740, 2520, ColorField::P, ColorField::Solid},
    {"Rn", 8190, 2520, ColorField::P, ColorField::Gas},
    {"Fr", 360, 2955, ColorField::S, ColorField::Solid},
    {"Ra", 810, 2955, ColorField::S, ColorField::Solid},
    {"Ac", 1260, 2955, ColorField::D, ColorField::Solid},
    {"Th", 1890, 4020, ColorField::F, ColorField::Solid},
    {"Pa", 2340, 4020, ColorField::F, ColorField::Solid},
    {"U", 2775, 4020, ColorField::F, ColorField::Solid},
    {"Np", 3225, 4020, ColorField::F, ColorField::Synth},
    {"Pu", 3675, 4020, ColorField::F, ColorField::Synth},
    {"Am", 4125, 4020, ColorField::F, ColorField::Synth},
    {"Cm", 4560, 4020, ColorField::F, ColorField::Synth},
    {"Bk", 5010, 4020, ColorField::F, ColorField::Synth},
    {"Cf", 5460, 4020, ColorField::F, ColorField::Synth},
    {"Es", 5910, 4020, ColorField::F, ColorField::Synth},
    {"Fm", 6345, 4020, ColorField::F, ColorField::Synth},
    {"Md", 6795, 4020, ColorField::F, ColorField::Synth},
    {"No", 7245, 4020, ColorField::F, ColorField::Synth},
    {"Lw", 7695, 4020, ColorField::F, ColorField::Synth},
    {"Ku", 1890, 2955, ColorField::D, ColorField::Synth},
}};

// Array order is label order, lblPopis(0) to (19). By their tops, the "*" and "**" entries stand
// beside the rows of La and Ac in the main grid and at the heads of the two separate rows.
constexpr std::array<LabelPlace, 20> kGroupLabels{{
    {"I A", 495, 135},   {"II A", 900, 555},   {"III A", 6000, 555},  {"IV A", 6450, 555},
    {"V A", 6900, 550},  {"VI A", 7350, 550},  {"VII A", 7800, 550},  {"VIII A", 8235, 135},
    {"I B", 5160, 1395}, {"II B", 5595, 1395}, {"III B", 1335, 1395}, {"IV B", 1950, 1395},
    {"V B", 2430, 1395}, {"VI B", 2865, 1395}, {"VII B", 3315, 1395}, {"VIII B", 4170, 1395},
    {"*", 1710, 2535},   {"**", 1710, 2970},   {"**", 1710, 4035},    {"*", 1770, 3600},
}};

// Alternately upright and level, overlapping the neighbouring buttons' edges.
constexpr std::array<QRect, 9> kMetalBars{{
    QRect(5910, 810, 60, 405),
    QRect(5910, 1200, 510, 60),
    QRect(6360, 1245, 60, 405),
    QRect(6360, 1635, 510, 60),
    QRect(6810, 1680, 60, 405),
    QRect(6810, 2070, 510, 60),
    QRect(7260, 2130, 60, 405),
    QRect(7260, 2490, 510, 60),
    QRect(7710, 2535, 60, 405),
}};

// The four legend arrays below are parallel: entry i of the swatches, labels, captions and fields
// belongs to shpLegenda(i) and lbLegenda(i). The swatches are 180-twip squares, each 245 twips
// below the one before.
constexpr std::array<QRect, 4> kLegendSwatches{
    {QRect(90, 3705, 180, 180), QRect(90, 3950, 180, 180), QRect(90, 4195, 180, 180),
     QRect(90, 4440, 180, 180)}};

// Each label starts 60 twips right of its swatch (90 + 180 + 60 = 330) and 15 twips higher. The
// last label is 1365 twips wide where the others are 570, and it holds the longest caption.
constexpr std::array<QRect, 4> kLegendLabels{
    {QRect(330, 3690, 570, 180), QRect(330, 3935, 570, 180), QRect(330, 4180, 570, 180),
     QRect(330, 4425, 1365, 165)}};

// QT_TRANSLATE_NOOP only marks the English text for extraction under the tessaro::TableLayout
// context. The array keeps the untranslated source, and the translation happens where tr is called
// on it, as in FieldWord.
constexpr std::array<const char*, 4> kLegendCaptions{
    QT_TRANSLATE_NOOP("tessaro::TableLayout", "gas"),
    QT_TRANSLATE_NOOP("tessaro::TableLayout", "liquid"),
    QT_TRANSLATE_NOOP("tessaro::TableLayout", "solid"),
    QT_TRANSLATE_NOOP("tessaro::TableLayout", "synthetically prepared")};

// Same order as the captions, so FieldWord can name Gas through Synth as kLegendCaptions[0] to
// [3].
constexpr std::array<ColorField, 4> kLegendFields{ColorField::Gas, ColorField::Liquid,
                                                  ColorField::Solid, ColorField::Synth};

// Flanking "VIII B" so that the three span the columns 8 to 10.
constexpr std::array<QRect, 2> kGroupLines{{QRect(4590, 1485, 390, 0), QRect(3735, 1485, 390, 0)}};

// One switch for both the reading and the writing access.
template <typename State> auto& Field(State& state, ColorField field) {
    // auto& deduces const ColorValue& for a const TableState and ColorValue& otherwise, so this
    // one switch serves both FieldValue and FieldRef.
    switch (field) {
    case ColorField::S:
        return state.ColorS;
    case ColorField::P:
        return state.ColorP;
    case ColorField::D:
        return state.ColorD;
    case ColorField::F:
        return state.ColorF;
    case ColorField::Metal:
        return state.ColorMetal;
    case ColorField::Gas:
        return state.ColorGas;
    case ColorField::Liquid:
        return state.ColorLiquid;
    case ColorField::Solid:
        return state.ColorSolid;
    case ColorField::Synth:
        break;
    }
    // Synth, and any value outside the enum, ends here, so every path returns a field.
    return state.ColorSynth;
}

// The words a reader says of the buttons, in the user's language.
struct Texts {
    // Gives these free functions a static tr with the context tessaro::TableLayout, the same
    // context the legend captions are marked under, so their translations are found.
    Q_DECLARE_TR_FUNCTIONS(tessaro::TableLayout)
};

// How the legend and the blocks name the colour fields, for the element buttons' descriptions.
QString FieldWord(ColorField field) {
    // The four block words are translated here. The four state words reuse the legend captions, so
    // the legend and a button's description name a state alike.
    switch (field) {
    case ColorField::S:
        return Texts::tr("s-block");
    case ColorField::P:
        return Texts::tr("p-block");
    case ColorField::D:
        return Texts::tr("d-block");
    case ColorField::F:
        return Texts::tr("f-block");
    case ColorField::Gas:
        return Texts::tr(kLegendCaptions[0]);
    case ColorField::Liquid:
        return Texts::tr(kLegendCaptions[1]);
    case ColorField::Solid:
        return Texts::tr(kLegendCaptions[2]);
    case ColorField::Synth:
        return Texts::tr(kLegendCaptions[3]);
    // Metal is neither a block nor a state of a button, and it gives a null string.
    case ColorField::Metal:
        break;
    }
    return QString();
}

} // namespace

// Scans every place and keeps the nearest one strictly ahead on the same line. Example: Down from
// La (1260, 2520) finds Sc, Y and Ac in its column; only Ac at top 2955 lies below, 435 ahead, so
// its index 88 comes back. Right from H passes the empty columns to He, 7830 ahead.
int ElementInDirection(int index, GridStep step) {
    // An index outside the table gives -1, the same answer as an edge.
    if (index < 0 || index >= int(kElementPlaces.size()))
        return -1;
    const ElementPlace& from = kElementPlaces[std::size_t(index)];
    const bool across = step == GridStep::Left || step == GridStep::Right;
    // Right and Down look toward larger coordinates, Left and Up toward smaller. The sign turns
    // each into a positive distance ahead.
    const int sign = step == GridStep::Right || step == GridStep::Down ? 1 : -1;
    int best = -1;
    int bestDistance = 0;
    for (int other = 0; other < int(kElementPlaces.size()); ++other) {
        // Across, only the exact same top counts as the same line. Up or down, a left within 217
        // twips (435 / 2) counts: Nd at 2775 stands in the column of W at 2790, 15 away.
        const ElementPlace& to = kElementPlaces[std::size_t(other)];
        // The separate rows stand a little off the main columns: within half a button is the same.
        const bool sameLine =
            across ? to.top == from.top : std::abs(to.left - from.left) < ElementButtonWidth / 2;
        const int distance = sign * (across ? to.left - from.left : to.top - from.top);
        // distance > 0 drops the start button itself and everything behind it. The strict < keeps
        // the lower index when two distances are equal.
        if (sameLine && distance > 0 && (best < 0 || distance < bestDistance)) {
            best = other;
            bestDistance = distance;
        }
    }
    // -1 when no button stands ahead, as for Up from H.
    return best;
}

// Returns a copy of the field's value.
ColorValue FieldValue(const TableState& state, ColorField field) {
    return Field(state, field);
}

// The reference points into state and stays valid as long as state does.
ColorValue& FieldRef(TableState& state, ColorField field) {
    return Field(state, field);
}

// Entry i is the button of atomic number i + 1.
std::span<const ElementPlace> ElementPlacements() {
    return kElementPlaces;
}
// Example: index 28 is Cu, with text field Solid and background D, giving "Cu, atomic number 29,
// solid, d-block"; %3 takes the state and %4 the block. Outside 0 to 103 the result is a null
// string.
QString ButtonDescription(int index) {
    const ElementPlace* place = PlacementOf(index);
    if (!place)
        return QString();
    return Texts::tr("%1, atomic number %2, %3, %4")
        .arg(QString::fromUtf8(place->caption))
        .arg(index + 1)
        .arg(FieldWord(place->text), FieldWord(place->background));
}
// Same bounds as ElementInDirection: a negative index or one of 104 or more has no place.
const ElementPlace* PlacementOf(int index) {
    return index >= 0 && index < int(kElementPlaces.size()) ? &kElementPlaces[std::size_t(index)]
                                                            : nullptr;
}
std::span<const LabelPlace> GroupLabelPlaces() {
    return kGroupLabels;
}
std::span<const QRect> MetalBarPlaces() {
    return kMetalBars;
}
std::span<const QRect> LegendSwatchPlaces() {
    return kLegendSwatches;
}
std::span<const QRect> LegendLabelPlaces() {
    return kLegendLabels;
}
std::span<const char* const> LegendCaptions() {
    return kLegendCaptions;
}
std::span<const ColorField> LegendFields() {
    return kLegendFields;
}
std::span<const QRect> GroupLinePlaces() {
    return kGroupLines;
}

} // namespace tessaro
