/*
 * Computes a formula's weight from the symbol weights of a chosen set, giving 0 for text it cannot
 * read. Evaluate scans the text once with 1-based positions, storing each atom's weight and count
 * at its position and recording marks that open and close bracket pairs and count groups. It then
 * pairs each closing mark with the nearest unmatched opening before it, multiplies the counts of
 * atoms inside each pair by the pair's multiplier, and sums weight times count. Each failure is
 * thrown as Failed and caught only in CalculateWeight.
 */
#include "LiteralEngine.h"

#include "engine/WeightTable.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <string>
#include <vector>

namespace literal {
namespace {

struct Failed {};

char At(std::string_view text, int p) {
    return text[static_cast<std::size_t>(p - 1)];
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsBracket(char c) {
    // strchr also finds the terminating '\0', so without the second test a null byte would count
    // as a bracket.
    return std::strchr(")]}([{", c) != nullptr && c != '\0';
}

struct Match {
    bool matched = false;
    float weight = 0;
    int length = 0;
};

// A two-letter entry matching p and p+1 is preferred to a one-letter entry for p alone; the pair
// is only tried when a character follows p.
Match FindSymbol(std::string_view text, int p, tessaro::basTestChem::WeightSet set) {
    const int n = static_cast<int>(text.size());
    if (p < n) {
        for (const auto& entry : tessaro::basTestChem::WeightTable(set)) {
            if (std::strlen(entry.symbol) == 2 && entry.symbol[0] == At(text, p) &&
                entry.symbol[1] == At(text, p + 1))
                return {true, entry.weight, 2};
        }
    }
    for (const auto& entry : tessaro::basTestChem::WeightTable(set)) {
        if (std::strlen(entry.symbol) == 1 && entry.symbol[0] == At(text, p))
            return {true, entry.weight, 1};
    }
    return {};
}

// The count starts right after the token, at p+1 or p+2, and is 1 when no digit is there; passing
// p as 0 reads a count at the start of the text. One comma becomes the decimal point, so after C
// in C1,5 the run 1,5 becomes 1.5.
float ReadCount(std::string_view text, int p, bool oneCharToken) {
    const int n = static_cast<int>(text.size());
    const int s = oneCharToken ? p + 1 : p + 2;
    if (s > n || !IsDigit(At(text, s)))
        return 1;
    int length = 1;
    int c = 0;
    bool commaSeen = false;
    while (true) {
        if (s + length > n)
            break;
        const char ch = At(text, s + length);
        if (!IsDigit(ch) && ch != ',')
            break;
        if (ch == ',') {
            // A second comma fails the formula; the count it would give, -1, is never used.
            if (commaSeen)
                throw Failed{};
            commaSeen = true;
            c = s + length;
        }
        length += 1;
    }
    std::string number;
    if (!commaSeen) {
        number = std::string(
            text.substr(static_cast<std::size_t>(s - 1), static_cast<std::size_t>(length)));
    } else {
        number = std::string(text.substr(static_cast<std::size_t>(s - 1),
                                         static_cast<std::size_t>(c - s))) +
                 "." +
                 std::string(text.substr(static_cast<std::size_t>(c),
                                         static_cast<std::size_t>(s + length - 1 - c)));
    }
    // The C locale makes the point the decimal mark whatever the process locale is; the locale
    // object is made once for all calls.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    const float value = strtof_l(number.c_str(), nullptr, cLocale);
    if (std::isinf(value))
        throw Failed{};
    return value;
}

// A group ends at the next space, point or x after p, or at n + 1, past the last character.
int FindGroupEnd(std::string_view text, int p) {
    const int n = static_cast<int>(text.size());
    for (int q = p + 1; q <= n; ++q) {
        const char c = At(text, q);
        if (c == ' ' || c == '.' || c == 'x')
            return q;
    }
    return n + 1;
}

// Every product and partial sum passes through here, so an overflow fails the formula instead of
// reaching the result.
float Checked(float value) {
    if (std::isinf(value) || std::isnan(value))
        throw Failed{};
    return value;
}

float Evaluate(std::string_view text, tessaro::basTestChem::WeightSet set) {
    const int n = static_cast<int>(text.size());
    if (n > 32767)
        throw Failed{};

    // Cells without an atom keep weight, count and position 0, so they add nothing and lie in no
    // pair.
    struct AtomCell {
        float weight = 0, position = 0, count = 0;
    };
    struct MarkCell {
        float position = 0;
        int ordinal = 0;
        int kind = 0;
        float multiplier = 0;
    };
    struct PairCell {
        float opening, closing, multiplier;
        int used;
    };
    std::vector<AtomCell> atoms(static_cast<std::size_t>(n) + 1);
    std::vector<MarkCell> marks(static_cast<std::size_t>(n) + 1);
    std::vector<PairCell> pairs;
    int i = 0, j = 0, k = 0; // openings, closings, marks made

    // The mark array has n cells, and a leading digit adds two marks for one character, so the
    // text 2 alone fails when k reaches 2.
    auto open = [&](int position) {
        i += 1;
        k += 1;
        if (k > n)
            throw Failed{};
        marks[static_cast<std::size_t>(k)] = {static_cast<float>(position), i, 0, 0};
    };
    auto close = [&](int position, float multiplier) {
        j += 1;
        k += 1;
        if (k > n)
            throw Failed{};
        marks[static_cast<std::size_t>(k)] = {static_cast<float>(position), j, 1, multiplier};
    };

    for (int p = 1; p <= n; ++p) {
        const char c = At(text, p);
        // Other digits were already read as counts, and only a digit at 1 starts a group. For 2H
        // the group opens at 1 with multiplier 2 and closes at 3, so H gets count 2.
        if (IsDigit(c)) {
            if (p == 1) {
                if (n >= 2 && IsBracket(At(text, 2)))
                    throw Failed{};
                open(1);
                const float multiplier = ReadCount(text, 0, true);
                close(FindGroupEnd(text, 1), multiplier);
            }
        } else if (c == ',') {
        } else if (c == '(' || c == '[' || c == '{') {
            open(p);
        } else if (c == ')' || c == ']' || c == '}') {
            const float multiplier = ReadCount(text, p, true);
            close(p, multiplier);
        } else if (c == ' ' || c == '.' || c == 'x') {
            // In CuSO4.5H2O the point at 6 opens a group with multiplier 5 that closes at 11, so H
            // gets count 10 and the last O count 5.
            if (p + 1 <= n && IsDigit(At(text, p + 1))) {
                if (p + 2 <= n && IsBracket(At(text, p + 2)))
                    throw Failed{};
                open(p);
                const float multiplier = ReadCount(text, p, true);
                close(FindGroupEnd(text, p), multiplier);
            }
        } else {
            const Match match = FindSymbol(text, p, set);
            if (!match.matched)
                throw Failed{};
            auto& cell = atoms[static_cast<std::size_t>(p)];
            cell.weight = match.weight;
            cell.position = static_cast<float>(p);
            cell.count = ReadCount(text, p, match.length == 1);
            if (match.length == 2)
                p += 1;
        }
    }

    if (i != j)
        throw Failed{};
    if (k > 0) {
        // A closing pairs with the nearest earlier mark still of kind 0, whatever the bracket
        // shape; a closing with none before it fails.
        for (int m = 1; m <= k; ++m) {
            if (marks[static_cast<std::size_t>(m)].kind != 1)
                continue;
            int partner = m - 1;
            if (partner < 1)
                throw Failed{};
            if (marks[static_cast<std::size_t>(partner)].kind != 0) {
                partner = m - 2;
                while (true) {
                    if (partner < 1)
                        throw Failed{};
                    if (marks[static_cast<std::size_t>(partner)].kind == 0)
                        break;
                    partner -= 1;
                }
            }
            auto& opening = marks[static_cast<std::size_t>(partner)];
            auto& closing = marks[static_cast<std::size_t>(m)];
            opening.kind = -1;
            closing.kind = -1;
            pairs.push_back({opening.position, closing.position, closing.multiplier, 0});
        }
    }
    // An opening directly followed by its closing, as in (), fails.
    for (const PairCell& pair : pairs) {
        if (pair.opening == pair.closing - 1)
            throw Failed{};
    }
    // Nested pairs each multiply, so in [(H2)3]2 the H count becomes 2 × 3 × 2 = 12.
    for (int p = 1; p <= n; ++p) {
        auto& atom = atoms[static_cast<std::size_t>(p)];
        for (PairCell& pair : pairs) {
            if (atom.position > pair.opening && atom.position < pair.closing) {
                atom.count = Checked(atom.count * pair.multiplier);
                pair.used = 1;
            }
        }
    }
    // Every pair must enclose an atom, so H.5 fails: its group holds only the digit.
    if (k > 0) {
        for (const PairCell& pair : pairs) {
            if (pair.used == 0)
                throw Failed{};
        }
    }
    float sum = 0;
    for (int p = 1; p <= n; ++p) {
        const auto& atom = atoms[static_cast<std::size_t>(p)];
        const float product = Checked(atom.weight * atom.count);
        sum = Checked(sum + product);
    }
    return sum;
}

} // namespace

// Empty text also sums to 0, so 0 stands both for it and for a refused text.
float CalculateWeight(std::string_view text, tessaro::basTestChem::WeightSet set) {
    try {
        return Evaluate(text, set);
    } catch (const Failed&) {
        return 0;
    }
}

} // namespace literal
