#include "engine/Evaluator.h"

#include "engine/Characters.h"
#include "engine/CountReader.h"
#include "engine/Multipliers.h"
#include "engine/WeightEntries.h"
#include "engine/WeightTable.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

// The scan makes one atom per matched symbol and one mark per bracket, coefficient or group.
// No mark encloses an atom before it, so the atoms before the first mark are summed as they are
// read (most formulas have no mark at all) and only the later ones are kept. Pairing takes each
// closing mark, in the order the marks were made, with the nearest unpaired opening before it: a
// stack does that in one pass. Multipliers.h then applies each pair to the atoms inside it, and
// the sum goes on over them in position order; a product or sum out of range leaves an infinity
// that the last test catches.

namespace tessaro::basTestChem {
namespace {

using detail::Pair;

struct Mark {
    int position;
    bool closing;
    float multiplier;
};

// Atoms are kept as parallel arrays so that a pair's multiplier runs over contiguous counts.
struct Scratch {
    std::vector<int> atomPosition;
    std::vector<float> atomWeight;
    std::vector<float> atomCount;
    std::vector<Mark> marks;
    std::vector<Pair> pairs;
    std::vector<int> openStack;
};

Evaluation Fail(Failure failure, int position) noexcept {
    return {0.0f, failure, position};
}

// Powers of ten that single precision holds exactly.
constexpr float ExactPowersOfTen[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f,
                                      1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
constexpr std::uint64_t ExactFloatIntegers = std::uint64_t{1} << 24;

class Scan {
public:
    /// keepAll keeps every atom, also those before the first mark.
    Scan(std::string_view text, Scratch& scratch, bool keepAll) noexcept
        : text_(text.data()), n_(static_cast<int>(text.size())), s_(scratch), keeping_(keepAll) {}

    /// Fills atoms and marks; Failure::None when every character was accepted.
    Evaluation Run() noexcept {
        int p = 1;
        while (p <= n_) {
            const char c = At(p);
            if (c >= 'A' && c <= 'Z') {
                if (!Atom(p))
                    return failure_;
            } else if (IsDigit(c)) {
                // At p = 1 a leading coefficient; later a digit that no number took does nothing.
                if (p == 1) {
                    if (!Group(0, p))
                        return failure_;
                } else {
                    ++p;
                }
            } else if (c == ',') {
                ++p; // a comma that no number took does nothing
            } else if (c == '(' || c == '[' || c == '{') {
                AddMark(p, false, 0.0f);
                ++p;
            } else if (c == ')' || c == ']' || c == '}') {
                float multiplier = 1.0f;
                int next = p + 1;
                if (next <= n_ && IsDigit(At(next)) && !Number(next, multiplier, next))
                    return failure_;
                AddMark(p, true, multiplier);
                p = next;
            } else if (IsGroupMark(c)) {
                if (p < n_ && IsDigit(At(p + 1))) {
                    if (!Group(p, p))
                        return failure_;
                } else {
                    ++p; // a lone space, point or x is ignored
                }
            } else if (c >= 'a' && c <= 'z') {
                // After a capital read as a one-letter symbol, the two letters make no symbol.
                if (p > 1 && At(p - 1) >= 'A' && At(p - 1) <= 'Z')
                    return Fail(Failure::UnknownSymbol, p - 1);
                return Fail(Failure::LowerCase, p);
            } else {
                return Fail(Failure::UnknownCharacter, p);
            }
        }
        return {};
    }

    /// The sum of the atoms that were not kept.
    float Sum() const noexcept { return sum_; }

    /// Whether any symbol was read.
    bool SawAtom() const noexcept { return sawAtom_; }

private:
    char At(int p) const noexcept { return text_[p - 1]; }

    // A symbol at p and its count; p moves past both.
    bool Atom(int& p) noexcept {
        const auto& row = detail::Index.cell[static_cast<std::size_t>(At(p) - 'A')];
        int entry = 0;
        int length = 2;
        if (p < n_) {
            const char second = At(p + 1);
            if (second >= 'a' && second <= 'z')
                entry = row[static_cast<std::size_t>(second - 'a' + 1)];
        }
        if (entry == 0) {
            entry = row[0];
            length = 1;
            if (entry == 0) {
                failure_ = Fail(Failure::UnknownSymbol, p);
                return false;
            }
        }
        const float weight = detail::Entries[static_cast<std::size_t>(entry - 1)].weight;
        sawAtom_ = true;
        float count = 1.0f;
        int next = p + length;
        if (next <= n_ && IsDigit(At(next)) && !Number(next, count, next))
            return false;
        if (keeping_) {
            s_.atomPosition.push_back(p);
            s_.atomWeight.push_back(weight);
            s_.atomCount.push_back(count);
        } else {
            const float product = weight * count;
            sum_ = sum_ + product;
        }
        p = next;
        return true;
    }

    // Reads the number that starts with a digit at start, as ReadCount does; next receives the
    // position after it. False, with the failure set, when it is out of range or holds a second
    // comma.
    bool Number(int start, float& value, int& next) noexcept {
        std::uint64_t digits = 0;
        int length = 0;
        int fraction = -1; // digits after the comma, -1 while there is none
        int q = start;
        for (; q <= n_; ++q) {
            const char c = At(q);
            if (IsDigit(c)) {
                if (length < 19)
                    digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
                ++length;
                fraction += fraction >= 0;
            } else if (c == ',') {
                if (fraction >= 0) {
                    failure_ = Fail(Failure::SecondComma, q);
                    return false;
                }
                fraction = 0;
            } else {
                break;
            }
        }
        next = q;
        if (length <= 18 && fraction <= 0) {
            // Exact in 64 bits; the one conversion to float rounds to nearest.
            value = static_cast<float>(digits);
            return true;
        }
        if (length <= 18 && digits <= ExactFloatIntegers && fraction <= 10) {
            // Both operands exact, so the one division rounds the decimal value to nearest.
            value = static_cast<float>(digits) / ExactPowersOfTen[fraction];
            return true;
        }
        const auto read =
            ReadCount(std::string_view(text_, static_cast<std::size_t>(n_)), start - 1, true);
        if (!read) {
            failure_ = Fail(Failure::NumberOutOfRange, start);
            return false;
        }
        value = *read;
        return true;
    }

    // A leading coefficient (p = 0) or a group introduced at p, spanning to the next group mark;
    // next receives the position after its number.
    bool Group(int p, int& next) noexcept {
        const bool coefficient = p == 0;
        const int mark = coefficient ? 1 : p;
        const int afterDigit = p + 2;
        if (afterDigit <= n_ && IsBracket(At(afterDigit))) {
            failure_ = Fail(coefficient ? Failure::BracketAfterCoefficient
                                        : Failure::BracketAfterGroupNumber,
                            afterDigit);
            return false;
        }
        float multiplier = 1.0f;
        if (!Number(p + 1, multiplier, next))
            return false;
        // A number at the end of the text, or ended at once by the next group mark, has no atom
        // to multiply: the pairs of such groups would enclose nothing.
        if (next > n_) {
            failure_ = Fail(Failure::EnclosesNoAtom, mark);
            return false;
        }
        if (IsGroupMark(At(next))) {
            failure_ = Fail(
                coefficient ? Failure::MarkAfterCoefficient : Failure::MarkAfterGroupNumber, next);
            return false;
        }
        AddMark(mark, false, 0.0f);
        AddMark(GroupEnd(next), true, multiplier);
        return true;
    }

    // The first group mark at or after q, N + 1 when there is none.
    int GroupEnd(int q) const noexcept {
        for (; q <= n_; ++q) {
            if (IsGroupMark(At(q)))
                return q;
        }
        return n_ + 1;
    }

    void AddMark(int position, bool closing, float multiplier) {
        s_.marks.push_back({position, closing, multiplier});
        keeping_ = true;
    }

    const char* text_;
    int n_;
    Scratch& s_;
    bool keeping_;
    float sum_ = 0.0f;
    bool sawAtom_ = false;
    Evaluation failure_;
};

// Pairs each closing mark with the nearest open one before it. Of the bracket faults, the one
// that comes first in the text is reported: a closing bracket with nothing open before it, an
// opening one left open, or an empty pair. Coefficients and groups always pair with themselves.
Evaluation PairMarks(Scratch& s) noexcept {
    int unopened = 0;
    for (const Mark& mark : s.marks) {
        if (!mark.closing) {
            s.openStack.push_back(mark.position);
        } else if (s.openStack.empty()) {
            unopened = unopened == 0 ? mark.position : unopened;
        } else {
            s.pairs.push_back({s.openStack.back(), mark.position, mark.multiplier});
            s.openStack.pop_back();
        }
    }
    Evaluation first;
    const auto consider = [&first](Failure failure, int position) {
        if (first.failure == Failure::None || position < first.position)
            first = Fail(failure, position);
    };
    if (unopened != 0)
        consider(Failure::ClosingWithoutOpening, unopened);
    if (!s.openStack.empty())
        consider(Failure::OpeningWithoutClosing, s.openStack.front());
    for (const Pair& pair : s.pairs) {
        if (pair.opening == pair.closing - 1)
            consider(Failure::EmptyBrackets, pair.opening);
    }
    return first;
}

Scratch& ClearedScratch() noexcept {
    thread_local Scratch scratch;
    scratch.atomPosition.clear();
    scratch.atomWeight.clear();
    scratch.atomCount.clear();
    scratch.marks.clear();
    scratch.pairs.clear();
    scratch.openStack.clear();
    return scratch;
}

} // namespace

int FindGroupEnd(std::string_view text, int p) noexcept {
    const int n = static_cast<int>(text.size());
    for (int q = std::max(p, 0) + 1; q <= n; ++q) {
        if (IsGroupMark(text[static_cast<std::size_t>(q - 1)]))
            return q;
    }
    return n + 1;
}

namespace {

Evaluation EvaluateInto(std::string_view formula, Scratch& s, bool keepAll) noexcept {
    if (formula.size() > static_cast<std::size_t>(MaxFormulaLength))
        return Fail(Failure::TooLong, MaxFormulaLength + 1);

    Scan scan(formula, s, keepAll);
    if (const Evaluation scanned = scan.Run(); scanned.failure != Failure::None)
        return scanned;
    if (!s.marks.empty()) {
        if (const Evaluation paired = PairMarks(s); paired.failure != Failure::None)
            return paired;
        if (const Evaluation applied = detail::ApplyMultipliers(
                s.atomPosition, s.atomCount, s.pairs, static_cast<int>(formula.size()));
            applied.failure != Failure::None)
            return applied;
    }

    float sum = scan.Sum();
    for (std::size_t a = 0; a < s.atomCount.size(); ++a) {
        const float product = s.atomWeight[a] * s.atomCount[a];
        sum = sum + product;
    }
    if (!std::isfinite(sum))
        return Fail(Failure::SumOutOfRange, 0);
    if (!(sum > 0.0f))
        return {sum, scan.SawAtom() ? Failure::NotPositive : Failure::NoAtom, 0};
    return {sum, Failure::None, 0};
}

} // namespace

Evaluation Evaluate(std::string_view formula) noexcept {
    return EvaluateInto(formula, ClearedScratch(), false);
}

Evaluation detail::EvaluateAtoms(std::string_view formula, std::vector<Atom>& atoms) {
    Scratch& s = ClearedScratch();
    const Evaluation evaluation = EvaluateInto(formula, s, true);
    atoms.clear();
    if (evaluation.failure != Failure::None)
        return evaluation;
    atoms.reserve(s.atomCount.size());
    for (std::size_t a = 0; a < s.atomCount.size(); ++a)
        atoms.push_back({s.atomPosition[a], s.atomWeight[a], s.atomCount[a]});
    return evaluation;
}

float CalculateWeight(std::string_view formula) noexcept {
    return Evaluate(formula).weight;
}

namespace {

// What stands at the position, for the failures whose wording depends on it.
const char* MarkAfterCoefficientText(char mark) noexcept {
    return mark == ' '   ? "space right after a coefficient"
           : mark == '.' ? "point right after a coefficient"
                         : "x right after a coefficient";
}

const char* MarkAfterGroupNumberText(char mark) noexcept {
    return mark == ' '   ? "space right after a group's number"
           : mark == '.' ? "point right after a group's number"
                         : "x right after a group's number";
}

// A pair without an atom is named by its opening: a coefficient's digit, a bracket, or the mark
// that starts a group.
const char* EnclosesNoAtomText(char opening) noexcept {
    if (IsDigit(opening))
        return "coefficient without an atom";
    if (IsBracket(opening))
        return "brackets without an atom";
    return opening == ' '   ? "space and number without an atom"
           : opening == '.' ? "point and number without an atom"
                            : "x and number without an atom";
}

const char* FailureText(Failure failure, char at) noexcept {
    switch (failure) {
    case Failure::None:
        return "";
    case Failure::TooLong:
        return "the formula is longer than 32767 characters";
    case Failure::UnknownSymbol:
        return "unknown symbol";
    case Failure::LowerCase:
        return "lower-case letter";
    case Failure::UnknownCharacter:
        return "unknown character";
    case Failure::BracketAfterCoefficient:
        return "bracket right after a coefficient";
    case Failure::BracketAfterGroupNumber:
        return "bracket right after a group's number";
    case Failure::MarkAfterCoefficient:
        return MarkAfterCoefficientText(at);
    case Failure::MarkAfterGroupNumber:
        return MarkAfterGroupNumberText(at);
    case Failure::OpeningWithoutClosing:
        return "opening bracket without a closing one";
    case Failure::ClosingWithoutOpening:
        return "closing bracket without an opening one";
    case Failure::EmptyBrackets:
        return "empty brackets";
    case Failure::EnclosesNoAtom:
        return EnclosesNoAtomText(at);
    case Failure::NumberOutOfRange:
        return "number out of range";
    case Failure::SecondComma:
        return "second decimal comma in a number";
    case Failure::SumOutOfRange:
        return "mass out of range";
    case Failure::NoAtom:
        return "no element symbol";
    case Failure::NotPositive:
        return "the mass is not positive";
    }
    return "";
}

} // namespace

std::string ReasonText(std::string_view formula, const Evaluation& evaluation) {
    const int position = evaluation.position;
    const bool inside = position >= 1 && static_cast<std::size_t>(position) <= formula.size();
    const char at = inside ? formula[static_cast<std::size_t>(position - 1)] : '\0';
    std::string reason = FailureText(evaluation.failure, at);
    if (evaluation.failure != Failure::None && position > 0) {
        reason += " at position ";
        reason += std::to_string(position);
    }
    return reason;
}

} // namespace tessaro::basTestChem
