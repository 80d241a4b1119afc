#pragma once

// What tessaro-mw says to people, in English, Czech and German: its help and its messages on
// standard error. The result lines are not here: scripts read them, so they are the same in
// every language.

#include <string_view>

namespace tessaro {

/// The texts of tessaro-mw; the messages hold the placeholders their comments name.
enum class CliText {
    Usage,               ///< the help, also written after an unknown option
    UnknownOption,       ///< %1 the option
    CannotWriteOutput,   ///< %1 the system's reason
    CannotReadInput,     ///< %1 the system's reason
    AmountMissing,       ///< %1 the option (--grams, --moles, --threshold) given without its number
    AmountUnreadable,    ///< %1 the option, %2 the largest number it takes, %3 what was given
    UnknownWeights,      ///< %1 the value given to --weights
    WeightTables,        ///< the help's note on the two tables; %1 the elements they differ in
    ThresholdUnreadable, ///< %1 what was given to --threshold
    Count,
};

/// The text in the language of a UiLanguage code, placeholders unfilled.
std::string_view CliTextIn(CliText text, std::string_view language);

} // namespace tessaro
