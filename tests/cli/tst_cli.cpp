// End-to-end runs of the tessaro-mw program: arguments, standard input, options, exit codes
// and the user's decimal separator.

#include <QtTest>

#include <clocale>

class CliTest : public QObject {
    Q_OBJECT

private slots:
    void arguments_data();
    void arguments();
    void standardInput();
    void commaLocale();

private:
    struct Run {
        int exitCode;
        QByteArray out;
        QByteArray err;
    };
    static Run Start(const QStringList& args, const QByteArray& input = {},
                     const QString& locale = QStringLiteral("C"));
};

CliTest::Run CliTest::Start(const QStringList& args, const QByteArray& input,
                            const QString& locale) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("LANG"));
    env.remove(QStringLiteral("LC_NUMERIC"));
    env.insert(QStringLiteral("LC_ALL"), locale);
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(TESSARO_MW), args);
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(30000))
        return {-1, {}, "did not finish"};
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

void CliTest::arguments_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("out");

    QTest::newRow("one formula") << QStringList{"H2O"} << 0 << QByteArray("18.01534\n");
    QTest::newRow("several formulas")
        << QStringList{"CuSO4.5H2O", "NaCl"} << 0 << QByteArray("249.6783\n58.4428\n");
    QTest::newRow("spaces kept inside an argument")
        << QStringList{"CuSO4 5H2O"} << 0 << QByteArray("249.6783\n");
    QTest::newRow("any input error exits 1")
        << QStringList{"H2O", "Ku"} << 1 << QByteArray("18.01534\ninput error\n");
    QTest::newRow("explain gives reason and place")
        << QStringList{"--explain", "NaQ"} << 1
        << QByteArray("input error\tunknown symbol at position 3\n");
    QTest::newRow("explain names the second comma")
        << QStringList{"--explain", "H2,5,5O"} << 1
        << QByteArray("input error\tsecond decimal comma in a number at position 5\n");
    QTest::newRow("explain without a place") << QStringList{"--explain", "((H)"} << 1
                                             << QByteArray("input error\tunbalanced brackets\n");
    QTest::newRow("empty formula prints an empty line") << QStringList{""} << 0 << QByteArray("\n");
    QTest::newRow("version") << QStringList{"--version"} << 0 << QByteArray("tessaro-mw 1.2.18\n");
    QTest::newRow("unknown option") << QStringList{"--frobnicate", "H2O"} << 2 << QByteArray();
    QTest::newRow("formula after --")
        << QStringList{"--", "--x"} << 1 << QByteArray("input error\n");
}

void CliTest::arguments() {
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, out);
    const Run run = Start(args);
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(run.out, out);
    if (exitCode == 2)
        QVERIFY(run.err.contains("usage: tessaro-mw"));
}

void CliTest::standardInput() {
    const Run run = Start({}, "H2O\r\n\nCuSO4 5H2O \nKu\n2H2O");
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QByteArray("18.01534\n\n249.6783\ninput error\n36.03068\n"));

    const Run help = Start({QStringLiteral("--help")});
    QCOMPARE(help.exitCode, 0);
    QVERIFY(help.out.startsWith("usage: tessaro-mw"));
}

void CliTest::commaLocale() {
    const char* german = "de_DE.UTF-8";
    if (std::setlocale(LC_NUMERIC, german) == nullptr)
        QSKIP("the de_DE.UTF-8 locale is not installed here");
    std::setlocale(LC_NUMERIC, "C");
    const Run run = Start({QStringLiteral("CuSO4.5H2O"), QStringLiteral("Lw99999")}, {},
                          QString::fromLatin1(german));
    QCOMPARE(run.out, QByteArray("249,6783\n2,599974E+07\n"));
}

QTEST_GUILESS_MAIN(CliTest)
#include "tst_cli.moc"
