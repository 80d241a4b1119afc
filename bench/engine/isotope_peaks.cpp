// Prints the isotope pattern of each formula read from standard input, one peak a line as
// "formula TAB mass TAB intensity" in full precision, for the comparison in isotopes-vs-peer/.
// "--fine" keeps the fine structure; a formula without a pattern gets "formula TAB -" instead.

#include "engine/IsotopePattern.h"

#include <cstdio>
#include <iostream>
#include <string>

namespace basTestChem = tessaro::basTestChem;

int main(int argc, char** argv) {
    basTestChem::PatternOptions options;
    options.fine = argc > 1 && std::string(argv[1]) == "--fine";
    std::string formula;
    while (std::getline(std::cin, formula)) {
        const basTestChem::IsotopePattern pattern = basTestChem::Pattern(formula, options);
        if (pattern.peaks.empty())
            std::printf("%s\t-\n", formula.c_str());
        for (const basTestChem::Peak& peak : pattern.peaks)
            std::printf("%s\t%.9f\t%.9f\n", formula.c_str(), peak.mass, peak.intensity);
    }
    return 0;
}
