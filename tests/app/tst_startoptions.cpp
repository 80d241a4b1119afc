// The program started as a user starts it, with its own options and without a usable display:
// help and version need no display, a missing one is said in one line, an unknown option is
// named, each with its own exit code, and all of it in the user's language.

#include <QtTest>

using Variables = QMap<QString, QString>; // environment variables set

// Registers the map so that it can be a column of test data.
Q_DECLARE_METATYPE(Variables)

class StartOptionsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void startsWithoutWindows_data();
    void startsWithoutWindows();
    void unwritableAnswer_data();
    void unwritableAnswer();

private:
    // The exit code and both captured outputs of one run. exitCode is -1 when the program crashed
    // or had to be killed.
    struct Run {
        int exitCode;
        QByteArray out;
        QByteArray err;
    };
    // Starts the program in the C.UTF-8 locale, without a display, with the variables set (an
    // empty value unsets one); its standard output goes to outputFile when one is named.
    Run Start(const QStringList& args, const Variables& variables, const QString& outputFile = {});

    // Serves as the runs' XDG_CONFIG_HOME, with its runtime folder as their XDG_RUNTIME_DIR, so no
    // run reads or writes the user's own settings.
    QTemporaryDir home_; // settings and runtime folders of the runs
};

void StartOptionsTest::initTestCase() {
    QVERIFY(home_.isValid());
    // The runtime folder gets owner-only permissions because Qt warns on standard error about any
    // others. That warning would break the exact comparisons of stderr.
    QVERIFY(QDir(home_.path()).mkdir(QStringLiteral("runtime")));
    QVERIFY(QFile::setPermissions(home_.filePath(QStringLiteral("runtime")),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

// Exit codes are 0 for help and version, 1 when no display opens, and 2 for an unknown option. The
// missing-display message lists the chosen platform, if any, and then each display variable.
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
    // -platform and its value are taken as a Qt option, and help is still answered without opening
    // a display.
    QTest::newRow("help after a Qt option")
        << QStringList{"-platform", "xcb", "--help"} << Variables{} << 0 << usage << QByteArray();
    QTest::newRow("version with a display that cannot be opened")
        << QStringList{"-V"} << Variables{{"DISPLAY", unopened}} << 0 << version << QByteArray();
    // Standard output stays empty. The single line on standard error says which display variables
    // were set.
    QTest::newRow("no display")
        << QStringList{} << Variables{} << 1 << QByteArray()
        << QByteArray("tessaro: no display could be opened (DISPLAY not set, WAYLAND_DISPLAY not "
                      "set)\n");
    QTest::newRow("a display that cannot be opened")
        << QStringList{} << Variables{{"DISPLAY", unopened}} << 1 << QByteArray()
        << QByteArray("tessaro: no display could be opened (DISPLAY :9417, WAYLAND_DISPLAY not "
                      "set)\n");
    // A platform chosen in QT_QPA_PLATFORM is named first in the message.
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
    // The offscreen platform needs no display, so the exit code comes from the unknown option
    // alone. The message is followed by the usage text.
    QTest::newRow("unknown option")
        << QStringList{"-platform", "offscreen", "-q"} << Variables{} << 2 << QByteArray()
        << QByteArray("tessaro: unknown option -q\nusage: tessaro [Qt option...]\n...");
    // Help and messages in the user's language; the version line is the same in every one.
    const QByteArray czechUsage("použití: tessaro [přepínač Qt...]\n...");
    const QByteArray germanUsage("Aufruf: tessaro [Qt-Option...]\n...");
    const Variables czech{{"LC_ALL", "cs_CZ.UTF-8"}};
    const Variables german{{"LC_ALL", "de_DE.UTF-8"}};
    QTest::newRow("help in Czech")
        << QStringList{"--help"} << czech << 0 << czechUsage << QByteArray();
    // An empty value unsets LC_ALL for the run, so LANG decides the language.
    QTest::newRow("help in LANG's language")
        << QStringList{"-h"} << Variables{{"LC_ALL", ""}, {"LANG", "de_DE.UTF-8"}} << 0
        << germanUsage << QByteArray();
    // LANGUAGE outranks LC_ALL for messages and its list is taken in order: French gives way to
    // German here.
    QTest::newRow("help in LANGUAGE's language")
        << QStringList{"--help"} << Variables{{"LC_ALL", "cs_CZ.UTF-8"}, {"LANGUAGE", "fr:de"}} << 0
        << germanUsage << QByteArray();
    // Under the C.UTF-8 locale, LANGUAGE is not used, so help stays in English.
    QTest::newRow("LANGUAGE under C.UTF-8")
        << QStringList{"--help"} << Variables{{"LANGUAGE", "cs"}} << 0 << usage << QByteArray();
    QTest::newRow("version in German")
        << QStringList{"--version"} << german << 0 << version << QByteArray();
    QTest::newRow("no display in Czech")
        << QStringList{} << czech << 1 << QByteArray()
        << QByteArray("tessaro: nepodařilo se otevřít žádný displej (DISPLAY není nastavena, "
                      "WAYLAND_DISPLAY není nastavena)\n");
    QTest::newRow("a display that cannot be opened, in German")
        << QStringList{} << Variables{{"LC_ALL", "de_DE.UTF-8"}, {"DISPLAY", unopened}} << 1
        << QByteArray()
        << QByteArray("tessaro: es konnte kein Display geöffnet werden (DISPLAY :9417, "
                      "WAYLAND_DISPLAY nicht gesetzt)\n");
    QTest::newRow("a platform on the command line without a display, in Czech")
        << QStringList{"-platform", "xcb"} << czech << 1 << QByteArray()
        << QByteArray("tessaro: nepodařilo se otevřít žádný displej (platforma xcb, DISPLAY není "
                      "nastavena, WAYLAND_DISPLAY není nastavena)\n");
    QTest::newRow("unknown option in Czech")
        << QStringList{"-platform", "offscreen", "-q"} << czech << 2 << QByteArray()
        << QByteArray("tessaro: neznámý přepínač -q\n") + czechUsage;
    // An unknown option is found and named even when it comes before the Qt option.
    QTest::newRow("unknown option in German")
        << QStringList{"--formula", "-platform", "offscreen"} << german << 2 << QByteArray()
        << QByteArray("tessaro: unbekannte Option --formula\n") + germanUsage;
    // Qt's -style and its value are accepted, so the first unknown option named is --formula.
    QTest::newRow("Qt's own options are known")
        << QStringList{"-style", "fusion", "--formula", "-platform", "offscreen"} << Variables{}
        << 2 << QByteArray()
        << QByteArray("tessaro: unknown option --formula\nusage: tessaro [Qt option...]\n...");
}

// Starts from the test's own environment and removes every variable that could pick a display,
// platform or language, or change Qt's logging. It then applies the defaults and the row's
// variables.
StartOptionsTest::Run StartOptionsTest::Start(const QStringList& args, const Variables& variables,
                                              const QString& outputFile) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name :
         {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "XDG_SESSION_TYPE", "QT_QPA_PLATFORM",
          "QT_LOGGING_RULES", "QT_FATAL_WARNINGS", "LANGUAGE", "LC_MESSAGES", "LANG"})
        environment.remove(QString::fromLatin1(name));
    // The run's settings and runtime files go into the temporary folder.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home_.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"),
                       home_.filePath(QStringLiteral("runtime")));
    // Set before the row's variables, so a row can replace it or, with an empty value, unset it.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    for (auto variable = variables.cbegin(); variable != variables.cend(); ++variable) {
        if (variable.value().isEmpty())
            environment.remove(variable.key());
        else
            environment.insert(variable.key(), variable.value());
    }

    QProcess program;
    program.setProcessEnvironment(environment);
    if (!outputFile.isEmpty())
        program.setStandardOutputFile(outputFile);
    program.start(QStringLiteral(TESSARO_PROGRAM), args);
    // Closes standard input, so a program that reads it sees its end rather than waiting.
    program.closeWriteChannel();
    // After 60 seconds the run is killed and reported as exit code -1, with a message in place of
    // stderr. A hang then fails the row instead of stalling the whole test.
    if (!program.waitForFinished(60000)) {
        program.kill();
        program.waitForFinished();
        return {-1, {}, "the program did not end by itself"};
    }
    // A crash also reports -1, together with whatever the program wrote.
    if (program.exitStatus() != QProcess::NormalExit)
        return {-1, program.readAllStandardOutput(), program.readAllStandardError()};
    return {program.exitCode(), program.readAllStandardOutput(), program.readAllStandardError()};
}

namespace {

// A wanted text ending in "..." is the start of what is written.
bool Matches(const QByteArray& got, const QByteArray& wanted) {
    // For example, wanted "usage: tessaro [Qt option...]\n..." matches any output that begins with
    // "usage: tessaro [Qt option...]\n". Only the last three characters are dropped; the "..."
    // inside the brackets is compared as text.
    return wanted.endsWith("...") ? got.startsWith(wanted.chopped(3)) : got == wanted;
}

} // namespace

void StartOptionsTest::startsWithoutWindows() {
    QFETCH(QStringList, args);
    QFETCH(Variables, variables);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);

    const Run run = Start(args, variables);
    // Both outputs go into every failure message, so a failing row shows what the program actually
    // wrote.
    const QByteArray said = "stdout: " + run.out + "\nstderr: " + run.err;
    QVERIFY2(run.exitCode == exitCode, said.constData());
    QVERIFY2(Matches(run.out, out), said.constData());
    QVERIFY2(Matches(run.err, err), said.constData());
}

// Each row is a command that writes to standard output, with its message in English, Czech or
// German.
void StartOptionsTest::unwritableAnswer_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<Variables>("variables");
    QTest::addColumn<QByteArray>("err"); // the reason after the colon is libc's

    QTest::newRow("help") << QStringList{"--help"} << Variables{}
                          << QByteArray("tessaro: cannot write the output: ...");
    QTest::newRow("version in Czech") << QStringList{"-V"} << Variables{{"LC_ALL", "cs_CZ.UTF-8"}}
                                      << QByteArray("tessaro: nelze zapsat výstup: ...");
    QTest::newRow("help in German")
        << QStringList{"-h"} << Variables{{"LC_ALL", ""}, {"LANG", "de_DE.UTF-8"}}
        << QByteArray("tessaro: Ausgabe kann nicht geschrieben werden: ...");
}

void StartOptionsTest::unwritableAnswer() {
    QFETCH(QStringList, args);
    QFETCH(Variables, variables);
    QFETCH(QByteArray, err);

    // /dev/full rejects every write, so the help or version text cannot be written.
    const Run run = Start(args, variables, QStringLiteral("/dev/full"));
    const QByteArray said = "stderr: " + run.err;
    // 3 is the exit code for output that cannot be written.
    QVERIFY2(run.exitCode == 3, said.constData());
    QVERIFY2(Matches(run.err, err), said.constData());
    // The failure is reported on exactly one line, ending in a newline.
    QVERIFY2(run.err.count('\n') == 1 && run.err.endsWith('\n'), said.constData());
}

QTEST_GUILESS_MAIN(StartOptionsTest)
#include "tst_startoptions.moc"
