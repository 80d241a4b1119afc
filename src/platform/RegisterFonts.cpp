#include "platform/RegisterFonts.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>

namespace tessaro {

namespace {

// Wine ships outline faces with the metrics of Tahoma.
constexpr const char* WineFontFolder = "/usr/share/wine/fonts";
constexpr const char* WineFontFiles[] = {"tahoma.ttf", "tahomabd.ttf"};

void SubstituteWhenMissing(const QString& family, const QString& standIn) {
    if (!QFontDatabase::hasFamily(family))
        QFont::insertSubstitution(family, standIn);
}

} // namespace

void RegisterFonts() {
    const QDir folder(QString::fromLatin1(WineFontFolder));
    for (const char* file : WineFontFiles) {
        const QString path = folder.filePath(QString::fromLatin1(file));
        if (QFile::exists(path))
            QFontDatabase::addApplicationFont(path);
    }
    const QString sans = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    const QString liberation = QStringLiteral("Liberation Sans");
    // Liberation Sans has Arial's metrics, so text laid out for Arial keeps its width.
    SubstituteWhenMissing(QStringLiteral("Arial"),
                          QFontDatabase::hasFamily(liberation) ? liberation : sans);
    SubstituteWhenMissing(QStringLiteral("Tahoma"), sans);
}

} // namespace tessaro
