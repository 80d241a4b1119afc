#include "UiLanguage.h"

#include <array>
#include <cstdlib>
#include <string_view>

namespace tessaro {
namespace {

// The languages of the program's texts; English, the program's own, is the empty code.
constexpr std::array<std::string_view, 3> Languages{"en", "cs", "de"};

// The language part of a locale name: "de" of "de_AT.UTF-8@euro".
std::string_view LanguagePart(std::string_view locale) {
    return locale.substr(0, locale.find_first_of("_.@"));
}

// The program's code for a locale name's language, or nothing when the program lacks it.
const std::string_view* Known(std::string_view locale) {
    for (const std::string_view& language : Languages)
        if (LanguagePart(locale) == language)
            return &language;
    return nullptr;
}

std::string Code(const std::string_view* known) {
    return *known == "en" ? std::string() : std::string(*known);
}

} // namespace

std::string UiLanguage(const EnvironmentReader& environment) {
    auto value = [&](const char* name) -> std::string_view {
        const char* text = environment(name);
        return text ? std::string_view(text) : std::string_view();
    };
    std::string_view messages = value("LC_ALL");
    if (messages.empty())
        messages = value("LC_MESSAGES");
    if (messages.empty())
        messages = value("LANG");
    if (messages.empty() || messages == "POSIX" || LanguagePart(messages) == "C")
        return {};

    std::string_view list = value("LANGUAGE");
    while (!list.empty()) {
        const std::size_t colon = list.find(':');
        if (const std::string_view* known = Known(list.substr(0, colon)))
            return Code(known);
        list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
    }
    if (const std::string_view* known = Known(messages))
        return Code(known);
    return {};
}

std::string UiLanguage() {
    return UiLanguage([](const char* name) { return std::getenv(name); });
}

} // namespace tessaro
