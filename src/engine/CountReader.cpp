#include "engine/CountReader.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace tessaro::basTestChem::detail {
namespace {

// strtof rounds correctly; the C locale makes the point the decimal sign whatever the user's.
locale_t CLocale() noexcept {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

} // namespace

CountRead ConvertDecimal(std::string_view text, int start, int next) {
    std::string number(
        text.substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(next - start)));
    for (char& c : number) {
        if (c == ',')
            c = '.';
    }
    const float value = strtof_l(number.c_str(), nullptr, CLocale());
    // Overflow is a failure; a value too small for single precision is simply that small.
    if (std::isinf(value))
        return {0.0f, next, Failure::NumberOutOfRange, start};
    return {value, next};
}

} // namespace tessaro::basTestChem::detail
