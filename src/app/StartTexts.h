#pragma once

// What the program says on the command line before any window opens, in English, Czech and
// German: the help, an unknown option and an answer that cannot be written. The version line is
// the same in every language.

#include <string_view>

namespace tessaro {

/// The command-line texts of the program; the messages hold the placeholders their comments name.
enum class StartText {
    Usage,             ///< the help, also written after an unknown option
    UnknownOption,     ///< %1 the option
    CannotWriteOutput, ///< %1 the system's reason
    Count,
};

/// The text in the language of a UiLanguage code, placeholders unfilled.
std::string_view StartTextIn(StartText text, std::string_view language);

} // namespace tessaro
