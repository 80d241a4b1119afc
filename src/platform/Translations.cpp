/*
 * Installs the translators for one language and remembers that language for TextLanguage. An empty
 * language installs nothing and counts as success. The program's own catalogue must load, or
 * nothing is installed and false is returned. Qt's catalogue is optional. The stored language
 * changes only when the program's own catalogue has been installed.
 */
#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace tessaro {
namespace {

QString& CurrentLanguage() {
    static QString language;
    return language;
}

} // namespace

bool InstallTranslations(QCoreApplication& app, const QString& language, const QString& folder) {
    if (language.isEmpty())
        return true;
    auto* own = new QTranslator(&app);
    if (!own->load(QStringLiteral("tessaro_") + language,
                   folder + QStringLiteral("/translations"))) {
        delete own;
        return false;
    }
    // Qt's texts only beside the program's, so a window never mixes two languages' buttons.
    auto* qt = new QTranslator(&app);
    if (qt->load(QStringLiteral("qtbase_") + language,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    QCoreApplication::installTranslator(own);
    CurrentLanguage() = language;
    return true;
}

QString TextLanguage() {
    return CurrentLanguage();
}

} // namespace tessaro
