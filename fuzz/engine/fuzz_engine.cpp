// Any bytes as a formula, up to 40,000 (past the longest formula): the engine must not crash,
// must agree bit for bit with the literal rules, and its failure report, composition and
// reading of copied Unicode (whole or in pieces) must agree with its value.

#include "engine/basTestChem.h"
#include "support/LiteralEngine.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace basTestChem = tessaro::basTestChem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 40000)
        return 0;
    const std::string_view formula(reinterpret_cast<const char*>(data), size);
    const basTestChem::Evaluation evaluation = basTestChem::Evaluate(formula);
    // The literal rules are quadratic: longer texts are checked by the engine's own agreement.
    if (size <= 4096) {
        const float slow = literal::CalculateWeight(formula);
        if (std::bit_cast<std::uint32_t>(evaluation.weight) != std::bit_cast<std::uint32_t>(slow))
            std::abort();
    }
    if (std::bit_cast<std::uint32_t>(basTestChem::CalculateWeight(formula)) !=
        std::bit_cast<std::uint32_t>(evaluation.weight))
        std::abort();
    if ((size > static_cast<std::size_t>(basTestChem::MaxFormulaLength)) !=
        (evaluation.failure == basTestChem::Failure::TooLong))
        std::abort();
    if ((evaluation.failure == basTestChem::Failure::None) != (evaluation.weight > 0.0f))
        std::abort();
    if (evaluation.position < 0 || evaluation.position > static_cast<int>(size) + 1)
        std::abort();
    // A second decimal comma is blamed on that very comma.
    if (evaluation.failure == basTestChem::Failure::SecondComma &&
        (evaluation.position < 1 ||
         formula[static_cast<std::size_t>(evaluation.position - 1)] != ','))
        std::abort();
    // Every failure has a reason, and only a failure.
    if (basTestChem::ReasonText(formula, evaluation).empty() !=
        (evaluation.failure == basTestChem::Failure::None))
        std::abort();
    const std::string text = basTestChem::ResultText(formula, ",");
    if (size > 0 && text.empty())
        std::abort();

    // A valid formula has at least one element, each with a finite share; an invalid one none.
    const auto shares = basTestChem::Composition(formula);
    if (shares.empty() != (evaluation.failure != basTestChem::Failure::None))
        std::abort();
    for (const auto& share : shares) {
        if (!(share.percent >= 0.0 && std::isfinite(share.percent)) || share.symbol.empty())
            std::abort();
    }

    // Copied Unicode only ever shrinks to ASCII replacements; ASCII text stays as it is.
    const std::string plain = basTestChem::PlainFormula(formula);
    if (plain.size() > size)
        std::abort();
    bool ascii = true;
    for (const char c : formula)
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    if (ascii && plain != formula)
        std::abort();
    // Read in two pieces split between characters, as typed, it reads as it does whole.
    std::size_t half = size / 2;
    while (half < size && (static_cast<unsigned char>(formula[half]) & 0xC0) == 0x80)
        ++half;
    basTestChem::PlainFormulaReader reader;
    std::string pieces = reader.Read(formula.substr(0, half)).text;
    const std::size_t spaces =
        pieces.size() - std::min(pieces.size(), pieces.find_last_not_of(' ') + 1);
    const basTestChem::PlainPiece second = reader.Read(formula.substr(half), spaces);
    pieces.resize(pieces.size() - second.dropBefore);
    if (pieces + second.text != plain)
        std::abort();
    return 0;
}
