#include "IsotopeLines.h"

#include <array>
#include <charconv>

namespace tessaro {
namespace {

// A number with a fixed count of decimals; to_chars ignores the C locale, so the separator is
// put in by hand as the mass columns do.
void AppendFixed(std::string& text, double value, int decimals, std::string_view separator) {
    std::array<char, 64> digits{};
    const auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), value,
                                            std::chars_format::fixed, decimals);
    const std::string_view written(
        digits.data(), error == std::errc{} ? static_cast<std::size_t>(end - digits.data()) : 0);
    const std::size_t point = written.find('.');
    if (point == std::string_view::npos) {
        text += written;
        return;
    }
    text += written.substr(0, point);
    text += separator;
    text += written.substr(point + 1);
}

} // namespace

std::string IsotopeLines(const basTestChem::IsotopePattern& pattern,
                         std::string_view decimalSeparator) {
    std::string text;
    switch (pattern.failure) {
    case basTestChem::PatternFailure::InputError:
        return text;
    case basTestChem::PatternFailure::None:
        break;
    default:
        text += NoPatternWord;
        text += '\t';
        text += basTestChem::PatternFailureText(pattern);
        text += '\n';
        return text;
    }
    text += "monoisotopic\t";
    AppendFixed(text, pattern.monoisotopic, 5, decimalSeparator);
    text += '\n';
    for (const basTestChem::Peak& peak : pattern.peaks) {
        AppendFixed(text, peak.mass, 5, decimalSeparator);
        text += '\t';
        AppendFixed(text, peak.intensity, 2, decimalSeparator);
        text += '\n';
    }
    return text;
}

} // namespace tessaro
