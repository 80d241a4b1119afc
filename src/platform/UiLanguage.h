#pragma once
// The language of the program's own texts, chosen from the environment as desktop programs
// choose it. No Qt: the command-line calculator uses it as well as the windows.

#include <functional>
#include <string>

namespace tessaro {

/// Reads one environment variable; null when it is not set.
using EnvironmentReader = std::function<const char*(const char*)>;

/// "cs" or "de" when the program's texts are to be in that language, empty for English.
/// LANGUAGE, a colon-separated list, is tried first, then the first set of LC_ALL, LC_MESSAGES
/// and LANG; the first entry whose language is English, Czech or German decides. Under the C
/// and POSIX message locales every text is English, whatever LANGUAGE says.
std::string UiLanguage(const EnvironmentReader& environment);

/// UiLanguage of this process's environment.
std::string UiLanguage();

} // namespace tessaro
