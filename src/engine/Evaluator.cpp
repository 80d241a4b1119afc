#include "engine/Evaluator.h"

#include "engine/Characters.h"
#include "engine/CountReader.h"
#include "engine/Multipliers.h"
#include "engine/ScratchArray.h"
#include "engine/WeightTable.h"

#include <algorithm>
#include <cmath>
#include <vector>

// Marks the failure texts for the windows' translations, which find them by this name; the engine
// and the command line keep them English.
#define QT_TRANSLATE_NOOP(context, text) text

// The scan makes one atom per matched symbol and one opening and one closing per bracket,
// coefficient or group. No opening encloses an atom before it, so the atoms before the first one
// are summed as they are read (most formulas have none) and only the later ones are kept. Each
// closing is paired as it is made with the nearest unpaired opening before it, a stack; a
// coefficient's or group's closing, made at its start, pairs with its own opening. Multipliers.h
// then applies the pairs in that order to the atoms inside each, and the sum goes on over them in
// position order; a product or sum out of range leaves an infinity that the last test catches.

namespace tessaro::basTestChem {

int FindGroupEnd(std::string_view text, int p) noexcept {
    const int n = static_cast<int>(text.size());
    for (int q = std::max(p, 0) + 1; q <= n; ++q) {
        if (IsGroupMark(text[static_cast<std::size_t>(q - 1)]))
            return q;
    }
    return n + 1;
}

namespace {

using detail::Pair;

/// An opening bracket, coefficient or group not yet paired.
struct Opening {
    int position;
    int atom; // the atoms kept before it was made
};

// A group's end lies ahead of the scan when it is paired; its atoms are counted after the scan.
constexpr int AtomsNotYetKnown = -1;

// Atoms are kept as parallel arrays so that a pair's multiplier runs over contiguous counts.
struct Scratch {
    detail::ScratchArray<int> atomPosition;
    detail::ScratchArray<float> atomWeight;
    detail::ScratchArray<float> atomCount;
    detail::ScratchArray<Pair> pairs;
    detail::ScratchArray<Opening> openStack;
};

Evaluation Fail(Failure failure, int position) noexcept {
    return {0.0f, failure, position};
}

class Scan {
public:
    /// keepAll keeps every atom, also those before the first mark; set gives the atoms' weights.
    Scan(std::string_view text, Scratch& scratch, bool keepAll, WeightSet set) noexcept
        : text_(text), n_(static_cast<int>(text.size())), s_(scratch), keeping_(keepAll),
          set_(set) {}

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
                Open(p);
                ++p;
            } else if (c == ')' || c == ']' || c == '}') {
                const CountRead multiplier = ReadCount(text_, p, true);
                if (!Accept(multiplier))
                    return failure_;
                Close(p, multiplier.value, KeptAtoms());
                p = multiplier.next;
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

    /// Whether any bracket, coefficient or group was read, which leaves pairs to apply.
    bool Marked() const noexcept { return marked_; }

    /// Of the bracket faults, the one that comes first in the text: a closing bracket with
    /// nothing open before it, an opening one left open, or an empty pair.
    Evaluation BracketFault() const noexcept {
        Evaluation first;
        const auto consider = [&first](Failure failure, int position) {
            if (first.failure == Failure::None || position < first.position)
                first = Fail(failure, position);
        };
        if (unopened_ != 0)
            consider(Failure::ClosingWithoutOpening, unopened_);
        if (!s_.openStack.Empty())
            consider(Failure::OpeningWithoutClosing, s_.openStack.Front().position);
        for (const Pair& pair : s_.pairs) {
            if (pair.opening == pair.closing - 1)
                consider(Failure::EmptyBrackets, pair.opening);
        }
        return first;
    }

    /// Counts the atoms of the groups, whose ends lay ahead when they were paired.
    void EndGroups() noexcept {
        if (!groups_)
            return;
        for (Pair& pair : s_.pairs) {
            if (pair.endAtom == AtomsNotYetKnown)
                pair.endAtom = static_cast<int>(
                    std::lower_bound(s_.atomPosition.begin(), s_.atomPosition.end(), pair.closing) -
                    s_.atomPosition.begin());
        }
    }

private:
    char At(int p) const noexcept { return text_[static_cast<std::size_t>(p - 1)]; }

    // A symbol at p and its count; p moves past both.
    bool Atom(int& p) noexcept {
        const SymbolMatch symbol = MatchSymbol(text_, p, set_);
        if (!symbol.matched) {
            failure_ = Fail(Failure::UnknownSymbol, p);
            return false;
        }
        sawAtom_ = true;
        const CountRead count = ReadCount(text_, p, symbol.length == 1);
        if (!Accept(count))
            return false;
        if (keeping_) {
            s_.atomPosition.Append(p);
            s_.atomWeight.Append(symbol.weight);
            s_.atomCount.Append(count.value);
        } else {
            const float product = symbol.weight * count.value;
            sum_ = sum_ + product;
        }
        p = count.next;
        return true;
    }

    // False, with the failure set, when the number could not be read.
    bool Accept(const CountRead& number) noexcept {
        if (number.failure == Failure::None)
            return true;
        failure_ = Fail(number.failure, number.position);
        return false;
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
        const CountRead multiplier = ReadCount(text_, p, true);
        if (!Accept(multiplier))
            return false;
        next = multiplier.next;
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
        // Nothing opens between a group's start and its end's pairing: they pair with each other.
        Open(mark);
        Close(FindGroupEnd(text_, next - 1), multiplier.value, AtomsNotYetKnown);
        groups_ = true;
        return true;
    }

    int KeptAtoms() const noexcept { return static_cast<int>(s_.atomCount.Size()); }

    // From the first bracket, coefficient or group on, atoms are kept for their multipliers.
    void Open(int position) {
        s_.openStack.Append({position, KeptAtoms()});
        keeping_ = marked_ = true;
    }

    // Pairs a closing with the nearest unpaired opening before it; endAtom: the atoms before it.
    void Close(int position, float multiplier, int endAtom) {
        keeping_ = marked_ = true;
        if (s_.openStack.Empty()) {
            unopened_ = unopened_ == 0 ? position : unopened_;
            return;
        }
        const Opening& opening = s_.openStack.Back();
        s_.pairs.Append({opening.position, position, multiplier, opening.atom, endAtom});
        s_.openStack.PopBack();
    }

    std::string_view text_;
    int n_;
    Scratch& s_;
    bool keeping_;
    WeightSet set_;
    float sum_ = 0.0f;
    bool sawAtom_ = false;
    bool marked_ = false; // some bracket, coefficient or group was read
    bool groups_ = false; // some pair is a group or coefficient
    int unopened_ = 0;    // the first closing bracket with nothing open before it
    Evaluation failure_;
};

Scratch& ClearedScratch() noexcept {
    thread_local Scratch scratch;
    scratch.atomPosition.Clear();
    scratch.atomWeight.Clear();
    scratch.atomCount.Clear();
    scratch.pairs.Clear();
    scratch.openStack.Clear();
    return scratch;
}

Evaluation EvaluateInto(std::string_view formula, Scratch& s, bool keepAll,
                        WeightSet set) noexcept {
    if (formula.size() > static_cast<std::size_t>(MaxFormulaLength))
        return Fail(Failure::TooLong, MaxFormulaLength + 1);

    Scan scan(formula, s, keepAll, set);
    if (const Evaluation scanned = scan.Run(); scanned.failure != Failure::None)
        return scanned;
    if (scan.Marked()) {
        if (const Evaluation paired = scan.BracketFault(); paired.failure != Failure::None)
            return paired;
        scan.EndGroups();
        if (const Evaluation applied = detail::ApplyMultipliers(s.atomCount.Span(), s.pairs.Span(),
                                                                static_cast<int>(formula.size()));
            applied.failure != Failure::None)
            return applied;
    }

    float sum = scan.Sum();
    for (std::size_t a = 0; a < s.atomCount.Size(); ++a) {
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

Evaluation Evaluate(std::string_view formula, WeightSet set) noexcept {
    return EvaluateInto(formula, ClearedScratch(), false, set);
}

Evaluation detail::EvaluateAtoms(std::string_view formula, std::vector<Atom>& atoms,
                                 WeightSet set) {
    Scratch& s = ClearedScratch();
    const Evaluation evaluation = EvaluateInto(formula, s, true, set);
    atoms.clear();
    if (evaluation.failure != Failure::None)
        return evaluation;
    atoms.reserve(s.atomCount.Size());
    for (std::size_t a = 0; a < s.atomCount.Size(); ++a)
        atoms.push_back({s.atomPosition[a], s.atomWeight[a], s.atomCount[a]});
    return evaluation;
}

float CalculateWeight(std::string_view formula, WeightSet set) noexcept {
    return Evaluate(formula, set).weight;
}

namespace {

// What stands at the position, for the failures whose wording depends on it.
const char* MarkAfterCoefficientText(char mark) noexcept {
    return mark == ' '
               ? QT_TRANSLATE_NOOP("tessaro::basTestChem", "space right after a coefficient")
           : mark == '.'
               ? QT_TRANSLATE_NOOP("tessaro::basTestChem", "point right after a coefficient")
               : QT_TRANSLATE_NOOP("tessaro::basTestChem", "x right after a coefficient");
}

const char* MarkAfterGroupNumberText(char mark) noexcept {
    return mark == ' '
               ? QT_TRANSLATE_NOOP("tessaro::basTestChem", "space right after a group's number")
           : mark == '.'
               ? QT_TRANSLATE_NOOP("tessaro::basTestChem", "point right after a group's number")
               : QT_TRANSLATE_NOOP("tessaro::basTestChem", "x right after a group's number");
}

// A pair without an atom is named by its opening: a coefficient's digit, a bracket, or the mark
// that starts a group.
const char* EnclosesNoAtomText(char opening) noexcept {
    if (IsDigit(opening))
        return QT_TRANSLATE_NOOP("tessaro::basTestChem", "coefficient without an atom");
    if (IsBracket(opening))
        return QT_TRANSLATE_NOOP("tessaro::basTestChem", "brackets without an atom");
    return opening == ' '
               ? QT_TRANSLATE_NOOP("tessaro::basTestChem", "space and number without an atom")
           : opening == '.'
               ? QT_TRANSLATE_NOOP("tessaro::basTestChem", "point and number without an atom")
               : QT_TRANSLATE_NOOP("tessaro::basTestChem", "x and number without an atom");
}

const char* FailureWords(Failure failure, char at) noexcept {
    switch (failure) {
    case Failure::None:
        return "";
    case Failure::TooLong:
        return QT_TRANSLATE_NOOP("tessaro::basTestChem",
                                 "the formula is longer than 32767 characters");
    case Failure::UnknownSymbol:
        return QT_TRANSLATE_NOOP("tessaro::basTestChem", "unknown symbol");
    case Failure::LowerCase:
        return QT_TRANSLATE_NOOP("tessaro::basTestChem", "lower-case letter");
    case Failure::UnknownCharacter:
        return QT_TRANSLATE_NOOP("tessaro::basTestChem", "unknown character");
    case Failure::BracketAfterCoefficient:
        return QT_TRANSLATE_NOOP("tessaro::basTestChem", "bracket right after a coefficient");
    case Failure::BracketAfterGroupNumber:
        return QT_TRANSLATE_NOOP("tessaro::basTestChem", "bracket right after a group's number");
    case Failure::MarkAfterCoefficient:
        return MarkAfterCoefficientText(at);
    case Failure::MarkAfterGroupNumber:
        return MarkAfterGroupNumberText(at);
    case Failure::OpeningWithoutClosing:
        return QT_TRANSLATE_NOOP("tessaro::basTestChem", "opening bracket without a closing one");
    case Failure::ClosingWithoutOpening:
        return QT_TRANSLATE_NOOP("tessaro::basTestChem", "closing bracket without an opening one");
    case Failure::EmptyBrackets:
        return QT_TRANSLATE_NOOP("tessaro::basTestChem", "empty brackets");
    case Failure::EnclosesNoAtom:
        return EnclosesNoAtomText(at);
    case Failure::NumberOutOfRange:
        return QT_TRANSLATE_NOOP("tessaro::basTestChem", "number out of range");
    case Failure::SecondComma:
        return QT_TRANSLATE_NOOP("tessaro::basTestChem", "second decimal comma in a number");
    case Failure::SumOutOfRange:
        return QT_TRANSLATE_NOOP("tessaro::basTestChem", "mass out of range");
    case Failure::NoAtom:
        return QT_TRANSLATE_NOOP("tessaro::basTestChem", "no element symbol");
    case Failure::NotPositive:
        return QT_TRANSLATE_NOOP("tessaro::basTestChem", "the mass is not positive");
    }
    return "";
}

} // namespace

const char* FailureText(std::string_view formula, const Evaluation& evaluation) noexcept {
    const int position = evaluation.position;
    const bool inside = position >= 1 && static_cast<std::size_t>(position) <= formula.size();
    return FailureWords(evaluation.failure,
                        inside ? formula[static_cast<std::size_t>(position - 1)] : '\0');
}

std::string ReasonText(std::string_view formula, const Evaluation& evaluation) {
    const int position = evaluation.position;
    std::string reason = FailureText(formula, evaluation);
    if (evaluation.failure != Failure::None && position > 0) {
        reason += " at position ";
        reason += std::to_string(position);
    }
    return reason;
}

} // namespace tessaro::basTestChem
