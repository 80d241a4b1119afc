#pragma once

// The weight tables' data and their lookup by letters. WeightTable.h matches symbols with them
// inline, so the evaluator's scan looks a symbol up without a call. Both tables know the same
// symbols in the same order; only the weights differ.

#include <array>
#include <cstddef>
#include <string_view>

namespace tessaro::basTestChem {

/// One entry of a weight table.
struct WeightEntry {
    const char* symbol;
    float weight;
};

/// Which weights the symbols carry: the program's own table, or the standard atomic weights of
/// 2021.
enum class WeightSet { Classic, Standard };

namespace detail {

// Element 103 is written Lw; element 104 (Ku) has no entry, nor do D, T or Lr.
inline constexpr std::array<WeightEntry, 103> ClassicEntries{{
    {"H", 1.00797f},   {"He", 4.0026f}, {"Li", 6.939f},   {"Be", 9.0122f},  {"B", 10.811f},
    {"C", 12.011111f}, {"N", 14.0067f}, {"O", 15.9994f},  {"F", 18.9984f},  {"Ne", 20.183f},
    {"Na", 22.9898f},  {"Mg", 24.312f}, {"Al", 26.9815f}, {"Si", 28.068f},  {"P", 30.9738f},
    {"S", 32.064f},    {"Cl", 35.453f}, {"Ar", 39.948f},  {"K", 39.102f},   {"Ca", 40.08f},
    {"Sc", 44.956f},   {"Ti", 47.9f},   {"V", 50.942f},   {"Cr", 51.996f},  {"Mn", 54.938f},
    {"Fe", 55.847f},   {"Co", 58.933f}, {"Ni", 58.71f},   {"Cu", 63.54f},   {"Zn", 65.37f},
    {"Ga", 69.72f},    {"Ge", 72.59f},  {"As", 74.922f},  {"Se", 78.96f},   {"Br", 79.909f},
    {"Kr", 83.8f},     {"Rb", 85.47f},  {"Sr", 87.32f},   {"Y", 88.905f},   {"Zr", 91.22f},
    {"Nb", 92.906f},   {"Mo", 95.94f},  {"Tc", 98.0f},    {"Ru", 101.07f},  {"Rh", 102.905f},
    {"Pd", 106.3f},    {"Ag", 107.87f}, {"Cd", 112.4f},   {"In", 114.82f},  {"Sn", 118.69f},
    {"Sb", 121.75f},   {"Te", 127.6f},  {"I", 126.904f},  {"Xe", 131.3f},   {"Cs", 132.905f},
    {"Ba", 137.34f},   {"La", 138.91f}, {"Ce", 140.12f},  {"Pr", 140.907f}, {"Nd", 144.24f},
    {"Pm", 145.0f},    {"Sm", 150.35f}, {"Eu", 151.96f},  {"Gd", 157.25f},  {"Tb", 158.924f},
    {"Dy", 162.5f},    {"Ho", 164.93f}, {"Er", 167.26f},  {"Tm", 168.934f}, {"Yb", 173.04f},
    {"Lu", 174.97f},   {"Hf", 178.49f}, {"Ta", 180.948f}, {"W", 183.85f},   {"Re", 186.2f},
    {"Os", 190.2f},    {"Ir", 192.2f},  {"Pt", 195.09f},  {"Au", 196.967f}, {"Hg", 200.59f},
    {"Tl", 204.37f},   {"Pb", 207.19f}, {"Bi", 208.98f},  {"Po", 209.0f},   {"At", 210.0f},
    {"Rn", 222.0f},    {"Fr", 223.0f},  {"Ra", 226.0f},   {"Ac", 227.0f},   {"Th", 232.038f},
    {"Pa", 231.0f},    {"U", 238.03f},  {"Np", 237.0f},   {"Pu", 244.0f},   {"Am", 243.0f},
    {"Cm", 247.0f},    {"Bk", 247.0f},  {"Cf", 251.0f},   {"Es", 254.0f},   {"Fm", 257.0f},
    {"Md", 258.0f},    {"No", 259.0f},  {"Lw", 260.0f},
}};

// IUPAC's abridged standard atomic weights of 2021 (five significant figures; the conventional
// value where the weight is given as an interval), as published. An element without a standard
// atomic weight has the mass number of its longest-lived isotope, which the table gives in
// brackets.
inline constexpr std::array<WeightEntry, 103> StandardEntries{{
    {"H", 1.0080f},  {"He", 4.0026f}, {"Li", 6.94f},   {"Be", 9.0122f}, {"B", 10.81f},
    {"C", 12.011f},  {"N", 14.007f},  {"O", 15.999f},  {"F", 18.998f},  {"Ne", 20.180f},
    {"Na", 22.990f}, {"Mg", 24.305f}, {"Al", 26.982f}, {"Si", 28.085f}, {"P", 30.974f},
    {"S", 32.06f},   {"Cl", 35.45f},  {"Ar", 39.95f},  {"K", 39.098f},  {"Ca", 40.078f},
    {"Sc", 44.956f}, {"Ti", 47.867f}, {"V", 50.942f},  {"Cr", 51.996f}, {"Mn", 54.938f},
    {"Fe", 55.845f}, {"Co", 58.933f}, {"Ni", 58.693f}, {"Cu", 63.546f}, {"Zn", 65.38f},
    {"Ga", 69.723f}, {"Ge", 72.630f}, {"As", 74.922f}, {"Se", 78.971f}, {"Br", 79.904f},
    {"Kr", 83.798f}, {"Rb", 85.468f}, {"Sr", 87.62f},  {"Y", 88.906f},  {"Zr", 91.224f},
    {"Nb", 92.906f}, {"Mo", 95.95f},  {"Tc", 97.0f},   {"Ru", 101.07f}, {"Rh", 102.91f},
    {"Pd", 106.42f}, {"Ag", 107.87f}, {"Cd", 112.41f}, {"In", 114.82f}, {"Sn", 118.71f},
    {"Sb", 121.76f}, {"Te", 127.60f}, {"I", 126.90f},  {"Xe", 131.29f}, {"Cs", 132.91f},
    {"Ba", 137.33f}, {"La", 138.91f}, {"Ce", 140.12f}, {"Pr", 140.91f}, {"Nd", 144.24f},
    {"Pm", 145.0f},  {"Sm", 150.36f}, {"Eu", 151.96f}, {"Gd", 157.25f}, {"Tb", 158.93f},
    {"Dy", 162.50f}, {"Ho", 164.93f}, {"Er", 167.26f}, {"Tm", 168.93f}, {"Yb", 173.05f},
    {"Lu", 174.97f}, {"Hf", 178.49f}, {"Ta", 180.95f}, {"W", 183.84f},  {"Re", 186.21f},
    {"Os", 190.23f}, {"Ir", 192.22f}, {"Pt", 195.08f}, {"Au", 196.97f}, {"Hg", 200.59f},
    {"Tl", 204.38f}, {"Pb", 207.2f},  {"Bi", 208.98f}, {"Po", 209.0f},  {"At", 210.0f},
    {"Rn", 222.0f},  {"Fr", 223.0f},  {"Ra", 226.0f},  {"Ac", 227.0f},  {"Th", 232.04f},
    {"Pa", 231.04f}, {"U", 238.03f},  {"Np", 237.0f},  {"Pu", 244.0f},  {"Am", 243.0f},
    {"Cm", 247.0f},  {"Bk", 247.0f},  {"Cf", 251.0f},  {"Es", 252.0f},  {"Fm", 257.0f},
    {"Md", 258.0f},  {"No", 259.0f},  {"Lw", 262.0f},
}};

constexpr bool SameSymbols(const std::array<WeightEntry, 103>& a,
                           const std::array<WeightEntry, 103>& b) {
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::string_view(a[i].symbol) != std::string_view(b[i].symbol))
            return false;
    }
    return true;
}
// The lookup by letters serves both tables, so a symbol must stand at the same place in each.
static_assert(SameSymbols(ClassicEntries, StandardEntries));

// The tables by WeightSet.
inline constexpr std::array<const WeightEntry*, 2> Tables{ClassicEntries.data(),
                                                          StandardEntries.data()};

// Lookup by letters: row = upper-case letter, column 0 = the one-letter symbol, 1..26 = the
// lower-case second letter. Each cell holds the entry index + 1, 0 where there is no symbol.
struct SymbolIndex {
    std::array<std::array<unsigned char, 27>, 26> cell{};

    constexpr SymbolIndex() {
        for (std::size_t i = 0; i < ClassicEntries.size(); ++i) {
            const char* s = ClassicEntries[i].symbol;
            const int column = s[1] == '\0' ? 0 : s[1] - 'a' + 1;
            cell[static_cast<std::size_t>(s[0] - 'A')][static_cast<std::size_t>(column)] =
                static_cast<unsigned char>(i + 1);
        }
    }
};

inline constexpr SymbolIndex Index;

} // namespace detail

} // namespace tessaro::basTestChem
