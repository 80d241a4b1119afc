#include "platform/RegisterFonts.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QtDebug>

#include <fontconfig/fontconfig.h>

namespace tessaro {
namespace {

// Whether fontconfig already lists the face file at path, from the desktop's font folders or
// added earlier in this run. Adding it again would read the whole file once more.
bool FontconfigKnows(const QString& path) {
    FcPattern* wanted = FcPatternCreate();
    FcPatternAddString(wanted, FC_FILE,
                       reinterpret_cast<const FcChar8*>(QFile::encodeName(path).constData()));
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, nullptr);
    FcFontSet* found = FcFontList(nullptr, wanted, objects);
    const bool known = found && found->nfont > 0;
    if (found)
        FcFontSetDestroy(found);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(wanted);
    return known;
}

} // namespace

FontFallback RegisterFonts(const QString& folder) {
    const QDir dir(folder);
    for (const char* file : WineFontFiles) {
        const QString path = dir.filePath(QString::fromLatin1(file));
        if (QFile::exists(path) && !FontconfigKnows(path))
            QFontDatabase::addApplicationFont(path);
    }

    // Liberation Sans has Arial's metrics, so text laid out for these faces keeps its width
    // closer than with the desktop's sans face.
    FontFallback fallback;
    const QString standIn = QString::fromLatin1(StandInFamily);
    fallback.standIn = QFontDatabase::hasFamily(standIn)
                           ? standIn
                           : QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    const QString arial = QString::fromLatin1(ArialFamily);
    if (!QFontDatabase::hasFamily(arial))
        QFont::insertSubstitution(arial, fallback.standIn);
    for (const char* name : WineFamilies) {
        const QString family = QString::fromLatin1(name);
        if (!QFontDatabase::hasFamily(family)) {
            QFont::insertSubstitution(family, fallback.standIn);
            fallback.missing << family;
        }
    }
    // One line for the whole start, however many windows later ask for the faces.
    if (!fallback.missing.isEmpty())
        qWarning().noquote() << QStringLiteral("tessaro: %1 not found in %2 (Debian package "
                                               "fonts-wine); showing %3 instead")
                                    .arg(fallback.missing.join(QStringLiteral(" and ")),
                                         QDir::toNativeSeparators(folder), fallback.standIn);
    return fallback;
}

} // namespace tessaro
