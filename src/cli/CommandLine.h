#pragma once

// The command-line front end: option parsing, reading lines in bounded pieces, one result line
// per formula, checked writes and exit codes. main() only hands over its file descriptors and
// the user's language. The engine's Amounts.h reads the numbers of --grams and --moles and writes
// their columns; IsotopeLines.h writes the pattern of --isotopes; CliTexts.h holds what the
// program says to people.

#include <string>
#include <string_view>
#include <vector>

namespace tessaro {

/// Exit codes of tessaro-mw.
enum ExitCode : int {
    ExitAllRead = 0,     ///< every formula was read (or the option asked for was done)
    ExitInputError = 1,  ///< at least one formula gave "input error"
    ExitUsage = 2,       ///< an unknown option, or a bad number after an option that takes one
    ExitOutputError = 3, ///< the output could not be written (full disk, closed, reader gone)
    ExitReadError = 4,   ///< the standard input could not be read
};

/// Runs tessaro-mw on the arguments (without the program name), reading formulas from inFd when
/// none are given, writing results to outFd and complaints to errFd; returns the exit code. The
/// help and the complaints are in the language of a UiLanguage code; the results never change
/// with it.
int RunCommandLine(const std::vector<std::string>& args, int inFd, int outFd, int errFd,
                   std::string_view language);

/// The user's decimal separator from LC_NUMERIC ("." in the C locale).
std::string LocaleDecimalSeparator();

} // namespace tessaro
