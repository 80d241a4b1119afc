#include "engine/Composition.h"

#include "engine/Evaluator.h"
#include "engine/ResultText.h"
#include "engine/WeightTable.h"

#include <charconv>

namespace tessaro::basTestChem {

Analysis Analyse(std::string_view formula, WeightSet set) {
    thread_local std::vector<detail::Atom> atoms;
    Analysis analysis{detail::EvaluateAtoms(formula, atoms, set), {}};
    if (analysis.evaluation.failure != Failure::None)
        return analysis;
    std::vector<ElementShare>& shares = analysis.shares;
    // A formula names few distinct elements; a linear search keeps their first-appearance order.
    std::vector<float> weights;
    for (const detail::Atom& atom : atoms) {
        const std::string_view symbol = MatchSymbol(formula, atom.position).symbol;
        std::size_t e = 0;
        while (e < shares.size() && shares[e].symbol != symbol)
            ++e;
        if (e == shares.size()) {
            shares.push_back({symbol, 0.0f, 0.0});
            weights.push_back(atom.weight);
        }
        shares[e].count = shares[e].count + atom.count;
    }
    const double mass = analysis.evaluation.weight;
    for (std::size_t e = 0; e < shares.size(); ++e)
        shares[e].percent = 100.0 * double(shares[e].count) * double(weights[e]) / mass;
    return analysis;
}

std::vector<ElementShare> Composition(std::string_view formula) {
    return Analyse(formula).shares;
}

std::string CompositionText(const std::vector<ElementShare>& shares,
                            std::string_view decimalSeparator) {
    std::string text;
    for (const ElementShare& share : shares) {
        text += share.symbol;
        text += '\t';
        text += FormatMass(share.count, decimalSeparator);
        text += '\t';
        char buffer[400]; // room for any double in fixed notation
        const auto written = std::to_chars(buffer, buffer + sizeof buffer, share.percent,
                                           std::chars_format::fixed, 2);
        for (const char* c = buffer; c != written.ptr; ++c) {
            if (*c == '.')
                text += decimalSeparator;
            else
                text += *c;
        }
        text += '\n';
    }
    return text;
}

std::string CompositionText(std::string_view formula, std::string_view decimalSeparator) {
    return CompositionText(Composition(formula), decimalSeparator);
}

} // namespace tessaro::basTestChem
