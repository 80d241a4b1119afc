#pragma once

// A text of the programs in English, Czech and German, for the texts that are written before Qt
// runs or without it: the command lines' help and their messages on standard error (the windows'
// texts go through Qt's translations). Each program keeps its own table of rows; a row that lacks
// a language, or whose placeholders differ from the English ones, does not compile.

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace tessaro {

/// One whole sentence or text in each language, with %1 to %9 where values are filled in, so
/// that each language can order them its own way.
class CommandLineText {
public:
    consteval CommandLineText(std::string_view english, std::string_view czech,
                              std::string_view german)
        : english_(english), czech_(czech), german_(german) {
        // Throwing makes the constant expression, and so the compilation, fail.
        if (english.empty() || czech.empty() || german.empty())
            throw "a text lacks a language";
        if (!SamePlaceholders(english, czech) || !SamePlaceholders(english, german))
            throw "a translation's placeholders differ from the English text's";
    }

    /// The text in the language of a UiLanguage code: "cs", "de", English for any other.
    std::string_view In(std::string_view language) const noexcept;

private:
    static constexpr std::size_t Uses(std::string_view text, char digit) {
        std::size_t uses = 0;
        for (std::size_t i = 0; i + 1 < text.size(); ++i)
            uses += text[i] == '%' && text[i + 1] == digit;
        return uses;
    }
    static constexpr bool SamePlaceholders(std::string_view a, std::string_view b) {
        for (char digit = '1'; digit <= '9'; ++digit)
            if (Uses(a, digit) != Uses(b, digit))
                return false;
        return true;
    }

    std::string_view english_;
    std::string_view czech_;
    std::string_view german_;
};

/// A row of a program's text table: which text, and the text.
template <typename Key> struct TextRow {
    Key key;
    CommandLineText text;
};

/// Whether every row stands at the place its key gives, so that the table is read by its key.
template <typename Key, std::size_t Size>
consteval bool InKeyOrder(const std::array<TextRow<Key>, Size>& rows) {
    for (std::size_t i = 0; i < Size; ++i)
        if (static_cast<std::size_t>(rows[i].key) != i)
            return false;
    return true;
}

/// The text with %1 to %9 replaced by the values in their order, in one pass: a value that
/// holds a "%1" of its own stays as it is.
std::string Filled(std::string_view text, std::initializer_list<std::string_view> values);

} // namespace tessaro
