#pragma once

// The program's own options. Help and version are answered before any window system is opened,
// so they work without a display; an option that neither the program nor Qt knows is found
// once Qt has taken its own out of the command line.

#include <string>
#include <string_view>

namespace tessaro {

/// What the command line asks of the program.
enum class StartRequest {
    Windows, ///< open the calculator
    Help,    ///< -h or --help: print the usage text
    Version, ///< -V or --version: print the program's name and version
};

/// The first of -h, --help, -V and --version on the command line (program name first);
/// Windows when there is none.
StartRequest ReadStartRequest(int argc, const char* const* argv);

/// What Help and Version print on standard output; the help in the language of a UiLanguage
/// code, the version line the same in every language.
std::string RequestText(StartRequest request, std::string_view language);

/// The first argument starting with "-" left after Qt took out its own options; empty when none.
std::string UnknownOption(int argc, const char* const* argv);

/// What standard error gets for an unknown option: one line naming it, then the usage text, in
/// the language of a UiLanguage code.
std::string UnknownOptionText(std::string_view option, std::string_view language);

/// The line standard error gets when the answer to Help or Version cannot be written, with the
/// system's reason, in the language of a UiLanguage code.
std::string OutputErrorText(std::string_view reason, std::string_view language);

} // namespace tessaro
