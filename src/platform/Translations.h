#pragma once
// The program's texts in the user's language: the program's own translation and Qt's (the
// standard buttons, the colour, file and print dialogs), installed once at start.

#include <QString>

class QCoreApplication;

namespace tessaro {

/// Installs on app the translations for language ("cs", "de"; empty for English): the program's
/// tessaro_<language>.qm from folder's translations/ and Qt's qtbase_<language>.qm. When the
/// program's own is not found every text stays English, Qt's included; false then.
bool InstallTranslations(QCoreApplication& app, const QString& language, const QString& folder);

/// The language the program's texts were set to: "cs", "de", or empty for English.
QString TextLanguage();

} // namespace tessaro
