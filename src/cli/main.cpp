// tessaro-mw: the molar mass of each formula given as an argument, or of each line of standard
// input, written one result a line as the calculator's result box would show it.

#include "CommandLine.h"
#include "platform/UiLanguage.h"

#include <clocale>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");
    std::vector<std::string> args(argv + 1, argv + argc);
    return tessaro::RunCommandLine(args, 0, 1, 2, tessaro::UiLanguage());
}
