#include "app/StartOptions.h"

#include <tessaro_version.h>

#include <string_view>

namespace tessaro {
namespace {

constexpr std::string_view Usage =
    "usage: tessaro [Qt option...]\n"
    "Opens the calculator window, which gives the molar mass of a chemical formula as it is\n"
    "typed; its menu opens the periodic table.\n"
    "  -h, --help      this text\n"
    "  -V, --version   the program's version\n"
    "Qt's standard options are read too, such as -platform NAME, -style NAME, -display DISPLAY.\n"
    "Exit codes: 0 the calculator was closed, 1 no display could be opened, 2 unknown option,\n"
    "3 the output could not be written.\n";

} // namespace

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

std::string RequestText(StartRequest request) {
    switch (request) {
    case StartRequest::Help:
        return std::string(Usage);
    case StartRequest::Version:
        return std::string("tessaro ") + VersionText + "\n";
    case StartRequest::Windows:
        break;
    }
    return {};
}

std::string UnknownOption(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument.size() > 1 && argument.front() == '-')
            return std::string(argument);
    }
    return {};
}

std::string UnknownOptionText(std::string_view option) {
    std::string text = "tessaro: unknown option ";
    text += option;
    text += '\n';
    text += Usage;
    return text;
}

} // namespace tessaro
