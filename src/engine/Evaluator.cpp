#include "engine/Evaluator.h"

#include "engine/Characters.h"
#include "engine/CountReader.h"
#include "engine/Multipliers.h"
#include "engine/ScratchArray.h"
#include "engine/WeightTable.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <span>
#include <type_traits>
#include <vector>

// Marks the failure texts for the windows' translations, which find them by this name; the engine
// and the command line keep them English.
#define QT_TRANSLATE_NOOP(context, text) text

// One scan reads the formula from left to right and sums the atoms in position order as their
// counts become final. A leading coefficient or a group multiplies the atoms from its number up
// to the next group mark; groups never overlap, and a group's pair is made before any bracket
// pair around its atoms, so its multiplier is applied to each atom as it is read. Brackets pair
// each closing with the nearest unpaired opening (a stack), and each pair multiplies the atoms
// inside it as it closes, in the order the pairs are made. Those atoms wait until the outermost
// pair closes and then join the sum. Deep nesting around many atoms would make that quadratic,
// so past a limit the remaining pairs wait as well and Multipliers.h applies them together. An
// atom outside every bracket is final when it is read.
//
// A failure of the scan ends it at once. After it, the faults found on the way are reported in
// this order: the bracket fault first in the text; a count out of range, at the first pair in
// pairing order whose product left single precision; a pair with no atom inside, the first in
// pairing order; a sum out of range; a total of 0 or below.

namespace tessaro::basTestChem {

namespace {

using detail::Pair;

/// An opening bracket not yet paired.
struct Opening {
    int position;
    int atom; // the atoms waiting when it was read
};

// The atoms waiting for their brackets' multipliers, as parallel arrays so that a pair's
// multiplier runs over contiguous counts; with every atom kept, all of them.
struct Scratch {
    detail::ScratchArray<int> atomPosition; // only when every atom is kept
    detail::ScratchArray<float> atomWeight;
    detail::ScratchArray<float> atomCount;
    detail::ScratchArray<Pair> pairs;
    detail::ScratchArray<Opening> openStack;

    void Clear() noexcept {
        atomPosition.Clear();
        atomWeight.Clear();
        atomCount.Clear();
        pairs.Clear();
        openStack.Clear();
    }
};

Scratch& ClearedScratch() noexcept {
    thread_local Scratch scratch;
    scratch.Clear();
    return scratch;
}

// The outcome in the form it is returned in. The weight and the failure share one register; built
// field by field, the compiler stores them apart and reads them back as one, which the processor
// cannot forward from its store buffer and waits out (a fifth of an evaluation's time). Stored
// as one word, they are forwarded at once.
Evaluation Outcome(float weight, Failure failure, int position) noexcept {
    static_assert(offsetof(Evaluation, weight) == 0 && offsetof(Evaluation, failure) == 4 &&
                  sizeof(Failure) == 4 && std::endian::native == std::endian::little &&
                  std::is_trivially_copyable_v<Evaluation>);
    const std::uint64_t word = std::bit_cast<std::uint32_t>(weight) |
                               std::uint64_t{static_cast<std::uint32_t>(failure)} << 32;
    Evaluation evaluation;
    std::memcpy(static_cast<void*>(&evaluation), &word, sizeof word);
    evaluation.position = position;
    return evaluation;
}

Evaluation Fail(Failure failure, int position) noexcept {
    return Outcome(0.0f, failure, position);
}

bool IsFinite(float value) noexcept {
    return (std::bit_cast<std::uint32_t>(value) & 0x7f800000u) != 0x7f800000u;
}

// Larger than the place of any pair.
constexpr int NoPair = std::numeric_limits<int>::max();

class Scan {
public:
    /// keepAll keeps every atom with its final count in the scratch arrays; set gives the atoms'
    /// weights.
    Scan(std::string_view text, bool keepAll, WeightSet set) noexcept
        : text_(text), set_(set), keepAll_(keepAll) {
        if (keepAll)
            s_ = &ClearedScratch();
    }

    /// Reads the formula and settles its outcome, which Weight and Result give.
    void Run() noexcept {
        if (!Read() || MarkFault(failure_, failedAt_)) {
            sum_ = 0.0f;
        } else if (!IsFinite(sum_)) {
            sum_ = 0.0f;
            failure_ = Failure::SumOutOfRange;
        } else if (!(sum_ > 0.0f)) {
            failure_ = sawAtom_ ? Failure::NotPositive : Failure::NoAtom;
        }
    }

    /// The mass, 0 when the formula failed before a total was reached.
    float Weight() const noexcept { return sum_; }

    /// The mass with why and where the formula failed.
    Evaluation Result() const noexcept { return Outcome(sum_, failure_, failedAt_); }

    /// The kept atoms, with every atom kept.
    const Scratch& Kept() const noexcept { return *s_; }

private:
    // Reads every character; false, with the failure set, at the first that is not accepted. The
    // state that symbols touch is kept in locals, so that it stays in registers.
    bool Read() noexcept {
        const std::string_view text = text_;
        const int n = static_cast<int>(text.size());
        const WeightEntry* const table = detail::Entries(set_);
        const auto at = [text](int q) {
            return text[static_cast<std::size_t>(q - 1)];
        };
        float sum = 0.0f;
        bool sawAtom = false;
        bool waiting = keepAll_; // atoms wait in the scratch arrays: inside brackets, or all kept
        int p = 1;
        while (p <= n) {
            const char c = at(p);
            if (c >= 'A' && c <= 'Z') {
                const SymbolMatch symbol = detail::SymbolAt(&text[static_cast<std::size_t>(p - 1)],
                                                            text.data() + n, table);
                if (!symbol.matched)
                    return Stop(Failure::UnknownSymbol, p) != 0;
                sawAtom = true;
                const CountRead read = ReadCount(text, p, symbol.length == 1);
                if (!Accept(read))
                    return false;
                float count = read.value;
                if (p < groupEnd_) {
                    count = count * groupMultiplier_;
                    groupHasAtom_ = true;
                    if (!IsFinite(count))
                        NoteOverflow(groupOrder_, groupEnd_ <= n ? groupEnd_ : groupMark_);
                }
                if (waiting) {
                    if (keepAll_)
                        s_->atomPosition.Append(p);
                    s_->atomWeight.Append(symbol.weight);
                    s_->atomCount.Append(count);
                    // Outside brackets only when every atom is kept: it is final at once.
                    if (depth_ == 0) {
                        const float product = symbol.weight * count;
                        sum = sum + product;
                        ++waitingFrom_;
                    }
                } else {
                    const float product = symbol.weight * count;
                    sum = sum + product;
                }
                p = read.next;
                continue;
            }
            if (IsDigit(c)) {
                // At p = 1 a leading coefficient; later a digit that no number took does nothing.
                p = p == 1 ? Group(0) : p + 1;
            } else if (c == ',') {
                ++p; // a comma that no number took does nothing
            } else if (c == '(' || c == '[' || c == '{') {
                Open(p);
                waiting = true;
                ++p;
            } else if (c == ')' || c == ']' || c == '}') {
                const CountRead multiplier = ReadCount(text, p, true);
                if (!Accept(multiplier))
                    return false;
                if (Close(p, multiplier.value)) {
                    sum = SumWaiting(sum);
                    waiting = keepAll_;
                }
                p = multiplier.next;
            } else if (IsGroupMark(c)) {
                // A lone space, point or x is ignored.
                p = p < n && IsDigit(at(p + 1)) ? Group(p) : p + 1;
            } else if (c >= 'a' && c <= 'z') {
                // After a capital read as a one-letter symbol, the two letters make no symbol.
                if (p > 1 && at(p - 1) >= 'A' && at(p - 1) <= 'Z')
                    return Stop(Failure::UnknownSymbol, p - 1) != 0;
                return Stop(Failure::LowerCase, p) != 0;
            } else {
                return Stop(Failure::UnknownCharacter, p) != 0;
            }
            if (p == 0)
                return false;
        }
        EndGroup();
        sum_ = sum;
        sawAtom_ = sawAtom;
        return true;
    }

    // A leading coefficient (p = 0) or a group introduced at p, spanning to the next group mark:
    // the position after its number, or 0 with the failure set.
    [[gnu::always_inline]] int Group(int p) noexcept {
        const int n = static_cast<int>(text_.size());
        const bool coefficient = p == 0;
        const int mark = coefficient ? 1 : p;
        const int afterDigit = p + 2;
        if (afterDigit <= n && IsBracket(text_[static_cast<std::size_t>(afterDigit - 1)]))
            return Stop(coefficient ? Failure::BracketAfterCoefficient
                                    : Failure::BracketAfterGroupNumber,
                        afterDigit);
        const CountRead multiplier = ReadCount(text_, p, true);
        if (!Accept(multiplier))
            return 0;
        const int next = multiplier.next;
        // A number at the end of the text, or ended at once by the next group mark, has no atom
        // to multiply.
        if (next > n)
            return Stop(Failure::EnclosesNoAtom, mark);
        if (IsGroupMark(text_[static_cast<std::size_t>(next - 1)]))
            return Stop(coefficient ? Failure::MarkAfterCoefficient : Failure::MarkAfterGroupNumber,
                        next);
        // The mark that starts this group ended the one before it.
        EndGroup();
        groupMark_ = mark;
        groupEnd_ = FindGroupEnd(text_, next - 1);
        groupMultiplier_ = multiplier.value;
        groupOrder_ = pairsMade_++;
        groupHasAtom_ = false;
        return next;
    }

    // The group before the next one, or the last one at the end of the text.
    void EndGroup() noexcept {
        if (groupMark_ != 0 && !groupHasAtom_)
            NoteUnused(groupOrder_, groupMark_);
    }

    // Notes why the scan stops; 0, which reads as false and as no next position.
    int Stop(Failure failure, int position) noexcept {
        failure_ = failure;
        failedAt_ = position;
        return 0;
    }

    // False, with the failure set, when the number could not be read.
    bool Accept(const CountRead& number) noexcept {
        return number.failure == Failure::None || Stop(number.failure, number.position) != 0;
    }

    void Open(int position) {
        if (s_ == nullptr)
            s_ = &ClearedScratch();
        s_->openStack.Append({position, static_cast<int>(s_->atomCount.Size())});
        ++depth_;
    }

    // Pairs a closing with the nearest unpaired opening before it and multiplies the atoms
    // inside; true when that closed the outermost pair, whose atoms then join the sum.
    bool Close(int position, float multiplier) noexcept {
        if (depth_ == 0) {
            unopened_ = unopened_ == 0 ? position : unopened_;
            return false;
        }
        const Opening opening = s_->openStack.Back();
        s_->openStack.PopBack();
        --depth_;
        const int order = pairsMade_++;
        if (opening.position == position - 1 && emptyAt_ == 0)
            emptyAt_ = opening.position;
        const int atoms = static_cast<int>(s_->atomCount.Size());
        const int inside = atoms - opening.atom;
        if (inside == 0) {
            NoteUnused(order, opening.position);
        } else if (multiplier != 1.0f) {
            // At once while the work stays small; beyond that the rest of the pairs go to the
            // multiplier step together, which can share the work out.
            if (s_->pairs.Empty() &&
                work_ + static_cast<std::size_t>(inside) <= detail::WorkAsPairsClose) {
                work_ += static_cast<std::size_t>(inside);
                if (!detail::Multiply(s_->atomCount.begin(), opening.atom, atoms, multiplier))
                    NoteOverflow(order, position);
            } else {
                s_->pairs.Append({multiplier, opening.atom - waitingFrom_, atoms - waitingFrom_,
                                  position, order});
            }
        }
        return depth_ == 0;
    }

    // Applies the pairs left to the atoms that waited for them, and adds those atoms to sum.
    float SumWaiting(float sum) noexcept {
        const std::size_t from = static_cast<std::size_t>(waitingFrom_);
        const std::span<float> counts = s_->atomCount.Span().subspan(from);
        if (!s_->pairs.Empty()) {
            const int overflow = detail::ApplyMultipliers(counts, s_->pairs.Span());
            if (overflow >= 0) {
                const Pair& pair = s_->pairs[static_cast<std::size_t>(overflow)];
                NoteOverflow(pair.order, pair.closing);
            }
            s_->pairs.Clear();
        }
        for (std::size_t a = 0; a < counts.size(); ++a) {
            const float product = s_->atomWeight[from + a] * counts[a];
            sum = sum + product;
        }
        work_ = 0;
        if (keepAll_) {
            waitingFrom_ = static_cast<int>(s_->atomCount.Size());
        } else {
            s_->atomPosition.Clear();
            s_->atomWeight.Clear();
            s_->atomCount.Clear();
        }
        return sum;
    }

    void NoteOverflow(int order, int position) noexcept {
        if (order < overflowOrder_) {
            overflowOrder_ = order;
            overflowAt_ = position;
        }
    }

    void NoteUnused(int order, int position) noexcept {
        if (order < unusedOrder_) {
            unusedOrder_ = order;
            unusedAt_ = position;
        }
    }

    /// After the scan: the bracket fault that comes first in the text, else a count out of range,
    /// else a pair with no atom inside. False when none, which most formulas tell at once.
    bool MarkFault(Failure& failure, int& position) const noexcept {
        if ((unopened_ | emptyAt_ | depth_) == 0 && overflowOrder_ == NoPair &&
            unusedOrder_ == NoPair)
            return false;
        const auto consider = [&](Failure fault, int at) {
            if (at != 0 && (failure == Failure::None || at < position)) {
                failure = fault;
                position = at;
            }
        };
        consider(Failure::ClosingWithoutOpening, unopened_);
        if (depth_ != 0)
            consider(Failure::OpeningWithoutClosing, s_->openStack.Front().position);
        consider(Failure::EmptyBrackets, emptyAt_);
        if (failure != Failure::None)
            return true;
        if (overflowOrder_ != NoPair) {
            failure = Failure::SumOutOfRange;
            position = overflowAt_;
        } else if (unusedOrder_ != NoPair) {
            failure = Failure::EnclosesNoAtom;
            position = unusedAt_;
        }
        return failure != Failure::None;
    }

    std::string_view text_;
    WeightSet set_;
    bool keepAll_;
    Scratch* s_ = nullptr; // taken at the first bracket, or at once when every atom is kept
    float sum_ = 0.0f;
    bool sawAtom_ = false;
    int depth_ = 0; // the brackets open
    int pairsMade_ = 0;
    // The group or leading coefficient that the scan is in or has last left: its mark (0 before
    // any), the position of the next group mark, its multiplier, its place among the pairs, and
    // whether an atom lay inside it.
    int groupMark_ = 0;
    int groupEnd_ = 0;
    float groupMultiplier_ = 1.0f;
    int groupOrder_ = 0;
    bool groupHasAtom_ = false;
    int waitingFrom_ = 0;  // the first kept atom whose brackets have not all closed
    std::size_t work_ = 0; // multiplications done at once for the waiting atoms
    int unopened_ = 0;     // the first closing bracket with nothing open before it
    int emptyAt_ = 0;      // the opening of the first empty pair of brackets
    int overflowOrder_ = NoPair;
    int overflowAt_ = 0;
    int unusedOrder_ = NoPair;
    int unusedAt_ = 0;
    Failure failure_ = Failure::None; // why the scan stopped
    int failedAt_ = 0;
};

bool IsTooLong(std::string_view formula) noexcept {
    return formula.size() > static_cast<std::size_t>(MaxFormulaLength);
}

} // namespace

Evaluation Evaluate(std::string_view formula, WeightSet set) noexcept {
    if (IsTooLong(formula))
        return Fail(Failure::TooLong, MaxFormulaLength + 1);
    Scan scan(formula, false, set);
    scan.Run();
    return scan.Result();
}

Evaluation detail::EvaluateAtoms(std::string_view formula, std::vector<Atom>& atoms,
                                 WeightSet set) {
    atoms.clear();
    if (IsTooLong(formula))
        return Fail(Failure::TooLong, MaxFormulaLength + 1);
    Scan scan(formula, true, set);
    scan.Run();
    const Evaluation evaluation = scan.Result();
    if (evaluation.failure != Failure::None)
        return evaluation;
    const Scratch& s = scan.Kept();
    atoms.reserve(s.atomCount.Size());
    for (std::size_t a = 0; a < s.atomCount.Size(); ++a)
        atoms.push_back({s.atomPosition[a], s.atomWeight[a], s.atomCount[a]});
    return evaluation;
}

float CalculateWeight(std::string_view formula, WeightSet set) noexcept {
    if (IsTooLong(formula))
        return 0.0f;
    Scan scan(formula, false, set);
    scan.Run();
    return scan.Weight();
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
