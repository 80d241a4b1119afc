/*
 * Reads the command line for the program's own requests and builds the texts written for them,
 * each in the language given as a code. ReadStartRequest works on the raw arguments. UnknownOption
 * works on what Qt leaves after taking out its own options, and whatever it finds goes to
 * UnknownOptionText.
 */
#include "app/StartOptions.h"

#include "app/StartTexts.h"
#include "platform/CommandLineText.h"

#include <tessaro_version.h>

#include <string_view>

namespace tessaro {
// Starts at argv[1], past the program name. The first help or version flag wins, so "-V -h" gives
// Version; every other argument, unknown ones included, is skipped here.
StartRequest ReadStartRequest(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "-h" || argument == "--help")
            return StartRequest::Help;
        if (argument == "-V" || argument == "--version")
            return StartRequest::Version;
    }
    return StartRequest::Windows;
}

// Windows has no answer and gives an empty string; the version line does not depend on the
// language.
std::string RequestText(StartRequest request, std::string_view language) {
    switch (request) {
    case StartRequest::Help:
        return std::string(StartTextIn(StartText::Usage, language));
    case StartRequest::Version:
        return std::string("tessaro ") + VersionText + "\n";
    case StartRequest::Windows:
        break;
    }
    return {};
}

// A lone "-" is not taken as an option, since its size must exceed 1: "- -x" gives "-x".
std::string UnknownOption(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument.size() > 1 && argument.front() == '-')
            return std::string(argument);
    }
    return {};
}

// The option fills the message's %1, then a newline and the full usage, which ends with its own
// newline.
std::string UnknownOptionText(std::string_view option, std::string_view language) {
    return Filled(StartTextIn(StartText::UnknownOption, language), {option}) + '\n' +
           std::string(StartTextIn(StartText::Usage, language));
}

std::string OutputErrorText(std::string_view reason, std::string_view language) {
    return Filled(StartTextIn(StartText::CannotWriteOutput, language), {reason}) + '\n';
}

} // namespace tessaro
