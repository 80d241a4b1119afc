/*
 * Turns an isotope pattern into tab-separated lines: the monoisotopic mass and each peak, one
 * reason line for a failed pattern, or nothing for an input error.
 */
#include "IsotopeLines.h"

#include "engine/ResultText.h"

namespace tessaro {

std::string IsotopeLines(const basTestChem::IsotopePattern& pattern,
                         std::string_view decimalSeparator) {
    std::string text;
    switch (pattern.failure) {
    case basTestChem::PatternFailure::InputError:
        return text;
    case basTestChem::PatternFailure::None:
        break;
    // Every other failure becomes a single line of the word, a tab and the reason, with no peaks
    // after it.
    default:
        text += NoPatternWord;
        text += '\t';
        text += basTestChem::PatternFailureText(pattern);
        text += '\n';
        return text;
    }
    text += "monoisotopic\t";
    basTestChem::AppendFixed(text, pattern.monoisotopic, basTestChem::PeakMassDecimals,
                             decimalSeparator);
    text += '\n';
    // Peaks are written in the order the pattern holds them; an empty list leaves only the
    // monoisotopic line.
    for (const basTestChem::Peak& peak : pattern.peaks) {
        basTestChem::AppendFixed(text, peak.mass, basTestChem::PeakMassDecimals, decimalSeparator);
        text += '\t';
        basTestChem::AppendFixed(text, peak.intensity, basTestChem::PeakIntensityDecimals,
                                 decimalSeparator);
        text += '\n';
    }
    return text;
}

} // namespace tessaro
