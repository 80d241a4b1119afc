// The program started as a user starts it, with its own options and without a usable display:
// help and version need no display, a missing one is said in one line, an unknown option is
// named, each with its own exit code.

#include <QtTest>

class StartOptionsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void startsWithoutWindows_data();
    void startsWithoutWindows();

private:
    QTemporaryDir home_; // settings and runtime folders of the runs
};

using Variables = QMap<QString, QString>; // environment variables set; the others are unset

Q_DECLARE_METATYPE(Variables)

void StartOptionsTest::initTestCase() {
    QVERIFY(home_.isValid());
    QVERIFY(QDir(home_.path()).mkdir(QStringLiteral("runtime")));
    QVERIFY(QFile::setPermissions(home_.filePath(QStringLiteral("runtime")),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

void StartOptionsTest::startsWithoutWindows_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<Variables>("variables");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err"); // a line ending in "..." is the start of the text

    const QByteArray usage("usage: tessaro [Qt option...]\n...");
    const QByteArray version("tessaro " TESSARO_VERSION "\n");
    // No X server listens on a display number this high in a test run.
    const QString unopened = QStringLiteral(":9417");

    QTest::newRow("help") << QStringList{"--help"} << Variables{} << 0 << usage << QByteArray();
    QTest::newRow("short help") << QStringList{"-h"} << Variables{} << 0 << usage << QByteArray();
    QTest::newRow("version") << QStringList{"--version"} << Variables{} << 0 << version
                             << QByteArray();
    QTest::newRow("short version")
        << QStringList{"-V"} << Variables{} << 0 << version << QByteArray();
    QTest::newRow("help after a Qt option")
        << QStringList{"-platform", "xcb", "--help"} << Variables{} << 0 << usage << QByteArray();
    QTest::newRow("version with a display that cannot be opened")
        << QStringList{"-V"} << Variables{{"DISPLAY", unopened}} << 0 << version << QByteArray();
    QTest::newRow("no display")
        << QStringList{} << Variables{} << 1 << QByteArray()
        << QByteArray("tessaro: no display could be opened (DISPLAY not set, WAYLAND_DISPLAY not "
                      "set)\n");
    QTest::newRow("a display that cannot be opened")
        << QStringList{} << Variables{{"DISPLAY", unopened}} << 1 << QByteArray()
        << QByteArray("tessaro: no display could be opened (DISPLAY :9417, WAYLAND_DISPLAY not "
                      "set)\n");
    QTest::newRow("X chosen without a display")
        << QStringList{} << Variables{{"QT_QPA_PLATFORM", "xcb"}} << 1 << QByteArray()
        << QByteArray("tessaro: no display could be opened (platform xcb, DISPLAY not set, "
                      "WAYLAND_DISPLAY not set)\n");
    QTest::newRow("a Wayland session without its compositor")
        << QStringList{}
        << Variables{{"XDG_SESSION_TYPE", "wayland"}, {"WAYLAND_DISPLAY", "tessaro-none"}} << 1
        << QByteArray()
        << QByteArray("tessaro: no display could be opened (DISPLAY not set, WAYLAND_DISPLAY "
                      "tessaro-none)\n");
    QTest::newRow("unknown option")
        << QStringList{"-platform", "offscreen", "-q"} << Variables{} << 2 << QByteArray()
        << QByteArray("tessaro: unknown option -q\nusage: tessaro [Qt option...]\n...");
    QTest::newRow("Qt's own options are known")
        << QStringList{"-style", "fusion", "--formula", "-platform", "offscreen"} << Variables{}
        << 2 << QByteArray()
        << QByteArray("tessaro: unknown option --formula\nusage: tessaro [Qt option...]\n...");
}

void StartOptionsTest::startsWithoutWindows() {
    QFETCH(QStringList, args);
    QFETCH(Variables, variables);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "XDG_SESSION_TYPE",
                             "QT_QPA_PLATFORM", "QT_LOGGING_RULES", "QT_FATAL_WARNINGS"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home_.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"),
                       home_.filePath(QStringLiteral("runtime")));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    for (auto variable = variables.cbegin(); variable != variables.cend(); ++variable)
        environment.insert(variable.key(), variable.value());

    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TESSARO_PROGRAM), args);
    program.closeWriteChannel();
    if (!program.waitForFinished(60000)) {
        program.kill();
        program.waitForFinished();
        QFAIL("the program did not end by itself");
    }
    const QByteArray gotOut = program.readAllStandardOutput();
    const QByteArray gotErr = program.readAllStandardError();
    const QByteArray said = "stdout: " + gotOut + "\nstderr: " + gotErr;
    QVERIFY2(program.exitStatus() == QProcess::NormalExit, said.constData());
    QVERIFY2(program.exitCode() == exitCode, said.constData());
    const auto matches = [](const QByteArray& got, const QByteArray& wanted) {
        return wanted.endsWith("...") ? got.startsWith(wanted.chopped(3)) : got == wanted;
    };
    QVERIFY2(matches(gotOut, out), said.constData());
    QVERIFY2(matches(gotErr, err), said.constData());
}

QTEST_GUILESS_MAIN(StartOptionsTest)
#include "tst_startoptions.moc"
