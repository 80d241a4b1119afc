// Any bytes as a formula: the engine must not crash, must agree bit for bit with the literal
// rules, and its failure report must agree with its value.

#include "LiteralEngine.h"
#include "basTestChem.h"

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The literal rules are quadratic; longer texts only slow the search down.
    if (size > 4096)
        return 0;
    const std::string_view formula(reinterpret_cast<const char*>(data), size);
    const basTestChem::Evaluation evaluation = basTestChem::Evaluate(formula);
    const float slow = literal::CalculateWeight(formula);
    if (std::bit_cast<std::uint32_t>(evaluation.weight) != std::bit_cast<std::uint32_t>(slow))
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
    const std::string text = basTestChem::ResultText(formula, ",");
    if (size > 0 && text.empty())
        std::abort();
    return 0;
}
