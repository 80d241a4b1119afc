#pragma once

// The isotope pattern of a formula: its monoisotopic and nominal masses and the peaks a mass
// spectrometer would see, at unit resolution (one peak per nominal mass, at the intensity-weighted
// mean mass) or as the fine structure. The counts are the evaluator's, after all multipliers.

#include "engine/Evaluator.h"

#include <string>
#include <string_view>
#include <vector>

namespace tessaro::basTestChem {

/// One peak: its mass in daltons and its intensity relative to the largest peak (100).
struct Peak {
    double mass;
    double intensity;
};

/// Decimals of a peak's mass (and the monoisotopic mass) and of its intensity where written.
inline constexpr int PeakMassDecimals = 5;
inline constexpr int PeakIntensityDecimals = 2;

/// How the peaks are computed and which are kept.
struct PatternOptions {
    /// Peaks below this percentage of the largest peak are left out.
    double threshold = 0.01;
    /// Keep the fine structure instead of merging the peaks of each nominal mass.
    bool fine = false;
};

/// Why a valid formula has no pattern.
enum class PatternFailure {
    None,
    InputError,        ///< the formula gives "input error"
    NoNaturalIsotopes, ///< an element without a natural isotopic composition
    FractionalCount,   ///< an element whose total count is not a whole number
    TooManyAtoms,      ///< a pattern too wide to compute in reasonable time and memory
};

/// A formula's isotope pattern. For a formula without one, failure says why and symbol names the
/// element to blame (the first in reading order); the peaks are then empty.
struct IsotopePattern {
    Evaluation evaluation;
    PatternFailure failure = PatternFailure::None;
    std::string_view symbol;
    /// The sum of the masses of each element's most abundant isotope.
    double monoisotopic = 0.0;
    /// The sum of the mass numbers of those isotopes.
    long long nominal = 0;
    /// In order of mass; the largest has intensity 100.
    std::vector<Peak> peaks;
};

/// The isotope pattern of the formula. The molar mass in evaluation is the classic table's.
IsotopePattern Pattern(std::string_view formula, const PatternOptions& options = {});

/// Why the formula has no pattern, in a short English sentence ("no natural isotopic composition
/// for Tc"); empty when it has one or gives "input error".
std::string PatternFailureText(const IsotopePattern& pattern);

} // namespace tessaro::basTestChem
