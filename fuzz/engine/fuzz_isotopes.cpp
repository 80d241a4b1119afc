// Any bytes as a formula, up to 40,000: the isotope pattern must not crash, must give up exactly
// where the evaluator does or name an element of the formula, and its peaks must be in mass order
// with the largest at 100 and none below the threshold. Unit resolution and fine structure agree
// on everything but the peaks, except that only the fine structure may run out of room.

#include "engine/basTestChem.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace basTestChem = tessaro::basTestChem;
using basTestChem::PatternFailure;

namespace {

void Check(std::string_view formula, const basTestChem::IsotopePattern& pattern,
           const basTestChem::Evaluation& evaluation, double threshold) {
    if ((pattern.failure == PatternFailure::InputError) !=
        (evaluation.failure != basTestChem::Failure::None))
        std::abort();
    if (std::bit_cast<std::uint32_t>(pattern.evaluation.weight) !=
        std::bit_cast<std::uint32_t>(evaluation.weight))
        std::abort();
    const std::string text = basTestChem::PatternFailureText(pattern);
    if (pattern.failure != PatternFailure::None) {
        if (!pattern.peaks.empty() || pattern.monoisotopic != 0.0 || pattern.nominal != 0)
            std::abort();
        const bool named = pattern.failure == PatternFailure::NoNaturalIsotopes ||
                           pattern.failure == PatternFailure::FractionalCount;
        if (named != !pattern.symbol.empty())
            std::abort();
        if (named && (text.find(pattern.symbol) == std::string::npos ||
                      formula.find(pattern.symbol) == std::string_view::npos))
            std::abort();
        if (text.empty() != (pattern.failure == PatternFailure::InputError))
            std::abort();
        return;
    }
    if (!text.empty() || pattern.peaks.empty() || !(pattern.monoisotopic > 0.0) ||
        !std::isfinite(pattern.monoisotopic) || pattern.nominal <= 0)
        std::abort();
    double largest = 0.0;
    for (std::size_t k = 0; k < pattern.peaks.size(); ++k) {
        const basTestChem::Peak& peak = pattern.peaks[k];
        if (!std::isfinite(peak.mass) || peak.intensity < threshold ||
            peak.intensity > 100.0 + 1e-9)
            std::abort();
        if (k > 0 && !(peak.mass > pattern.peaks[k - 1].mass))
            std::abort();
        largest = std::max(largest, peak.intensity);
    }
    if (std::abs(largest - 100.0) > 1e-9)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 40000)
        return 0;
    const std::string_view formula(reinterpret_cast<const char*>(data), size);
    const basTestChem::Evaluation evaluation = basTestChem::Evaluate(formula);
    basTestChem::PatternOptions options;
    const basTestChem::IsotopePattern unit = basTestChem::Pattern(formula, options);
    Check(formula, unit, evaluation, options.threshold);
    options.fine = true;
    const basTestChem::IsotopePattern fine = basTestChem::Pattern(formula, options);
    Check(formula, fine, evaluation, options.threshold);
    if (fine.failure != unit.failure &&
        !(fine.failure == PatternFailure::TooManyAtoms && unit.failure == PatternFailure::None))
        std::abort();
    if (fine.failure == PatternFailure::None &&
        (fine.monoisotopic != unit.monoisotopic || fine.nominal != unit.nominal))
        std::abort();
    return 0;
}
