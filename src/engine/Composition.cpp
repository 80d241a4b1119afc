#include "engine/Composition.h"

#include "engine/Evaluator.h"
#include "engine/ResultText.h"
#include "engine/WeightTable.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace tessaro::basTestChem {

namespace {

// Two decimals of a percent as std::to_chars's fixed notation writes them, rounded from the
// exact value. Scaled by 100 below 10^8, a value is off its exact product by at most 2^-27, so
// away from a half the nearer integer is the exact rounding: written at out, which has room for
// PercentRoom characters and the separator, giving the end. Zero, signs, large values and
// near-halves give nullptr, for AppendPercentByText.
constexpr std::size_t PercentRoom = 9; // six whole digits, the separator aside, and two decimals

char* WritePercent(char* out, double percent, std::string_view decimalSeparator) noexcept {
    const double scaled = percent * 100.0;
    if (!(percent > 0.0 && scaled < 1e8))
        return nullptr;
    auto hundredths = static_cast<std::uint32_t>(scaled); // the floor, the value being positive
    const double fraction = scaled - hundredths;
    if (!(std::abs(fraction - 0.5) > 1e-6))
        return nullptr;
    hundredths += fraction > 0.5 ? 1u : 0u;
    out = std::to_chars(out, out + PercentRoom, hundredths / 100).ptr;
    out = std::copy(decimalSeparator.begin(), decimalSeparator.end(), out);
    *out++ = static_cast<char>('0' + hundredths / 10 % 10);
    *out++ = static_cast<char>('0' + hundredths % 10);
    return out;
}

void AppendPercentByText(std::string& text, double percent, std::string_view decimalSeparator) {
    char buffer[400]; // room for any double in fixed notation
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, percent, std::chars_format::fixed, 2);
    for (const char* c = buffer; c != written.ptr; ++c) {
        if (*c == '.')
            text += decimalSeparator;
        else
            text += *c;
    }
}

} // namespace

Analysis Analyse(std::string_view formula, WeightSet set) {
    Analysis analysis;
    Analyse(formula, set, analysis);
    return analysis;
}

void Analyse(std::string_view formula, WeightSet set, Analysis& analysis) {
    thread_local std::vector<detail::Atom> atoms;
    thread_local std::vector<float> weights;
    analysis.evaluation = detail::EvaluateAtoms(formula, atoms, set);
    std::vector<ElementShare>& shares = analysis.shares;
    shares.clear();
    if (analysis.evaluation.failure != Failure::None)
        return;
    // A formula names few distinct elements; a linear search keeps their first-appearance order.
    weights.clear();
    for (const detail::Atom& atom : atoms) {
        const std::string_view symbol = MatchSymbol(formula, atom.position).symbol;
        std::size_t e = 0;
        // Every symbol is the table's own text, so one element's symbols share their address.
        while (e < shares.size() && shares[e].symbol.data() != symbol.data())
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
}

std::vector<ElementShare> Composition(std::string_view formula) {
    return Analyse(formula).shares;
}

void AppendCompositionText(std::string& text, const std::vector<ElementShare>& shares,
                           std::string_view decimalSeparator) {
    // The lines are written in place, in room made for the longest of them.
    std::size_t symbolRoom = 0;
    for (const ElementShare& share : shares)
        symbolRoom = std::max(symbolRoom, share.symbol.size());
    const std::size_t lineRoom =
        symbolRoom + 1 + NumberRoom + 1 + PercentRoom + 1 + 2 * decimalSeparator.size();
    std::size_t written = text.size();
    for (std::size_t s = 0; s < shares.size(); ++s) {
        const ElementShare& share = shares[s];
        if (text.size() < written + lineRoom)
            text.resize(written + lineRoom * (shares.size() - s));
        char* const line = text.data() + written;
        char* at = std::copy(share.symbol.begin(), share.symbol.end(), line);
        *at++ = '\t';
        at = WriteNumber(at, static_cast<double>(share.count), decimalSeparator);
        *at++ = '\t';
        if (char* const end = WritePercent(at, share.percent, decimalSeparator)) {
            *end = '\n';
            written = static_cast<std::size_t>(end + 1 - text.data());
        } else {
            text.resize(static_cast<std::size_t>(at - text.data()));
            AppendPercentByText(text, share.percent, decimalSeparator);
            text += '\n';
            written = text.size();
        }
    }
    text.resize(written);
}

std::string CompositionText(const std::vector<ElementShare>& shares,
                            std::string_view decimalSeparator) {
    std::string text;
    AppendCompositionText(text, shares, decimalSeparator);
    return text;
}

std::string CompositionText(std::string_view formula, std::string_view decimalSeparator) {
    return CompositionText(Composition(formula), decimalSeparator);
}

} // namespace tessaro::basTestChem
