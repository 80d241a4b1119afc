#include "Evaluator.h"

#include "Characters.h"
#include "CountReader.h"
#include "Multipliers.h"
#include "WeightTable.h"

#include <algorithm>
#include <cmath>
#include <vector>

// The scan makes one atom per matched symbol and one mark per bracket, coefficient or group.
// Pairing takes each closing mark, in the order the marks were made, with the nearest unpaired
// opening before it: a stack does that in one pass. Multipliers.h then applies each pair to the
// atoms inside it; a product or sum out of range leaves an infinity that the last test catches.

namespace basTestChem {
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

class Scan {
public:
    Scan(std::string_view text, Scratch& scratch) noexcept
        : text_(text), n_(static_cast<int>(text.size())), s_(scratch) {}

    /// Fills atoms and marks; Failure::None when every character was accepted.
    Evaluation Run() noexcept {
        for (int p = 1; p <= n_; ++p) {
            const char c = At(p);
            if (IsDigit(c)) {
                if (p == 1 && !Group(0))
                    return failure_;
            } else if (c == ',') {
                // part of a number that ReadCount has read
            } else if (c == '(' || c == '[' || c == '{') {
                if (!AddMark(p, false, 0.0f))
                    return failure_;
            } else if (c == ')' || c == ']' || c == '}') {
                const auto multiplier = CountAfter(p, 1);
                if (!multiplier)
                    return failure_;
                if (!AddMark(p, true, *multiplier))
                    return failure_;
            } else if (IsGroupMark(c)) {
                if (p < n_ && IsDigit(At(p + 1)) && !Group(p))
                    return failure_;
            } else {
                const SymbolMatch match = MatchSymbol(text_, p);
                if (!match.matched)
                    return Fail(Failure::UnknownSymbol, p);
                const auto count = CountAfter(p, match.length);
                if (!count)
                    return failure_;
                s_.atomPosition.push_back(p);
                s_.atomWeight.push_back(match.weight);
                s_.atomCount.push_back(*count);
                p += match.length - 1;
            }
        }
        return {};
    }

private:
    char At(int p) const noexcept { return text_[static_cast<std::size_t>(p - 1)]; }

    // Most tokens carry no number: answer those without reading one.
    std::optional<float> CountAfter(int p, int tokenLength) noexcept {
        const int start = p + tokenLength;
        if (start > n_ || !IsDigit(At(start)))
            return 1.0f;
        return Number(p, tokenLength == 1);
    }

    // The number after the token at p; nothing, with the failure set, when it is out of range or
    // holds a second comma (which ReadCount gives as -1, a value no number can have).
    std::optional<float> Number(int p, bool oneCharToken) noexcept {
        const int start = p + (oneCharToken ? 1 : 2);
        const auto value = ReadCount(text_, p, oneCharToken);
        if (!value) {
            failure_ = Fail(Failure::NumberOutOfRange, start);
            return std::nullopt;
        }
        if (*value < 0.0f) {
            failure_ = Fail(Failure::SecondComma, SecondCommaAfter(start));
            return std::nullopt;
        }
        return value;
    }

    int SecondCommaAfter(int start) const noexcept {
        bool commaSeen = false;
        for (int q = start; q <= n_ && IsCountCharacter(At(q)); ++q) {
            if (At(q) == ',') {
                if (commaSeen)
                    return q;
                commaSeen = true;
            }
        }
        return start;
    }

    // A leading coefficient (p = 0) or a group introduced at p, spanning to the next group mark.
    bool Group(int p) noexcept {
        const int mark = p == 0 ? 1 : p;
        const int afterDigit = p + 2;
        if (afterDigit <= n_ && IsBracket(At(afterDigit))) {
            failure_ = Fail(Failure::BracketAfterDigit, afterDigit);
            return false;
        }
        if (!AddMark(mark, false, 0.0f))
            return false;
        const auto multiplier = Number(p, true);
        if (!multiplier)
            return false;
        return AddMark(FindGroupEnd(text_, mark), true, *multiplier);
    }

    bool AddMark(int position, bool closing, float multiplier) noexcept {
        if (static_cast<int>(s_.marks.size()) >= n_) {
            failure_ = Fail(Failure::TooManyMarks, std::min(position, n_));
            return false;
        }
        s_.marks.push_back({position, closing, multiplier});
        return true;
    }

    std::string_view text_;
    int n_;
    Scratch& s_;
    Evaluation failure_;
};

Evaluation PairMarks(Scratch& s) noexcept {
    const auto closings =
        std::count_if(s.marks.begin(), s.marks.end(), [](const Mark& m) { return m.closing; });
    if (closings * 2 != static_cast<long>(s.marks.size()))
        return Fail(Failure::Unbalanced, 0);
    for (const Mark& mark : s.marks) {
        if (!mark.closing) {
            s.openStack.push_back(mark.position);
            continue;
        }
        if (s.openStack.empty())
            return Fail(Failure::ClosingWithoutOpening, mark.position);
        s.pairs.push_back({s.openStack.back(), mark.position, mark.multiplier});
        s.openStack.pop_back();
    }
    for (const Pair& pair : s.pairs) {
        if (pair.opening == pair.closing - 1)
            return Fail(Failure::EmptyBrackets, pair.opening);
    }
    return {};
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

Evaluation EvaluateInto(std::string_view formula, Scratch& s) noexcept {
    if (formula.size() > static_cast<std::size_t>(MaxFormulaLength))
        return Fail(Failure::TooLong, MaxFormulaLength + 1);

    if (const Evaluation scanned = Scan(formula, s).Run(); scanned.failure != Failure::None)
        return scanned;
    if (!s.marks.empty()) {
        if (const Evaluation paired = PairMarks(s); paired.failure != Failure::None)
            return paired;
        if (const Evaluation applied = detail::ApplyMultipliers(
                s.atomPosition, s.atomCount, s.pairs, static_cast<int>(formula.size()));
            applied.failure != Failure::None)
            return applied;
    }

    float sum = 0.0f;
    for (std::size_t a = 0; a < s.atomCount.size(); ++a) {
        const float product = s.atomWeight[a] * s.atomCount[a];
        sum = sum + product;
    }
    if (!std::isfinite(sum))
        return Fail(Failure::SumOutOfRange, 0);
    if (!(sum > 0.0f))
        return {sum, Failure::NotPositive, 0};
    return {sum, Failure::None, 0};
}

} // namespace

Evaluation Evaluate(std::string_view formula) noexcept {
    return EvaluateInto(formula, ClearedScratch());
}

Evaluation detail::EvaluateAtoms(std::string_view formula, std::vector<Atom>& atoms) {
    Scratch& s = ClearedScratch();
    const Evaluation evaluation = EvaluateInto(formula, s);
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

const char* FailureText(Failure failure) noexcept {
    switch (failure) {
    case Failure::None:
        return "";
    case Failure::TooLong:
        return "the formula is longer than 32767 characters";
    case Failure::UnknownSymbol:
        return "unknown symbol";
    case Failure::BracketAfterDigit:
        return "bracket right after a coefficient";
    case Failure::TooManyMarks:
        return "more brackets and groups than characters";
    case Failure::Unbalanced:
        return "unbalanced brackets";
    case Failure::ClosingWithoutOpening:
        return "closing bracket without an opening one";
    case Failure::EmptyBrackets:
        return "empty brackets";
    case Failure::EnclosesNoAtom:
        return "bracket, coefficient or group without an atom";
    case Failure::NumberOutOfRange:
        return "number out of range";
    case Failure::SecondComma:
        return "second decimal comma in a number";
    case Failure::SumOutOfRange:
        return "mass out of range";
    case Failure::NotPositive:
        return "the mass is not positive";
    }
    return "";
}

} // namespace basTestChem
