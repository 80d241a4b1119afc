// Font registration with and without fonts-wine's folder: the faces come from the folder when it
// holds them, else a named stand-in replaces them, announced in one line for the whole run.
// Each CTest entry runs one function in its own process, since registered faces and
// substitutions last for the process.

#include "support/GuiTestMain.h"

#include "calculator/frmTessaro.h"
#include "platform/RegisterFonts.h"

#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTemporaryDir>
#include <QTest>

namespace tessaro {
namespace {

QStringList messages;

void Collect(QtMsgType, const QMessageLogContext&, const QString& text) {
    // The offscreen platform's own remark on every shown window says nothing about fonts.
    if (!text.contains(QStringLiteral("propagateSizeHints")))
        messages << text;
}

QStringList Families() {
    QStringList families;
    for (const char* family : WineFamilies)
        families << QString::fromLatin1(family);
    return families;
}

} // namespace

class RegisterFontsTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        messages.clear();
        qInstallMessageHandler(Collect);
        if (QTest::currentTestFunction() == QByteArrayView("knownToFontconfig"))
            return;
        for (const QString& family : Families()) {
            if (QFontDatabase::hasFamily(family))
                QSKIP("the desktop itself has the Wine faces installed");
        }
    }

    void cleanup() { qInstallMessageHandler(nullptr); }

    void missingFolder() {
        QTemporaryDir parent;
        const QString folder = parent.filePath(QStringLiteral("wine/fonts"));
        const FontFallback fallback = RegisterFonts(folder);
        QCOMPARE(fallback.missing, Families());
        const QString expected =
            QFontDatabase::hasFamily(QStringLiteral("Liberation Sans"))
                ? QStringLiteral("Liberation Sans")
                : QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
        QCOMPARE(fallback.standIn, expected);
        for (const QString& family : Families())
            QCOMPARE(QFontInfo(QFont(family)).family(), expected);

        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.first().contains(folder) &&
                     messages.first().contains(QStringLiteral("fonts-wine")) &&
                     messages.first().contains(expected),
                 qPrintable(messages.first()));

        // The windows that ask for the faces add nothing to that line.
        frmTessaro window;
        window.Load();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.close();
        QVERIFY2(messages.size() == 1, qPrintable(messages.join(QLatin1Char('\n'))));
    }

    void wineFolder() {
        const QString folder = QString::fromLatin1(WineFontFolder);
        if (!QFileInfo::exists(folder + QStringLiteral("/tahoma.ttf")))
            QSKIP("fonts-wine is not installed");
        const FontFallback fallback = RegisterFonts(folder);
        QVERIFY(fallback.missing.isEmpty());
        for (const QString& family : Families())
            QCOMPARE(QFontInfo(QFont(family)).family(), family);
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join(QLatin1Char('\n'))));
        // Unknown to fontconfig, the first file was added for this run.
        QCOMPARE(QFontDatabase::applicationFontFamilies(0), QStringList{Families().first()});
    }

    // Run where fontconfig's own configuration lists fonts-wine's folder: the faces are there
    // as fontconfig has them, and none of the files is read again as an application font.
    void knownToFontconfig() {
        const QString folder = QString::fromLatin1(WineFontFolder);
        if (!QFileInfo::exists(folder + QStringLiteral("/tahoma.ttf")))
            QSKIP("fonts-wine is not installed");
        if (!QFontDatabase::hasFamily(Families().first()))
            QSKIP("fontconfig does not list fonts-wine's folder in this run");
        const FontFallback fallback = RegisterFonts(folder);
        QVERIFY(fallback.missing.isEmpty());
        for (const QString& family : Families())
            QCOMPARE(QFontInfo(QFont(family)).family(), family);
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join(QLatin1Char('\n'))));
        QCOMPARE(QFontDatabase::applicationFontFamilies(0), QStringList());
    }

    void partialFolder() {
        // Only the first file: its family is there, the others are replaced.
        const QString file = QString::fromLatin1(WineFontFiles[0]);
        const QString source = QDir(QString::fromLatin1(WineFontFolder)).filePath(file);
        if (!QFileInfo::exists(source))
            QSKIP("fonts-wine is not installed");
        QTemporaryDir folder;
        QVERIFY(QFile::copy(source, folder.filePath(file)));
        const FontFallback fallback = RegisterFonts(folder.path());
        const QStringList missing = Families().mid(1);
        QCOMPARE(fallback.missing, missing);
        QCOMPARE(QFontInfo(QFont(Families().first())).family(), Families().first());
        for (const QString& family : missing)
            QCOMPARE(QFontInfo(QFont(family)).family(), fallback.standIn);
        QCOMPARE(messages.size(), missing.isEmpty() ? 0 : 1);
        if (!missing.isEmpty())
            QVERIFY2(!messages.first().contains(Families().first()), qPrintable(messages.first()));
    }
};

} // namespace tessaro

TESSARO_GUI_TEST_MAIN(tessaro::RegisterFontsTest)
#include "tst_registerfonts.moc"
