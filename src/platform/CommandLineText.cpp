/*
 * Picks a text's language at run time and fills in its numbered placeholders.
 */
#include "platform/CommandLineText.h"

namespace tessaro {

std::string_view CommandLineText::In(std::string_view language) const noexcept {
    if (language == "cs")
        return czech_;
    if (language == "de")
        return german_;
    return english_;
}

std::string Filled(std::string_view text, std::initializer_list<std::string_view> values) {
    std::string filled;
    filled.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool placeholder =
            text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9';
        // %1 maps to index 0 and %9 to index 8; a placeholder beyond the given values, such as %3
        // with two values, is copied as written.
        const auto index = placeholder ? static_cast<std::size_t>(text[i + 1] - '1') : 0;
        if (placeholder && index < values.size()) {
            filled += values.begin()[index];
            // Skips the digit so that it is not copied after the value.
            ++i;
        } else {
            filled += text[i];
        }
    }
    return filled;
}

} // namespace tessaro
