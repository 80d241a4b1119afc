#pragma once

// The command-line front end: option parsing, one result line per formula, exit codes.

#include <iosfwd>
#include <string>
#include <vector>

namespace tessaro {

/// Runs tessaro-mw on the arguments (without the program name); returns the exit code: 0 when
/// every formula was read, 1 when any gave "input error", 2 for an unknown option.
int RunCommandLine(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                   std::ostream& err);

/// The user's decimal separator from LC_NUMERIC ("." in the C locale).
std::string LocaleDecimalSeparator();

} // namespace tessaro
