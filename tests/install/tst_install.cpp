// Installs the build tree into a temporary prefix with cmake --install and checks what a desktop
// and a packager rely on: the program beside its help document, the tessaro link in bin, the
// command-line program, the desktop entry, the AppStream metainfo and the icon theme files.

#include <QtTest>

#include <QImage>
#include <QXmlStreamReader>

#include <unistd.h>

class InstallTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void program();
    void translatedHelp_data();
    void translatedHelp();
    void launcher();
    void translatedWindows_data();
    void translatedWindows();
    void commandLine();
    void desktopEntry();
    void metainfo();
    void icons_data();
    void icons();
    void manPages_data();
    void manPages();
    void scalableIcon();

private:
    struct Run {
        int exitCode;
        QString output;
    };
    /// Runs program with args and waits; exit code -1 when it could not start or did not finish.
    static Run Start(const QString& program, const QStringList& args);
    /// The path of relative (a folder from the build's install rules plus a file) under the prefix.
    QString Installed(const QString& relative) const;

    QTemporaryDir prefix_;
};

InstallTest::Run InstallTest::Start(const QString& program, const QStringList& args) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, args);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return {-1, program + QStringLiteral(": ") + process.errorString()};
    return {process.exitCode(), QString::fromLocal8Bit(process.readAll())};
}

QString InstallTest::Installed(const QString& relative) const {
    return prefix_.filePath(relative);
}

void InstallTest::initTestCase() {
    for (const char* dir : {INSTALL_BINDIR, INSTALL_DATADIR, INSTALL_MANDIR, INSTALL_PROGRAM_DIR}) {
        if (QDir::isAbsolutePath(QString::fromUtf8(dir)))
            QSKIP("install folders are absolute in this build; no temporary prefix possible");
    }
    QVERIFY2(prefix_.isValid(), qPrintable(prefix_.errorString()));
    const Run run = Start(QStringLiteral(CMAKE_COMMAND),
                          {QStringLiteral("--install"), QStringLiteral(TESSARO_BUILD_DIR),
                           QStringLiteral("--prefix"), prefix_.path()});
    QVERIFY2(run.exitCode == 0, qPrintable(run.output));
}

void InstallTest::program() {
    const QFileInfo program(Installed(INSTALL_PROGRAM_DIR "/tessaro"));
    QVERIFY2(program.isFile() && program.isExecutable(), qPrintable(program.filePath()));
    QVERIFY(!program.isSymLink());

    // The help window reads Tessaro.rtf from the program's folder, so it must lie beside it.
    QFile installedHelp(program.dir().filePath(QStringLiteral("Tessaro.rtf")));
    QVERIFY2(installedHelp.open(QIODevice::ReadOnly), qPrintable(installedHelp.fileName()));
    QFile sourceHelp(QStringLiteral(TESSARO_HELP_DOCUMENT));
    QVERIFY2(sourceHelp.open(QIODevice::ReadOnly), qPrintable(sourceHelp.fileName()));
    QVERIFY(installedHelp.readAll() == sourceHelp.readAll());

    // The program loads its printing library from its own folder when the user first prints.
    const QFileInfo printing(program.dir().filePath(QStringLiteral("plugins/tessaro-print.so")));
    QVERIFY2(printing.isFile() && !printing.isSymLink(), qPrintable(printing.filePath()));
}

void InstallTest::translatedHelp_data() {
    QTest::addColumn<QString>("name");
    for (const QString& language : QStringLiteral(TESSARO_HELP_LANGUAGES).split(u' '))
        QTest::newRow(qPrintable(language)) << QStringLiteral("Tessaro.%1.rtf").arg(language);
}

void InstallTest::translatedHelp() {
    // The guide in the language of the program's texts lies beside the program as well.
    QFETCH(QString, name);
    QFile installedHelp(Installed(INSTALL_PROGRAM_DIR "/") + name);
    QVERIFY2(installedHelp.open(QIODevice::ReadOnly), qPrintable(installedHelp.fileName()));
    QFile sourceHelp(QFileInfo(QStringLiteral(TESSARO_HELP_DOCUMENT)).dir().filePath(name));
    QVERIFY2(sourceHelp.open(QIODevice::ReadOnly), qPrintable(sourceHelp.fileName()));
    QVERIFY(installedHelp.readAll() == sourceHelp.readAll());
}

void InstallTest::launcher() {
    const QFileInfo link(Installed(INSTALL_BINDIR "/tessaro"));
    QVERIFY2(link.isSymLink(), qPrintable(link.filePath() + QStringLiteral(" is not a link")));
    // Relative, so the tree still works when a package manager moves it out of DESTDIR.
    char target[4096];
    const ssize_t length =
        ::readlink(QFile::encodeName(link.filePath()).constData(), target, sizeof target);
    QVERIFY(length > 0);
    const QString text = QFile::decodeName(QByteArray(target, length));
    QVERIFY2(QDir::isRelativePath(text), qPrintable(text));

    // applicationDirPath() resolves /proc/self/exe, that is the link's real target.
    const QFileInfo real(link.canonicalFilePath());
    QCOMPARE(real.filePath(),
             QFileInfo(Installed(INSTALL_PROGRAM_DIR "/tessaro")).canonicalFilePath());
    QVERIFY(real.dir().exists(QStringLiteral("Tessaro.rtf")));
}

void InstallTest::translatedWindows_data() {
    QTest::addColumn<QString>("locale");
    for (const QString& language : QStringLiteral(TESSARO_HELP_LANGUAGES).split(u' '))
        QTest::newRow(qPrintable(language)) << language + QStringLiteral("_XX.UTF-8");
}

void InstallTest::translatedWindows() {
    // The installed program, started through its launcher, finds its translations in its own
    // folder; it says on standard error when it does not, and a termination signal ends it.
    QFETCH(QString, locale);
    QTemporaryDir config;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("LANG"), locale);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(Installed(INSTALL_BINDIR "/tessaro"), {});
    QVERIFY2(process.waitForStarted(), qPrintable(process.errorString()));
    QVERIFY(!process.waitForFinished(1500)); // the calculator stays open until asked to end
    process.terminate();
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitCode(), 0);
    const QString errors = QString::fromLocal8Bit(process.readAllStandardError());
    QVERIFY2(!errors.contains(QStringLiteral("no translation")), qPrintable(errors));
}

void InstallTest::commandLine() {
    const Run run = Start(Installed(INSTALL_BINDIR "/tessaro-mw"), {QStringLiteral("--version")});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.output.trimmed(), QStringLiteral("tessaro-mw " TESSARO_VERSION));
}

void InstallTest::desktopEntry() {
    const QString entry = Installed(INSTALL_DATADIR "/applications/" TESSARO_APP_ID ".desktop");
    QVERIFY2(QFileInfo::exists(entry), qPrintable(entry));

    // The entry's program and icon must be among the installed files.
    QFile file(entry);
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QHash<QString, QString> keys;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals > 0)
            keys.insert(line.left(equals), line.mid(equals + 1));
    }
    QCOMPARE(keys.value(QStringLiteral("Icon")), QStringLiteral(TESSARO_APP_ID));
    QVERIFY(QFileInfo::exists(
        Installed(INSTALL_DATADIR "/icons/hicolor/32x32/apps/" TESSARO_APP_ID ".png")));
    QVERIFY(QFileInfo(Installed(INSTALL_BINDIR "/") + keys.value(QStringLiteral("Exec")))
                .isExecutable());
    // Qt names the window class after the name the program was started by, the entry's Exec;
    // the launcher matches the window to the entry by it.
    QCOMPARE(
        keys.value(QStringLiteral("StartupWMClass")),
        QFileInfo(keys.value(QStringLiteral("Exec")).section(QLatin1Char(' '), 0, 0)).fileName());
    // A menu lists the program once under each main category the entry names.
    static const QSet<QString> mainCategories = {
        QStringLiteral("AudioVideo"),  QStringLiteral("Audio"),     QStringLiteral("Video"),
        QStringLiteral("Development"), QStringLiteral("Education"), QStringLiteral("Game"),
        QStringLiteral("Graphics"),    QStringLiteral("Network"),   QStringLiteral("Office"),
        QStringLiteral("Science"),     QStringLiteral("Settings"),  QStringLiteral("System"),
        QStringLiteral("Utility")};
    int named = 0;
    for (const QString& category :
         keys.value(QStringLiteral("Categories")).split(QLatin1Char(';'), Qt::SkipEmptyParts))
        named += mainCategories.contains(category) ? 1 : 0;
    QCOMPARE(named, 1);

    const QString validator =
        QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (validator.isEmpty())
        QSKIP("desktop-file-validate not found (Debian package desktop-file-utils)");
    const Run run = Start(validator, {entry});
    QVERIFY2(run.exitCode == 0, qPrintable(run.output));
}

void InstallTest::metainfo() {
    const QString metainfo = Installed(INSTALL_DATADIR "/metainfo/" TESSARO_APP_ID ".metainfo.xml");
    QFile file(metainfo);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(metainfo));
    QVERIFY(file.readAll().contains("<release version=\"" TESSARO_VERSION "\""));

    const QString validator = QStandardPaths::findExecutable(QStringLiteral("appstreamcli"));
    if (validator.isEmpty())
        QSKIP("appstreamcli not found (Debian package appstream)");
    const Run run = Start(validator, {QStringLiteral("validate"), QStringLiteral("--no-net"),
                                      QStringLiteral("--pedantic"), metainfo});
    QVERIFY2(run.exitCode == 0, qPrintable(run.output));
}

void InstallTest::icons_data() {
    QTest::addColumn<int>("size");
    for (const QString& text : QStringLiteral(TESSARO_ICON_SIZES).split(QLatin1Char(' ')))
        QTest::newRow(qPrintable(text + QStringLiteral(" px"))) << text.toInt();
}

void InstallTest::icons() {
    QFETCH(int, size);
    const auto path = [this](int px) {
        return Installed(
            QStringLiteral(INSTALL_DATADIR "/icons/hicolor/%1x%1/apps/" TESSARO_APP_ID ".png")
                .arg(px));
    };
    const QImage image(path(size), "PNG");
    QVERIFY2(!image.isNull(), qPrintable(path(size)));
    QCOMPARE(image.size(), QSize(size, size));
    QVERIFY(image.hasAlphaChannel());

    // Sizes above the pixel pictures are drawn from the outlines, not the 32 px art enlarged.
    if (size > 32) {
        const QImage drawn(path(32), "PNG");
        QVERIFY(!drawn.isNull());
        const QImage enlarged =
            drawn.convertToFormat(image.format())
                .scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        QVERIFY2(image != enlarged, "the 32 px picture enlarged");
    }
}

void InstallTest::manPages_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("tessaro") << QStringLiteral("tessaro");
    QTest::newRow("tessaro-mw") << QStringLiteral("tessaro-mw");
}

void InstallTest::manPages() {
    QFETCH(QString, name);
    QFile page(Installed(QStringLiteral(INSTALL_MANDIR "/man1/%1.1.gz").arg(name)));
    QVERIFY2(page.open(QIODevice::ReadOnly), qPrintable(page.fileName()));
    // gzip's magic number, then no original name and no time stamp (gzip -n).
    const QByteArray header = page.read(10);
    QVERIFY(header.startsWith("\x1f\x8b"));
    QCOMPARE(header.at(3) & 0x08, 0);
    QCOMPARE(header.mid(4, 4), QByteArray(4, '\0'));

    const QString man = QStandardPaths::findExecutable(QStringLiteral("man"));
    if (man.isEmpty())
        QSKIP("man not found (Debian package man-db)");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("MANWIDTH"), QStringLiteral("80"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(man, {QStringLiteral("-l"), page.fileName()});
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitCode(), 0);
    QVERIFY(QString::fromUtf8(process.readAllStandardOutput())
                .contains(QStringLiteral("NAME\n       ") + name));
}

void InstallTest::scalableIcon() {
    const QString path = Installed(
        QStringLiteral(INSTALL_DATADIR "/icons/hicolor/scalable/apps/" TESSARO_APP_ID ".svg"));
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    QXmlStreamReader xml(&file);
    QVERIFY(xml.readNextStartElement());
    QCOMPARE(xml.name(), QStringLiteral("svg"));
    QCOMPARE(xml.attributes().value(QStringLiteral("viewBox")), QStringLiteral("0 0 32 32"));
    while (!xml.atEnd())
        xml.readNext();
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
}

QTEST_GUILESS_MAIN(InstallTest)
#include "tst_install.moc"
