/*
 * Turns one seeded Mersenne Twister into formula-like texts. Next draws a token count, then a kind
 * for each token: a symbol with a count, an opening bracket with a symbol, a closing bracket with
 * a count, a group mark with an optional number, or a stray. Count supplies the numbers. A coin
 * flip per text makes it tidy, which draws only the first twelve symbols and closes just what it
 * opened, or free, which draws every symbol and the strays.
 */
#include "FormulaGenerator.h"

#include <array>

namespace enginetest {

// Three of the sixteen entries are empty, so a symbol often stands alone. One call in forty
// instead returns 1 to 60 nines, and the longest of these reach the out-of-range cases.
std::string FormulaGenerator::Count() {
    static constexpr std::array<const char*, 16> counts{
        "",   "",      "",       "2",   "12",  "0",           "2,5", "1,5",
        "2,", "2,5,5", "1,0001", "0,5", "007", "99999999999", "3",   "1"};
    std::string count = counts[static_cast<std::size_t>(Pick(counts.size()))];
    if (Pick(40) == 0)
        count = std::string(static_cast<std::size_t>(Pick(60)) + 1, '9');
    return count;
}

std::string FormulaGenerator::Next(int maxTokens) {
    static constexpr std::array<const char*, 24> symbols{
        "H", "O", "C", "N",  "S",  "Na", "Cl", "Cu", "Fe", "Co", "He", "Lw",
        "U", "K", "W", "Ku", "Lr", "h",  "D",  "X",  "c",  "Zz", "Ca", "P"};
    static constexpr std::array<const char*, 6> opens{"(", "[", "{", "(", "(", "["};
    static constexpr std::array<const char*, 6> closes{")", "]", "}", ")", ")", "]"};
    static constexpr std::array<const char*, 3> groups{".", "x", " "};
    static constexpr std::array<const char*, 6> strays{"#", "\xC3\xA9", "\t", "X", ",", "-"};

    // Half the texts use known symbols and close only what they opened, so that valid
    // formulas are as common as broken ones.
    const bool tidy = Pick(2) == 0;
    int depth = 0;
    std::string text;
    if (Pick(4) == 0)
        text += std::to_string(Pick(13));
    const int tokens = Pick(maxTokens) + 1;
    for (int t = 0; t < tokens; ++t) {
        const int kind = Pick(20);
        if (kind < 10) {
            text += symbols[static_cast<std::size_t>(Pick(tidy ? 12 : symbols.size()))];
            text += Count();
        } else if (kind < 13) {
            text += opens[static_cast<std::size_t>(Pick(opens.size()))];
            text += symbols[static_cast<std::size_t>(Pick(tidy ? 12 : symbols.size()))];
            ++depth;
        } else if (kind < 16) {
            // Skipping here keeps a tidy text's depth at zero or more, so a tidy text never closes
            // a bracket it did not open. Free texts may close brackets that were never opened.
            if (tidy && depth == 0)
                continue;
            text += closes[static_cast<std::size_t>(Pick(closes.size()))];
            text += Count();
            --depth;
        } else if (kind < 19) {
            text += groups[static_cast<std::size_t>(Pick(groups.size()))];
            if (Pick(3) != 0)
                text += std::to_string(Pick(12));
        } else if (!tidy) {
            text += strays[static_cast<std::size_t>(Pick(strays.size()))];
        }
    }
    while (tidy && depth-- > 0)
        text += closes[static_cast<std::size_t>(Pick(closes.size()))] + Count();
    return text;
}

} // namespace enginetest
