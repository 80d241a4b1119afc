#include "CommandLine.h"

#include "basTestChem.h"

#include <tessaro_version.h>

#include <clocale>
#include <istream>
#include <ostream>

namespace tessaro {
namespace {

constexpr const char* Usage = "usage: tessaro-mw [--explain] [FORMULA...]\n"
                              "Prints the molar mass of each FORMULA, or of each line of standard "
                              "input, one line each.\n"
                              "  --explain  after an \"input error\", a tab and why and where\n"
                              "  --help     this text\n"
                              "  --version  the program's version\n";

/// Writes the result line of one formula; true when it could be read (or was empty).
bool WriteResult(const std::string& formula, bool explain, const std::string& separator,
                 std::ostream& out) {
    const std::string result = basTestChem::ResultText(formula, separator);
    out << result;
    const bool failed = result == "input error";
    if (explain && failed) {
        const basTestChem::Evaluation evaluation = basTestChem::Evaluate(formula);
        out << '\t' << basTestChem::FailureText(evaluation.failure);
        if (evaluation.position > 0)
            out << " at position " << evaluation.position;
    }
    out << '\n';
    return !failed;
}

} // namespace

std::string LocaleDecimalSeparator() {
    const lconv* conventions = std::localeconv();
    if (conventions == nullptr || conventions->decimal_point == nullptr ||
        *conventions->decimal_point == '\0')
        return ".";
    return conventions->decimal_point;
}

int RunCommandLine(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                   std::ostream& err) {
    bool explain = false;
    std::vector<std::string> formulas;
    bool optionsEnded = false;
    for (const std::string& arg : args) {
        if (!optionsEnded && arg.size() > 1 && arg[0] == '-' && arg[1] == '-') {
            if (arg == "--") {
                optionsEnded = true;
            } else if (arg == "--explain") {
                explain = true;
            } else if (arg == "--help") {
                out << Usage;
                return 0;
            } else if (arg == "--version") {
                out << "tessaro-mw " << VersionText << '\n';
                return 0;
            } else {
                err << "tessaro-mw: unknown option " << arg << '\n' << Usage;
                return 2;
            }
        } else {
            formulas.push_back(arg);
        }
    }

    const std::string separator = LocaleDecimalSeparator();
    bool allRead = true;
    if (!formulas.empty()) {
        for (const std::string& formula : formulas)
            allRead = WriteResult(formula, explain, separator, out) && allRead;
        return allRead ? 0 : 1;
    }
    // Each line answered at once, so the program works in a pipe and as a co-process.
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        allRead = WriteResult(line, explain, separator, out) && allRead;
        out.flush();
    }
    return allRead ? 0 : 1;
}

} // namespace tessaro
