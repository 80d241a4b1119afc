// End-to-end runs of the tessaro-mw program: arguments, standard input, options, exit codes,
// the user's decimal separator, real special files as input and output, the help and messages
// in the user's language beside results that never change with it, the amount columns of
// --grams and --moles, and the isotope patterns of --isotopes.

#include <QtTest>

#include <clocale>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>
#include <utility>

// Qt Test object whose private slots QTest runs as tests; a slot named X with an X_data partner
// runs once for each row the partner adds and reads that row's columns with QFETCH. Every test
// runs the real program as a separate process, through Start, Shell or a QProcess of its own, and
// checks only its exit code and the bytes it writes.
class CliTest : public QObject {
    Q_OBJECT

private slots:
    void arguments_data();
    void arguments();
    void standardInput();
    void lineEnds_data();
    void lineEnds();
    void lineLimit();
    void linesAcrossReads_data();
    void linesAcrossReads();
    void byteOrderMark_data();
    void byteOrderMark();
    void answersEachLineBeforeReadingOn_data();
    void answersEachLineBeforeReadingOn();
    void specialFiles_data();
    void specialFiles();
    void commaLocale();
    void languages_data();
    void languages();
    void amounts_data();
    void amounts();
    void badNumbers_data();
    void badNumbers();
    void optionsInHelp_data();
    void optionsInHelp();
    void isotopes_data();
    void isotopes();
    void largeCountPatterns_data();
    void largeCountPatterns();
    void patternsTooWide_data();
    void patternsTooWide();
    void weightTablesInHelp_data();
    void weightTablesInHelp();
    void manPageListsTheHelpsElements();
    void manPageNamesEveryOption();

private:
    // Outcome of one run: exitCode is -1 with err "did not finish" when the wait timed out;
    // otherwise it holds the process's exit code and everything it wrote to each stream.
    struct Run {
        int exitCode;
        // Raw bytes, compared byte for byte, so line ends, tabs and the decimal separator are all
        // checked exactly.
        QByteArray out;
        QByteArray err;
    };
    // Runs the program directly with args, writes input to its standard input and then closes it,
    // and waits up to 30 seconds. LANG and LC_NUMERIC are removed and LC_ALL is set to locale,
    // which overrides the other LC_ variables; the default C gives English text and a decimal
    // point whatever the machine's own settings are.
    static Run Start(const QStringList& args, const QByteArray& input = {},
                     const QString& locale = QStringLiteral("C"));
    // Runs the program with the current row's args, input and locale; compares exitCode and out.
    static void CompareRun();
    // Runs a shell script with the program's path as $0.
    static Run
    Shell(const QString& script,
          const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());
};

using Variables = QMap<QString, QString>; // environment variables set

// Registers the map type with Qt's meta-type system, so data columns of type Variables can be
// added with addColumn and read back with QFETCH.
Q_DECLARE_METATYPE(Variables)

CliTest::Run CliTest::Shell(const QString& script, const QProcessEnvironment& environment) {
    QProcess process;
    process.setProcessEnvironment(environment);
    // sh -c assigns the argument after the script to $0, so each script names the program as "$0",
    // and the shell carries out redirections such as >/dev/full, >&- and pipes before the program
    // starts.
    process.start(QStringLiteral("/bin/sh"),
                  {QStringLiteral("-c"), script, QStringLiteral(TESSARO_MW)});
    // Standard input is closed at once, so a program that reads it without a redirection of its
    // own gets end of input instead of waiting.
    process.closeWriteChannel();
    // Sixty seconds, twice Start's limit, because some scripts push large outputs through pipes.
    // On a timeout the shell is killed and waited for, so it does not outlive the test, and the
    // run reports -1.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return {-1, {}, "did not finish"};
    }
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

CliTest::Run CliTest::Start(const QStringList& args, const QByteArray& input,
                            const QString& locale) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Removing LANG and LC_NUMERIC and setting LC_ALL makes the locale argument decide the numbers
    // and messages, whatever the test machine has set.
    env.remove(QStringLiteral("LANG"));
    env.remove(QStringLiteral("LC_NUMERIC"));
    env.insert(QStringLiteral("LC_ALL"), locale);
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(TESSARO_MW), args);
    // The whole input is queued before the write channel closes, so the program reads all of it
    // and then end of input; with an empty input it sees end of input at once.
    process.write(input);
    process.closeWriteChannel();
    // On a timeout the run reports -1 and "did not finish", so the caller's comparisons fail with
    // that text instead of hanging.
    if (!process.waitForFinished(30000))
        return {-1, {}, "did not finish"};
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

void CliTest::arguments_data() {
    // Each row gives the program's arguments, its exit code and its exact standard output; rows
    // expecting exit code 2 also have standard error checked for the usage text.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("out");

    // Exit codes across this file: 0 when everything succeeds, 1 when any formula is an input
    // error, 2 for bad usage, 3 when output cannot be written, 4 when standard input cannot be
    // read.
    QTest::newRow("one formula") << QStringList{"H2O"} << 0 << QByteArray("18.01534\n");
    QTest::newRow("several formulas")
        << QStringList{"CuSO4.5H2O", "NaCl"} << 0 << QByteArray("249.6783\n58.4428\n");
    QTest::newRow("spaces kept inside an argument")
        << QStringList{"CuSO4 5H2O"} << 0 << QByteArray("249.6783\n");
    // One bad formula among good ones still lets the good results print in order; the bad one
    // gives the bare line "input error", and the exit code becomes 1.
    QTest::newRow("any input error exits 1")
        << QStringList{"H2O", "Ku"} << 1 << QByteArray("18.01534\ninput error\n");
    // Positions count characters from 1: in "NaQ" the unknown Q is the third character.
    QTest::newRow("explain gives reason and place")
        << QStringList{"--explain", "NaQ"} << 1
        << QByteArray("input error\tunknown symbol at position 3\n");
    // In "H2,5,5O" the first comma is at position 3 and the second at position 5, which is the one
    // reported.
    QTest::newRow("explain names the second comma")
        << QStringList{"--explain", "H2,5,5O"} << 1
        << QByteArray("input error\tsecond decimal comma in a number at position 5\n");
    // In "2 H2O" the space is character 2; in "((H)" the unmatched bracket is the first one,
    // position 1; in "CuSO4.5(H2O)" the bracket straight after the group number 5 is character 8.
    QTest::newRow("explain names what stands at the place")
        << QStringList{"--explain", "2 H2O", "((H)", "CuSO4.5(H2O)"} << 1
        << QByteArray("input error\tspace right after a coefficient at position 2\n"
                      "input error\topening bracket without a closing one at position 1\n"
                      "input error\tbracket right after a group's number at position 8\n");
    // "H0" parses but gives a mass of zero, so the reason has no position.
    QTest::newRow("explain without a place")
        << QStringList{"--explain", "H0"} << 1
        << QByteArray("input error\tthe mass is not positive\n");
    // An empty argument is not an error: it gives an empty line and leaves the exit code at 0.
    QTest::newRow("empty formula prints an empty line") << QStringList{""} << 0 << QByteArray("\n");
    QTest::newRow("version") << QStringList{"--version"} << 0 << QByteArray("tessaro-mw 1.2.18\n");
    QTest::newRow("short version") << QStringList{"-V"} << 0 << QByteArray("tessaro-mw 1.2.18\n");
    // With --composition, each mass line is followed by one line per element giving its symbol,
    // atom count and mass percentage to two decimals, in the order the elements first appear (Cu,
    // S, O, H). An input error line gets no such lines.
    QTest::newRow("composition after each mass")
        << QStringList{"--composition", "CuSO4.5H2O", "Ku", "H2O"} << 1
        << QByteArray("249.6783\nCu\t1\t25.45\nS\t1\t12.84\nO\t9\t57.67\nH\t10\t4.04\n"
                      "input error\n18.01534\nH\t2\t11.19\nO\t1\t88.81\n");
    // The two options combine: the explained error comes first, then (H), a valid group counted
    // once, with its composition.
    QTest::newRow("composition and explain")
        << QStringList{"--composition", "--explain", "H2,5,5O", "(H)"} << 1
        << QByteArray("input error\tsecond decimal comma in a number at position 5\n"
                      "1.00797\nH\t1\t100.00\n");
    // Subscript digits, the middle dot U+00B7 and the multiplication sign U+00D7 are read as their
    // ASCII forms, so the first and third formulas give the mass of CuSO4.5H2O.
    QTest::newRow("formula copied as Unicode")
        << QStringList{"CuSO\u2084\u00b75H\u2082O", "K\u2084[Fe(CN)\u2086]", "CuSO4\u00d75H2O"} << 0
        << QByteArray("249.6783\n368.3618\n249.6783\n");
    // Spaces around a copied dot, and between its coefficient and the formula after it, are
    // accepted, whereas the space after the leading coefficient in "2 H2O" is an error.
    QTest::newRow("spaces around a copied dot")
        << QStringList{"CuSO4 \u00b7 5 H2O", "CuSO4\u00b75 H2O", "CuSO4 \u00b75H2O"} << 0
        << QByteArray("249.6783\n249.6783\n249.6783\n");
    // Superscript digits and signs, as in an ion's charge, are not translated and make the formula
    // an input error.
    QTest::newRow("superscripts stay an error")
        << QStringList{"SO\u2084\u00b2\u207b"} << 1 << QByteArray("input error\n");
    // Usage errors exit 2 before any formula is evaluated, so standard output stays empty even
    // though H2O is valid.
    QTest::newRow("unknown short option") << QStringList{"-q", "H2O"} << 2 << QByteArray();
    QTest::newRow("unknown option") << QStringList{"--frobnicate", "H2O"} << 2 << QByteArray();
    // A byte-order mark at the start of an argument is an unknown character at position 1; only at
    // the start of standard input is it dropped, as byteOrderMark shows.
    QTest::newRow("byte-order mark in an argument is text")
        << QStringList{"--explain", QChar(0xFEFF) + QStringLiteral("H2O")} << 1
        << QByteArray("input error\tunknown character at position 1\n");
    // After "--" every argument is a formula, so "--x" reaches the parser and is an input error
    // with exit 1, not a usage error.
    QTest::newRow("formula after --")
        << QStringList{"--", "--x"} << 1 << QByteArray("input error\n");
    // The standard table gives results that differ from the classic ones: 18.015 against 18.01534
    // for H2O, and 266.61 against 266.3181 for SrCl2.6H2O. Ku is unknown in this table too.
    QTest::newRow("standard weights")
        << QStringList{"--weights=standard", "H2O", "SrCl2.6H2O", "Tc2O7", "Ku"} << 1
        << QByteArray("18.015\n266.61\n305.993\ninput error\n");
    QTest::newRow("classic weights named")
        << QStringList{"--weights=classic", "SrCl2.6H2O"} << 0 << QByteArray("266.3181\n");
    // When --weights is repeated, the last one wins, so classic gives the classic 18.01534.
    QTest::newRow("the last table named counts")
        << QStringList{"--weights=standard", "--weights=classic", "H2O"} << 0
        << QByteArray("18.01534\n");
    QTest::newRow("standard composition")
        << QStringList{"--composition", "--weights=standard", "SrCl2.6H2O"} << 0
        << QByteArray("266.61\nSr\t1\t32.86\nCl\t2\t26.59\nH\t12\t4.54\nO\t6\t36.01\n");
    // Lr is unknown under the standard table as well, with the same explained reason.
    QTest::newRow("standard weights, explained error")
        << QStringList{"--weights=standard", "--explain", "Lr"} << 1
        << QByteArray("input error\tunknown symbol at position 1\n");
    // Table names must match exactly: an unknown name, a capitalised one, or a bare --weights is a
    // usage error with exit 2.
    QTest::newRow("unknown weight table")
        << QStringList{"--weights=iupac", "H2O"} << 2 << QByteArray();
    QTest::newRow("table names are lower case")
        << QStringList{"--weights=Standard", "H2O"} << 2 << QByteArray();
    // A bare --weights does not take the next argument as its table: the name counts as empty, as
    // the Czech message in languages_data shows with „“.
    QTest::newRow("weights without a table")
        << QStringList{"--weights", "H2O"} << 2 << QByteArray();
    // After "--" even a --weights option is a formula, and an input error.
    QTest::newRow("table after --")
        << QStringList{"--", "--weights=standard"} << 1 << QByteArray("input error\n");
}

void CliTest::arguments() {
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, out);
    // Start uses LC_ALL=C, so every row expects a decimal point.
    const Run run = Start(args);
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(run.out, out);
    // Usage errors write the usage text to standard error; the other rows do not check standard
    // error.
    if (exitCode == 2)
        QVERIFY(run.err.contains("usage: tessaro-mw"));
}

void CliTest::standardInput() {
    // With no formula arguments the program answers each line of standard input. CR LF ends a
    // line, an empty line gives an empty output line, a trailing space is accepted, and the last
    // line needs no line end. Ku makes the exit code 1 without stopping the later lines; 2H2O
    // gives 2 × 18.01534 = 36.03068.
    const Run run = Start({}, "H2O\r\n\nCuSO4 5H2O \nKu\n2H2O");
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QByteArray("18.01534\n\n249.6783\ninput error\n36.03068\n"));
    // --weights applies to standard input too: 18.015 and 249.677 instead of the classic values.
    const Run standard = Start({QStringLiteral("--weights=standard")}, "H2O\nCuSO4 5H2O\n");
    QCOMPARE(standard.exitCode, 0);
    QCOMPARE(standard.out, QByteArray("18.015\n249.677\n"));

    // Both spellings print the help to standard output with exit 0, whereas usage errors write it
    // to standard error with exit 2.
    for (const QString& option : {QStringLiteral("--help"), QStringLiteral("-h")}) {
        const Run help = Start({option});
        QCOMPARE(help.exitCode, 0);
        QVERIFY(help.out.startsWith("usage: tessaro-mw"));
        QVERIFY(help.out.contains("--composition"));
    }

    // The same Unicode characters sent as UTF-8 bytes on standard input are read as in arguments.
    // "H₂O⁺" carries a superscript plus and gives only "input error", with no composition lines.
    const Run copied =
        Start({QStringLiteral("--composition")}, "CuSO\u2084\u00b75H\u2082O\nH\u2082O\u207a\n");
    QCOMPARE(copied.exitCode, 1);
    QCOMPARE(copied.out, QByteArray("249.6783\nCu\t1\t25.45\nS\t1\t12.84\nO\t9\t57.67\nH\t10\t"
                                    "4.04\ninput error\n"));
}

void CliTest::lineEnds_data() {
    // Each row feeds input on standard input and expects exactly out; all its formulas are valid.
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("out");

    QTest::newRow("LF") << QByteArray("NaCl\nH2O\n") << QByteArray("58.4428\n18.01534\n");
    // A lone CR ends a line just as LF does.
    QTest::newRow("CR") << QByteArray("NaCl\rH2O\r") << QByteArray("58.4428\n18.01534\n");
    QTest::newRow("CR LF") << QByteArray("NaCl\r\nH2O\r\n") << QByteArray("58.4428\n18.01534\n");
    // LF followed by CR is not one pair: the CR ends a second, empty line.
    QTest::newRow("LF CR is two line ends")
        << QByteArray("NaCl\n\rH2O") << QByteArray("58.4428\n\n18.01534\n");
    // In CR CR LF the first CR ends NaCl and the following CR LF ends an empty line, so one empty
    // output line appears.
    QTest::newRow("CR CR LF is an empty line")
        << QByteArray("NaCl\r\r\nH2O") << QByteArray("58.4428\n\n18.01534\n");
    // All three line ends may be mixed in one input, and the last line, N, needs none.
    QTest::newRow("mixed, no end at the end")
        << QByteArray("H\rO\nC\r\nN") << QByteArray("1.00797\n15.9994\n12.01111\n14.0067\n");
}

void CliTest::lineEnds() {
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, out);
    const Run run = Start({}, input);
    // Every row holds only valid formulas and empty lines, hence exit 0.
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, out);
}

void CliTest::lineLimit() {
    // 32767 characters are read, counted once decoded: "H₂" is two characters in four bytes.
    const QByteArray hydrogen = QByteArray("H\u2082").repeated(16383) + "H";
    // The same formula in ASCII, 16383 × 2 + 1 = 32767 characters, run as an argument to get the
    // mass the decoded line must match.
    const QByteArray plain = QByteArray("H2").repeated(16383) + "H";
    const Run expected = Start({QString::fromLatin1(plain)});
    QCOMPARE(expected.exitCode, 0);
    // 32768 characters, one past the limit.
    const QByteArray tooLong(32768, 'H');
    // The input holds, in order: the 32767-character Unicode line, which must be accepted; the
    // same line plus one H; 32768 H's ended by CR LF; a million O's, far past the limit and larger
    // than any one read; and H2O with no line end, which must still be answered.
    const Run run =
        Start({QStringLiteral("--explain")}, hydrogen + "\n" + hydrogen + "H\n" + tooLong + "\r\n" +
                                                 QByteArray(1000000, 'O') + "\nH2O");
    // Each over-long line gives one error at position 32768, the first character past the limit,
    // and is consumed up to its line end, so the following line is read afresh.
    QCOMPARE(run.out, expected.out +
                          "input error\tthe formula is longer than 32767 characters at position "
                          "32768\n"
                          "input error\tthe formula is longer than 32767 characters at position "
                          "32768\n"
                          "input error\tthe formula is longer than 32767 characters at position "
                          "32768\n"
                          "18.01534\n");
    // The three over-long lines make the exit code 1 even though the last line succeeds.
    QCOMPARE(run.exitCode, 1);
}

void CliTest::linesAcrossReads_data() {
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("out");

    // The program reads 64 KiB at a time, and a file fills every read: the last line of each
    // input starts in the first read and ends in the second.
    QTest::newRow("a formula across two reads")
        << QByteArray("H\n").repeated(32766) + "CuSO4.5H2O\n"
        << QByteArray("1.00797\n").repeated(32766) + "249.6783\n";
    // 30000 lines fill 60000 bytes, so the line of 32767 H's, the longest accepted, starts 5536
    // bytes before the boundary and ends well after it.
    QTest::newRow("the longest formula across two reads")
        << QByteArray("H\n").repeated(30000) + QByteArray(32767, 'H') + "\n"
        << QByteArray("1.00797\n").repeated(30000) + "33023.79\n";
}

void CliTest::linesAcrossReads() {
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, out);
    // A regular file is used because, as the comment above says, it fills every read, so the read
    // boundaries fall where each row places them.
    QTemporaryFile file;
    QVERIFY(file.open());
    QCOMPARE(file.write(input), input.size());
    // Flushed so that the program, opening the file by name, sees every byte; the QTemporaryFile
    // keeps the file in place until the test returns.
    QVERIFY(file.flush());
    QProcess process;
    // The program opens the file by name as its standard input, so nothing passes through the
    // QProcess write channel.
    process.setStandardInputFile(file.fileName());
    process.start(QStringLiteral(TESSARO_MW), QStringList{});
    QVERIFY(process.waitForFinished(30000));
    const QByteArray got = process.readAllStandardOutput();
    // The last answer first, for a readable failure; then every one.
    const QByteArray lastAnswer = out.mid(out.lastIndexOf('\n', out.size() - 2) + 1);
    QVERIFY2(got.endsWith(lastAnswer), got.right(40).constData());
    QCOMPARE(got, out);
    QCOMPARE(process.exitCode(), 0);
}

void CliTest::byteOrderMark_data() {
    // Each piece reaches the program only once it has read the one before, so a mark can be
    // split over reads.
    QTest::addColumn<QByteArrayList>("pieces");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("out");
    // The UTF-8 bytes of U+FEFF, the byte-order mark.
    const QByteArray mark("\xEF\xBB\xBF");
    // A mark at the very start of the input is dropped before the first line is read.
    QTest::newRow("before the first line")
        << QByteArrayList{mark + "H2O\r\nNaCl\n"} << 0 << QByteArray("18.01534\n58.4428\n");
    QTest::newRow("before an empty line")
        << QByteArrayList{mark + "\nH2O"} << 0 << QByteArray("\n18.01534\n");
    // A mark alone is empty input: no lines and no output.
    QTest::newRow("the whole input") << QByteArrayList{mark} << 0 << QByteArray();
    // Sent one byte per read, the mark is still put together and dropped.
    QTest::newRow("a byte at a time")
        << QByteArrayList{"\xEF", "\xBB", "\xBF", "H2O\n"} << 0 << QByteArray("18.01534\n");
    QTest::newRow("read apart from the line")
        << QByteArrayList{mark, "NaCl"} << 0 << QByteArray("58.4428\n");
    // The mark is dropped even when it is read apart from the line that follows it.
    QTest::newRow("on the second line it is text")
        << QByteArrayList{"H2O\n" + mark + "H2O\n"} << 1
        << QByteArray("18.01534\ninput error\tunknown character at position 1\n");
    // Only one mark is dropped: a second one is the first character of the line and is unknown.
    QTest::newRow("a second mark is text")
        << QByteArrayList{mark + mark + "H2O"} << 1
        << QByteArray("input error\tunknown character at position 1\n");
    // Two bytes that begin a mark but are followed by H2O are kept as text and reported as one
    // unknown character at position 1.
    QTest::newRow("the start of a mark is text")
        << QByteArrayList{"\xEF\xBB", "H2O\n"} << 1
        << QByteArray("input error\tunknown character at position 1\n");
    // When the input ends after part of a mark, the held bytes still become a line and are
    // reported.
    QTest::newRow("the start of a mark at the end is text")
        << QByteArrayList{"\xEF", "\xBB"} << 1
        << QByteArray("input error\tunknown character at position 1\n");
}

void CliTest::byteOrderMark() {
    QFETCH(QByteArrayList, pieces);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, out);
    // Neither end is inherited: the program must see the input end when this test closes it.
    int ends[2];
    // O_CLOEXEC keeps both raw ends out of the child; the child gets the read end only through the
    // file QProcess opens by path.
    QVERIFY(::pipe2(ends, O_CLOEXEC) == 0);
    int writeEnd = ends[1];
    // On an early return from a failed check, the guard closes the write end so the program sees
    // end of input and can exit. std::exchange sets writeEnd to -1, so the end is closed only
    // once.
    const auto closeWriteEnd = qScopeGuard([&writeEnd] {
        if (writeEnd >= 0)
            ::close(std::exchange(writeEnd, -1));
    });
    // On Linux, FIONREAD on a pipe reports how many bytes are waiting in it, so zero means the
    // program has read everything written so far; a failed ioctl yields -1, which never equals 0.
    const auto bytesWaiting = [&writeEnd] {
        int waiting = -1;
        return ::ioctl(writeEnd, FIONREAD, &waiting) == 0 ? waiting : -1;
    };
    QProcess process;
    // Opening the read end through its /proc/self/fd path gives the program the pipe as standard
    // input, while the test alone holds the write end.
    process.setStandardInputFile(QStringLiteral("/proc/self/fd/%1").arg(ends[0]));
    process.start(QStringLiteral(TESSARO_MW), {QStringLiteral("--explain")});
    ::close(ends[0]);
    // The child must be running before the pieces are written, or nothing would ever drain the
    // pipe.
    QVERIFY(process.waitForStarted());
    for (const QByteArray& piece : pieces) {
        // Each piece is written whole, then the test waits up to 30 seconds for the pipe to empty,
        // so the next piece can only arrive in a later read.
        QCOMPARE(::write(writeEnd, piece.constData(), piece.size()), piece.size());
        QTRY_COMPARE_WITH_TIMEOUT(bytesWaiting(), 0, 30000);
    }
    ::close(std::exchange(writeEnd, -1)); // the end of the input
    // Closing the write end above is the program's end of input; without it the program would keep
    // waiting and this wait would time out.
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.readAllStandardOutput(), out);
    QCOMPARE(process.exitCode(), exitCode);
}

void CliTest::answersEachLineBeforeReadingOn_data() {
    // lines are sent one at a time; in answers, each '|' marks a point where the answer so far had
    // to be complete before the next piece was sent.
    QTest::addColumn<QByteArrayList>("lines");
    QTest::addColumn<QByteArray>("answers");
    QTest::addColumn<int>("exitCode");

    // A line ended by a lone CR must be answered at once, without waiting to see whether an LF
    // follows.
    QTest::newRow("LF, CR, LF") << QByteArrayList{"H2O\n", "NaCl\r", "Ku\n"}
                                << QByteArray("18.01534\n|58.4428\n|input error\n|") << 1;
    // The LF of a CR LF that comes after the answer to its line still ends no line of its own.
    QTest::newRow("CR answered, then its LF")
        << QByteArrayList{"H2O\r", "\nNaCl\n"} << QByteArray("18.01534\n|58.4428\n|") << 0;
}

void CliTest::answersEachLineBeforeReadingOn() {
    QFETCH(QByteArrayList, lines);
    QFETCH(QByteArray, answers);
    QFETCH(int, exitCode);
    QProcess process;
    process.start(QStringLiteral(TESSARO_MW), QStringList{});
    QVERIFY(process.waitForStarted());
    // got gathers the output across pieces; the '|' appended after each answer puts in the
    // compared text which answers came before which writes.
    QByteArray got;
    for (const QByteArray& line : lines) {
        process.write(line);
        // The input stays open: the answer must come while the program waits for more.
        while (!got.endsWith('\n') && process.waitForReadyRead(30000))
            got += process.readAllStandardOutput();
        // Fails, naming the piece, when no complete answer arrived before waitForReadyRead gave up
        // after 30 seconds.
        QVERIFY2(got.endsWith('\n'), line.constData());
        got += '|';
    }
    process.closeWriteChannel();
    QVERIFY(process.waitForFinished(30000));
    // Any output written only after the input closed lands after the last '|', where the expected
    // text has none.
    got += process.readAllStandardOutput();
    QCOMPARE(got, answers);
    QCOMPARE(process.exitCode(), exitCode);
}

void CliTest::specialFiles_data() {
    // script runs under Shell with "$0" naming the program; err must appear somewhere in standard
    // error, or standard error must be empty when err is empty.
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");

    // Every write to /dev/full fails, so the program exits 3 with its message on standard error.
    QTest::newRow("full disk") << R"("$0" H2O >/dev/full)" << 3 << QByteArray()
                               << QByteArray("cannot write the output");
    // The help text hits the same write failure and is reported the same way.
    QTest::newRow("help onto a full disk") << R"("$0" --help >/dev/full)" << 3 << QByteArray()
                                           << QByteArray("cannot write the output");
    // Answers to standard input lines are checked for write failures too.
    QTest::newRow("lines onto a full disk")
        << R"(printf 'H2O\n' | "$0" >/dev/full)" << 3 << QByteArray()
        << QByteArray("cannot write the output");
    // With standard output closed, the first write fails and the exit code is 3.
    QTest::newRow("closed output")
        << R"("$0" H2O >&-)" << 3 << QByteArray() << QByteArray("cannot write the output");
    // With SIGPIPE ignored the program hears of its reader's end only from the failed write.
    QTest::newRow("reader gone, SIGPIPE ignored")
        << R"(trap '' PIPE; yes H2O 2>/dev/null | { "$0"; echo "exit $?" >&2; } | head -n 1)" << 0
        << QByteArray("18.01534\n") << QByteArray("exit 3");
    // Isotope pattern lines are checked for write failures as well.
    QTest::newRow("a pattern onto a full disk")
        << R"("$0" --isotopes Cl2 >/dev/full)" << 3 << QByteArray()
        << QByteArray("cannot write the output");
    // Half a megabyte of fine structure: the pipe fills long before the program is done.
    QTest::newRow("reader gone amid a pattern")
        << R"(trap '' PIPE; { "$0" --fine --threshold=1E-09 H2O C257H383N65O77S6; echo "exit $?" >&2; } | head -n 1)"
        << 0 << QByteArray("18.01534\n") << QByteArray("exit 3");
    // Standard input redirected from a directory cannot be read, which gives exit 4.
    QTest::newRow("reading a directory")
        << R"("$0" < /)" << 4 << QByteArray() << QByteArray("cannot read the standard input");
    // A hundred million zero bytes with no line end make a single line.
    const QString zeros = QStringLiteral(R"(head -c 100000000 /dev/zero | )");
    // Without a sanitizer, ulimit -v caps the program's virtual memory at 50000 KiB, about half
    // the line's size, so the run fails unless the program avoids holding the whole line. When
    // TESSARO_SANITIZED is set the cap is left out. The line is a single input error, and nothing
    // goes to standard error.
    QTest::newRow("a line without end")
        << zeros + (TESSARO_SANITIZED ? R"("$0")" : R"((ulimit -v 50000; "$0"))") << 1
        << QByteArray("input error\n") << QByteArray();
}

void CliTest::specialFiles() {
    QFETCH(QString, script);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);
    const Run run = Shell(script);
    QCOMPARE(run.out, out);
    QCOMPARE(run.exitCode, exitCode);
    // An empty expected err means nothing at all may be written there; otherwise the message need
    // only appear in it, which leaves room for a reason the system adds.
    if (err.isEmpty())
        QCOMPARE(run.err, QByteArray());
    else
        QVERIFY2(run.err.contains(err), run.err.constData());
}

void CliTest::commaLocale() {
    const char* german = "de_DE.UTF-8";
    // setlocale returns null when the locale is not installed. Setting it changes this test
    // process's own numeric locale, so the next line sets it back to C.
    if (std::setlocale(LC_NUMERIC, german) == nullptr)
        QSKIP("the de_DE.UTF-8 locale is not installed here");
    std::setlocale(LC_NUMERIC, "C");
    // Lw99999 gives a mass large enough for E notation, and the comma replaces the point in its
    // mantissa as well.
    const Run run = Start({QStringLiteral("CuSO4.5H2O"), QStringLiteral("Lw99999")}, {},
                          QString::fromLatin1(german));
    QCOMPARE(run.out, QByteArray("249,6783\n2,599974E+07\n"));
}

void CliTest::languages_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<Variables>("variables"); // the others of the language's variables are unset
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err"); // a text ending in "..." is the start of what is written

    // The help is a good probe for the message language because it has no results in it.
    const QString help = QStringLiteral(R"("$0" --help)");
    // These texts end in "...", so only the help's first line is compared.
    const QByteArray english("usage: tessaro-mw [--explain] [--composition] [FORMULA...]\n...");
    const QByteArray czech("použití: tessaro-mw [--explain] [--composition] [VZOREC...]\n...");
    const QByteArray german("Aufruf: tessaro-mw [--explain] [--composition] [FORMEL...]\n...");
    const QString cs = QStringLiteral("cs_CZ.UTF-8");
    const QString de = QStringLiteral("de_DE.UTF-8");

    // With only LANG set, messages follow LANG.
    QTest::newRow("help in Czech") << help << Variables{{"LANG", cs}} << 0 << czech << QByteArray();
    QTest::newRow("help in German")
        << QStringLiteral(R"("$0" -h)") << Variables{{"LANG", de}} << 0 << german << QByteArray();
    // C.UTF-8 keeps the English text.
    QTest::newRow("help under C.UTF-8")
        << help << Variables{{"LANG", "C.UTF-8"}} << 0 << english << QByteArray();
    // LC_MESSAGES outranks LANG for messages: German, not Czech.
    QTest::newRow("help in LC_MESSAGES's language")
        << help << Variables{{"LC_MESSAGES", de}, {"LANG", cs}} << 0 << german << QByteArray();
    // LANGUAGE is a list tried in order: fr is passed over here, and Czech, the next one, is used.
    QTest::newRow("help in LANGUAGE's first known language")
        << help << Variables{{"LANGUAGE", "fr:cs:de"}, {"LANG", "fr_FR.UTF-8"}} << 0 << czech
        << QByteArray();
    // Under LC_ALL=C the LANGUAGE list is ignored and the text stays English.
    QTest::newRow("LANGUAGE under LC_ALL=C")
        << help << Variables{{"LANGUAGE", "de"}, {"LC_ALL", "C"}} << 0 << english << QByteArray();

    // A usage error writes the translated message, then the translated usage text, to standard
    // error.
    QTest::newRow("unknown option in Czech")
        << QStringLiteral(R"("$0" -q H2O)") << Variables{{"LANG", cs}} << 2 << QByteArray()
        << QByteArray("tessaro-mw: neznámý přepínač -q\n") + czech;
    QTest::newRow("unknown option in German")
        << QStringLiteral(R"("$0" --frobnicate H2O)") << Variables{{"LANG", de}} << 2
        << QByteArray() << QByteArray("tessaro-mw: unbekannte Option --frobnicate\n") + german;
    // "%1%2" is printed as written, not filled in; LANGUAGE=de outranks LANG=cs for the message.
    QTest::newRow("an option like a placeholder is named as it is")
        << QStringLiteral(R"("$0" --%1%2)") << Variables{{"LANGUAGE", "de"}, {"LANG", cs}} << 2
        << QByteArray() << QByteArray("tessaro-mw: unbekannte Option --%1%2\n") + german;
    // The system's reason after the colon is libc's, in the language it has.
    QTest::newRow("full disk in Czech")
        << QStringLiteral(R"("$0" H2O >/dev/full)") << Variables{{"LANG", cs}} << 3 << QByteArray()
        << QByteArray("tessaro-mw: nelze zapsat výstup: ...");
    // The write failure message is translated for the help output as well.
    QTest::newRow("full disk in German")
        << QStringLiteral(R"("$0" --help >/dev/full)") << Variables{{"LANG", de}} << 3
        << QByteArray() << QByteArray("tessaro-mw: Ausgabe kann nicht geschrieben werden: ...");
    // The read failure message is translated, followed by the system's reason.
    QTest::newRow("reading a directory in Czech")
        << QStringLiteral(R"("$0" < /)") << Variables{{"LANG", cs}} << 4 << QByteArray()
        << QByteArray("tessaro-mw: nelze číst standardní vstup: ...");
    QTest::newRow("reading a directory in German")
        << QStringLiteral(R"("$0" < /)") << Variables{{"LANG", de}} << 4 << QByteArray()
        << QByteArray("tessaro-mw: Standardeingabe kann nicht gelesen werden: ...");

    // Scripts read the results: they are the English ones in every language. The decimal
    // separator follows LC_NUMERIC alone, set to C here.
    const Variables czechPoint{{"LANG", cs}, {"LC_NUMERIC", "C"}};
    const Variables germanPoint{{"LANG", de}, {"LC_NUMERIC", "C"}};
    // Results and "input error" stay in English, with a point because LC_NUMERIC is C.
    QTest::newRow("results in Czech") << QStringLiteral(R"("$0" H2O Ku)") << czechPoint << 1
                                      << QByteArray("18.01534\ninput error\n") << QByteArray();
    // The --explain reasons are results too, so they stay in English.
    QTest::newRow("reasons in Czech")
        << QStringLiteral(R"("$0" --explain NaQ "2 H2O")") << czechPoint << 1
        << QByteArray("input error\tunknown symbol at position 3\n"
                      "input error\tspace right after a coefficient at position 2\n")
        << QByteArray();
    QTest::newRow("composition in German")
        << QStringLiteral(R"("$0" --composition CuSO4.5H2O)") << germanPoint << 0
        << QByteArray("249.6783\nCu\t1\t25.45\nS\t1\t12.84\nO\t9\t57.67\nH\t10\t4.04\n")
        << QByteArray();
    QTest::newRow("standard input in German")
        << QStringLiteral(R"(printf 'H2O\nKu\n' | "$0" --explain)") << germanPoint << 1
        << QByteArray("18.01534\ninput error\tunknown symbol at position 1\n") << QByteArray();
    // Pattern lines and the "no pattern" reason are also left untranslated.
    QTest::newRow("isotope pattern in German")
        << QStringLiteral(R"("$0" --isotopes Cl2 Lw99999)") << germanPoint << 0
        << QByteArray("70.906\nmonoisotopic\t69.93771\n"
                      "69.93771\t100.00\n71.93476\t63.99\n73.93181\t10.24\n"
                      "2.599974E+07\nno pattern\tno natural isotopic composition for Lw\n")
        << QByteArray();
    // "H0,5" is read even though LC_NUMERIC is C, because a comma inside a formula is accepted in
    // any locale. Its mass is 0.5 × 1.00797 = 0.503985, but half an atom gives no pattern.
    QTest::newRow("fine structure in Czech")
        << QStringLiteral(R"(printf 'H0,5\nH2O\n' | "$0" --fine)") << czechPoint << 0
        << QByteArray("0.503985\nno pattern\tcount of H is not a whole number\n"
                      "18.01534\nmonoisotopic\t18.01056\n18.01056\t100.00\n19.01478\t0.04\n"
                      "19.01684\t0.02\n20.01481\t0.21\n")
        << QByteArray();
    // The version line has no translation.
    QTest::newRow("version in Czech") << QStringLiteral(R"("$0" -V)") << czechPoint << 0
                                      << QByteArray("tessaro-mw 1.2.18\n") << QByteArray();

    // An unknown table name is quoted in the message, and the usage text follows it.
    QTest::newRow("unknown weight table")
        << QStringLiteral(R"("$0" --weights=iupac H2O)") << Variables{{"LANG", "C.UTF-8"}} << 2
        << QByteArray()
        << QByteArray("tessaro-mw: unknown weight table \"iupac\": use --weights=classic or "
                      "--weights=standard\nusage: tessaro-mw [--explain] [--composition] "
                      "[FORMULA...]\n...");
    // A bare --weights gives an empty name, shown between Czech quotes.
    QTest::newRow("no weight table in Czech")
        << QStringLiteral(R"("$0" --weights H2O)") << Variables{{"LANG", cs}} << 2 << QByteArray()
        << QByteArray("tessaro-mw: neznámá tabulka hmotností „“: použijte --weights=classic nebo "
                      "--weights=standard\n") +
               czech;
    // "%1" is quoted as given, not filled in.
    QTest::newRow("unknown weight table in German")
        << QStringLiteral(R"("$0" --weights=%1 H2O)") << Variables{{"LANG", de}} << 2
        << QByteArray()
        << QByteArray("tessaro-mw: unbekannte Atommassentabelle „%1“: --weights=classic oder "
                      "--weights=standard angeben\n") +
               german;
    // The standard table's result keeps the point under LC_NUMERIC=C.
    QTest::newRow("standard weights in German")
        << QStringLiteral(R"("$0" --weights=standard CuSO4.5H2O)") << germanPoint << 0
        << QByteArray("249.677\n") << QByteArray();
}

void CliTest::languages() {
    QFETCH(QString, script);
    QFETCH(Variables, variables);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // All five variables that can choose the language or the numbers are removed first, so only
    // the row's own variables apply.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_NUMERIC", "LANG"})
        environment.remove(QString::fromLatin1(name));
    for (auto variable = variables.cbegin(); variable != variables.cend(); ++variable)
        environment.insert(variable.key(), variable.value());
    const Run run = Shell(script, environment);

    // Both streams go into every failure message, since a wrong language can show in either one.
    const QByteArray said = "stdout: " + run.out + "\nstderr: " + run.err;
    // A wanted text ending in "..." is a prefix: the dots are chopped off and got must start with
    // what remains. Any other wanted must be equal, so an empty one demands an empty stream.
    const auto matches = [](const QByteArray& got, const QByteArray& wanted) {
        return wanted.endsWith("...") ? got.startsWith(wanted.chopped(3)) : got == wanted;
    };
    QVERIFY2(run.exitCode == exitCode, said.constData());
    QVERIFY2(matches(run.out, out), said.constData());
    QVERIFY2(matches(run.err, err), said.constData());
}

// Whether a locale can be set here; the tests of other locales skip where it is missing.
static bool LocaleInstalled(const QString& locale) {
    const QByteArray name = locale.toLatin1();
    // setlocale changes this test process's numeric locale as a side effect, so the next line sets
    // it back to C at once.
    const bool installed = std::setlocale(LC_NUMERIC, name.constData()) != nullptr;
    std::setlocale(LC_NUMERIC, "C");
    return installed;
}

void CliTest::amounts_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("input"); // standard input, read when no formula is given
    // Put into LC_ALL for the run, so it decides both the numbers read and the numbers written.
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("out");
    const QString c = QStringLiteral("C");
    const QString german = QStringLiteral("de_DE.UTF-8");

    // The water's mass as written: the float behind it is 18.0153408, and the quotient
    // 0.99999996 rounds to one at seven digits.
    QTest::newRow("grams of water as written are one mole")
        << QStringList{"--grams", "18.01534", "H2O"} << QByteArray() << c << 0
        << QByteArray("18.01534\t1\n");
    // --moles N adds N times the molar mass: 2 × 18.01534 = 36.03068 grams.
    QTest::newRow("two moles double the mass") << QStringList{"--moles", "2", "H2O"} << QByteArray()
                                               << c << 0 << QByteArray("18.01534\t36.03068\n");
    // --grams G adds G divided by the mass: 100 / 249.6783 = 0.4005154 moles; --moles=0.5 adds 0.5
    // × 249.6783 = 124.8392 grams.
    QTest::newRow("number after an equals sign")
        << QStringList{"--grams=100", "--moles=0.5", "CuSO4.5H2O"} << QByteArray() << c << 0
        << QByteArray("249.6783\t0.4005154\t124.8392\n");
    // Columns follow the options' order on the command line, not a fixed grams-then-moles order.
    QTest::newRow("columns in the order given")
        << QStringList{"--moles", "0.5", "--grams", "100", "CuSO4.5H2O"} << QByteArray() << c << 0
        << QByteArray("249.6783\t124.8392\t0.4005154\n");
    // A repeated --grams adds a second column: 1 / 1.00797 = 0.992093 and 2 / 1.00797 = 1.984186.
    QTest::newRow("a repeated option adds a column")
        << QStringList{"--grams", "1", "--grams=2", "H"} << QByteArray() << c << 0
        << QByteArray("1.00797\t0.992093\t1.984186\n");
    // Zero is accepted and prints as 0.
    QTest::newRow("zero grams") << QStringList{"--grams", "0", "H2O"} << QByteArray() << c << 0
                                << QByteArray("18.01534\t0\n");
    // A leading point is enough: 0.5 / 1.00797 = 0.4960465.
    QTest::newRow("a point alone before the digits")
        << QStringList{"--grams", ".5", "H"} << QByteArray() << c << 0
        << QByteArray("1.00797\t0.4960465\n");
    // An exponent is read, and a large result prints in E notation with seven significant digits:
    // 1E+06 × 249.6783 = 2.496783E+08.
    QTest::newRow("exponent in, exponent out")
        << QStringList{"--moles", "1E+06", "CuSO4.5H2O"} << QByteArray() << c << 0
        << QByteArray("249.6783\t2.496783E+08\n");
    // 0.0015 / 2.599974E+07 = 5.769288E-11, again in E notation.
    QTest::newRow("small amount with a small exponent")
        << QStringList{"--grams", "1.5e-3", "Lw99999"} << QByteArray() << c << 0
        << QByteArray("2.599974E+07\t5.769288E-11\n");
    // 1E+30 is the largest amount accepted. 99999Lw99999 weighs 2.599948E+12, and the product,
    // 2.6E+42, is past a float's largest value of about 3.4E+38, yet it still prints.
    QTest::newRow("the largest amount, past the range of a float")
        << QStringList{"--moles", "1E+30", "99999Lw99999"} << QByteArray() << c << 0
        << QByteArray("2.599948E+12\t2.599948E+42\n");
    // Under de_DE an amount is read with a comma, and the results print with one.
    QTest::newRow("decimal comma under de_DE")
        << QStringList{"--grams", "18,01534", "H2O"} << QByteArray() << german << 0
        << QByteArray("18,01534\t1\n");
    // A point is read under de_DE as well, while the output keeps the comma: 0.5 × 18.01534 =
    // 9,00767.
    QTest::newRow("a point is read under de_DE too")
        << QStringList{"--moles", "0.5", "H2O"} << QByteArray() << german << 0
        << QByteArray("18,01534\t9,00767\n");
    // Comma and exponent together: 1500 × 18.01534 = 27023,01.
    QTest::newRow("comma and exponent under de_DE")
        << QStringList{"--moles=1,5E+03", "H2O"} << QByteArray() << german << 0
        << QByteArray("18,01534\t27023,01\n");
    // Input errors and empty lines print as they would without amounts; "H0" parses but is an
    // error.
    QTest::newRow("input errors and empty lines get no column")
        << QStringList{"--grams", "1", "H2O", "Ku", "", "H0"} << QByteArray() << c << 1
        << QByteArray("18.01534\t0.05550825\ninput error\n\ninput error\n");
    // The explained reason line gets no amount column.
    QTest::newRow("explain keeps the reason alone")
        << QStringList{"--explain", "--moles", "2", "NaQ", "H2O"} << QByteArray() << c << 1
        << QByteArray("input error\tunknown symbol at position 3\n18.01534\t36.03068\n");
    // Only the mass line gets the amount; composition lines are left as they are.
    QTest::newRow("composition lines stay as they are")
        << QStringList{"--composition", "--grams", "100", "CuSO4.5H2O", "Ku"} << QByteArray() << c
        << 1
        << QByteArray("249.6783\t0.4005154\nCu\t1\t25.45\nS\t1\t12.84\nO\t9\t57.67\n"
                      "H\t10\t4.04\ninput error\n");
    // From standard input: 36.03068 g of H2O is 2 mol, and of 2H2O it is 1 mol.
    QTest::newRow("standard input")
        << QStringList{"--grams", "36.03068"} << QByteArray("H2O\r\n\nKu\n2H2O") << c << 1
        << QByteArray("18.01534\t2\n\ninput error\n36.03068\t1\n");
    // 0,25 × 58,4428 = 14,6107 grams, read and written with commas.
    QTest::newRow("standard input under de_DE, explained and composed")
        << QStringList{"--explain", "--composition", "--moles", "0,25"} << QByteArray("NaCl\nNaQ\n")
        << german << 1
        << QByteArray("58,4428\t14,6107\nNa\t1\t39,34\nCl\t1\t60,66\n"
                      "input error\tunknown symbol at position 3\n");
    // After "--" even "--grams" is a formula, and an input error.
    QTest::newRow("after -- an option is a formula")
        << QStringList{"--moles", "1", "--", "--grams"} << QByteArray() << c << 1
        << QByteArray("input error\n");
}

void CliTest::CompareRun() {
    QFETCH(QStringList, args);
    QFETCH(QByteArray, input);
    QFETCH(QString, locale);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, out);
    // A row whose locale is not installed is skipped rather than failed.
    if (!LocaleInstalled(locale))
        QSKIP("the locale is not installed here");
    const Run run = Start(args, input, locale);
    // These rows expect nothing on standard error; whatever appears there becomes the failure
    // message.
    QVERIFY2(run.err.isEmpty(), run.err.constData());
    QCOMPARE(run.out, out);
    QCOMPARE(run.exitCode, exitCode);
}

void CliTest::amounts() {
    CompareRun();
}

void CliTest::badNumbers_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("locale"); // of the numbers and of the message
    // The locale goes into LC_ALL, so it decides both how the number is read and the language of
    // the message.
    QTest::addColumn<QByteArray>("err");
    const QString c = QStringLiteral("C");
    // Builds the English message for a number that is present but refused, quoting the argument
    // exactly as written.
    const auto unreadable = [](const char* option, const char* number) {
        return QByteArray("tessaro-mw: ") + option + " needs a number from 0 to 1E+30, not \"" +
               number + "\"\n";
    };

    // --grams as the last argument has no number after it.
    QTest::newRow("no number at the end")
        << QStringList{"H2O", "--grams"} << c << QByteArray("tessaro-mw: --grams needs a number\n");
    // An empty value, whether after '=' or as its own argument, gives the shorter "needs a number"
    // message.
    QTest::newRow("empty after an equals sign")
        << QStringList{"--moles=", "H2O"} << c
        << QByteArray("tessaro-mw: --moles needs a number\n");
    QTest::newRow("empty argument") << QStringList{"--grams", "", "H2O"} << c
                                    << QByteArray("tessaro-mw: --grams needs a number\n");
    QTest::newRow("a word") << QStringList{"--grams", "abc", "H2O"} << c
                            << unreadable("--grams", "abc");
    // A sign is refused either way: -1, -0 and +2 all fail.
    QTest::newRow("negative") << QStringList{"--moles", "-1", "H2O"} << c
                              << unreadable("--moles", "-1");
    QTest::newRow("negative zero")
        << QStringList{"--grams=-0", "H2O"} << c << unreadable("--grams", "-0");
    QTest::newRow("plus sign") << QStringList{"--grams", "+2", "H2O"} << c
                               << unreadable("--grams", "+2");
    // Words such as inf and nan are refused even though C's strtod reads them.
    QTest::newRow("infinity") << QStringList{"--moles", "inf", "H2O"} << c
                              << unreadable("--moles", "inf");
    QTest::newRow("not a number") << QStringList{"--grams", "nan", "H2O"} << c
                                  << unreadable("--grams", "nan");
    // The upper limit is inclusive: amounts_data passes exactly 1E+30, while 1.000001E+30 is over
    // it.
    QTest::newRow("above the largest amount") << QStringList{"--moles", "1.000001E+30", "H2O"} << c
                                              << unreadable("--moles", "1.000001E+30");
    // 1e400 is beyond a double's range.
    QTest::newRow("beyond a double")
        << QStringList{"--grams", "1e400", "H2O"} << c << unreadable("--grams", "1e400");
    // The whole argument must be the number: a unit after it, a space before it, an exponent
    // without digits and hexadecimal are all refused.
    QTest::newRow("trailing unit")
        << QStringList{"--grams", "2g", "H2O"} << c << unreadable("--grams", "2g");
    QTest::newRow("leading space")
        << QStringList{"--grams", " 2", "H2O"} << c << unreadable("--grams", " 2");
    QTest::newRow("exponent without digits")
        << QStringList{"--grams", "1e", "H2O"} << c << unreadable("--grams", "1e");
    QTest::newRow("hexadecimal") << QStringList{"--grams", "0x10", "H2O"} << c
                                 << unreadable("--grams", "0x10");
    // Under C the point is the only separator; under de_DE both a comma and a point are read, as
    // amounts_data shows.
    QTest::newRow("comma where the point is the separator")
        << QStringList{"--grams", "1,5", "H2O"} << c << unreadable("--grams", "1,5");
    // --grams takes the next argument as its number even when it looks like an option.
    QTest::newRow("the next option is taken as the number")
        << QStringList{"--grams", "--explain", "H2O"} << c << unreadable("--grams", "--explain");
    // The translated messages use their own wording and „“ quotes.
    QTest::newRow("two decimal marks, in German")
        << QStringList{"--grams", "1,5.3", "H2O"} << QStringLiteral("de_DE.UTF-8")
        << QByteArray("tessaro-mw: die Option --grams braucht eine Zahl von 0 bis 1E+30, "
                      "nicht „1,5.3“\n");
    QTest::newRow("negative, in Czech")
        << QStringList{"--moles=-2", "H2O"} << QStringLiteral("cs_CZ.UTF-8")
        << QByteArray("tessaro-mw: přepínač --moles potřebuje číslo od 0 do 1E+30, ne „-2“\n");
    QTest::newRow("no number, in Czech")
        << QStringList{"H2O", "--moles"} << QStringLiteral("cs_CZ.UTF-8")
        << QByteArray("tessaro-mw: za přepínačem --moles chybí číslo\n");
    QTest::newRow("no number, in German")
        << QStringList{"--grams=", "H2O"} << QStringLiteral("de_DE.UTF-8")
        << QByteArray("tessaro-mw: nach der Option --grams fehlt eine Zahl\n");

    // The threshold is a percentage of the largest peak: above 0 and at most 100.
    const auto badThreshold = [](const char* number) {
        return QByteArray("tessaro-mw: --threshold needs a percentage above 0 and at most 100, "
                          "not \"") +
               number + "\"\n";
    };
    // --threshold with no number after it gets the same message as the amount options.
    QTest::newRow("threshold without a number")
        << QStringList{"--isotopes", "H2O", "--threshold"} << c
        << QByteArray("tessaro-mw: --threshold needs a number\n");
    QTest::newRow("threshold empty after an equals sign")
        << QStringList{"--threshold=", "H2O"} << c
        << QByteArray("tessaro-mw: --threshold needs a number\n");
    // The range excludes 0 and includes 100; isotopes_data has a row at exactly 100, while 100.01
    // is over.
    QTest::newRow("threshold zero")
        << QStringList{"--threshold", "0", "H2O"} << c << badThreshold("0");
    QTest::newRow("threshold negative")
        << QStringList{"--threshold", "-1", "H2O"} << c << badThreshold("-1");
    QTest::newRow("threshold above 100")
        << QStringList{"--threshold=100.01", "H2O"} << c << badThreshold("100.01");
    // A percent sign is not part of the number.
    QTest::newRow("threshold with a percent sign")
        << QStringList{"--threshold=5%", "H2O"} << c << badThreshold("5%");
    QTest::newRow("threshold not a number")
        << QStringList{"--threshold=nan", "H2O"} << c << badThreshold("nan");
    // Under C a comma is refused here too; isotopes_data shows 0,1 read under de_DE.
    QTest::newRow("threshold, comma where the point is the separator")
        << QStringList{"--threshold", "0,5", "H2O"} << c << badThreshold("0,5");
    QTest::newRow("threshold zero, in Czech")
        << QStringList{"--threshold=0", "H2O"} << QStringLiteral("cs_CZ.UTF-8")
        << QByteArray("tessaro-mw: přepínač --threshold potřebuje procento větší než 0 a nejvýše "
                      "100, ne „0“\n");
    QTest::newRow("threshold above 100, in German")
        << QStringList{"--threshold", "150", "H2O"} << QStringLiteral("de_DE.UTF-8")
        << QByteArray("tessaro-mw: die Option --threshold braucht einen Prozentwert über 0 und "
                      "höchstens 100, nicht „150“\n");
}

void CliTest::badNumbers() {
    QFETCH(QStringList, args);
    QFETCH(QString, locale);
    QFETCH(QByteArray, err);
    // A row whose locale is not installed is skipped rather than failed.
    if (!LocaleInstalled(locale))
        QSKIP("the locale is not installed here");
    // Nothing is evaluated: the formula after the bad number gives no line either.
    const Run run = Start(args, "H2O\n", locale);
    // Standard error must equal the message exactly, so no usage text follows it, unlike the
    // unknown-option errors in arguments.
    QCOMPARE(run.err, err);
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(run.exitCode, 2);
}

void CliTest::optionsInHelp_data() {
    QTest::addColumn<QString>("locale");
    QTest::newRow("English") << QStringLiteral("C");
    QTest::newRow("Czech") << QStringLiteral("cs_CZ.UTF-8");
    QTest::newRow("German") << QStringLiteral("de_DE.UTF-8");
}

void CliTest::optionsInHelp() {
    QFETCH(QString, locale);
    if (!LocaleInstalled(locale))
        QSKIP("the locale is not installed here");
    const Run run = Start({QStringLiteral("--help")}, {}, locale);
    QCOMPARE(run.exitCode, 0);
    // Each option begins a line after two spaces and is padded to sixteen characters in every
    // language, so the padding is compared as well.
    for (const char* option : {"--grams G       ", "--moles N       ", "--isotopes      ",
                               "--threshold P   ", "--fine          "})
        QVERIFY2(run.out.contains(QByteArray("\n  ") + option), option);
}

void CliTest::weightTablesInHelp_data() {
    QTest::addColumn<Variables>("variables");
    // Both texts are the help's last lines, checked as whole lines.
    QTest::addColumn<QByteArray>("note");  // the first words of the note on the tables
    QTest::addColumn<QByteArray>("first"); // the list's first line
    QTest::addColumn<QByteArray>("last");  // and its last

    // Each list line holds three elements, each given as its symbol, classic weight and standard
    // weight; Li, for instance, is 6.939 and 6.94.
    QTest::newRow("English") << Variables{{"LC_ALL", "C"}}
                             << QByteArray("The classic table is the program's own.")
                             << QByteArray("  Li  6.939    6.94    Ne 20.183   20.18    Mg 24.312  "
                                           "24.305")
                             << QByteArray("  Pa    231  231.04    Es    254     252    Lw    260  "
                                           "   262");
    // The weights are numbers: they take the decimal separator of LC_NUMERIC.
    QTest::newRow("Czech, numbers as in C")
        << Variables{{"LANG", "cs_CZ.UTF-8"}, {"LC_NUMERIC", "C"}}
        << QByteArray("Tabulka classic je vlastní tabulka programu.")
        << QByteArray("  Li  6.939    6.94    Ne 20.183   20.18    Mg 24.312  24.305")
        << QByteArray("  Pa    231  231.04    Es    254     252    Lw    260     262");
    // With LANG=de_DE and no LC_NUMERIC, the weights take a comma.
    QTest::newRow("German") << Variables{{"LANG", "de_DE.UTF-8"}}
                            << QByteArray("Die Tabelle classic ist die eigene des Programms.")
                            << QByteArray("  Li  6,939    6,94    Ne 20,183   20,18    Mg 24,312  "
                                          "24,305")
                            << QByteArray("  Pa    231  231,04    Es    254     252    Lw    260  "
                                          "   262");
}

void CliTest::weightTablesInHelp() {
    QFETCH(Variables, variables);
    QFETCH(QByteArray, note);
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, last);
    // Only rows expecting commas need de_DE installed. setlocale both checks that and changes this
    // process's numeric locale, which the next line sets back to C.
    if (first.contains(',') && std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr)
        QSKIP("the de_DE.UTF-8 locale is not installed here");
    std::setlocale(LC_NUMERIC, "C");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_NUMERIC", "LANG"})
        environment.remove(QString::fromLatin1(name));
    for (auto variable = variables.cbegin(); variable != variables.cend(); ++variable)
        environment.insert(variable.key(), variable.value());
    // Shell rather than Start, so the row's variables decide the locale instead of a single
    // LC_ALL.
    const Run run = Shell(QStringLiteral(R"("$0" --help)"), environment);
    QCOMPARE(run.exitCode, 0);
    // The note follows the usage text and ends the help with the list, seven lines of three.
    const qsizetype at = run.out.indexOf(note);
    QVERIFY2(at > 0, run.out.constData());
    // Splitting text that ends in a newline leaves an empty last element, which the next check
    // requires, so lines.size() - 2 is the last line of text.
    const QList<QByteArray> lines = run.out.mid(at).split('\n');
    QCOMPARE(lines.last(), QByteArray());
    const qsizetype firstLine = lines.indexOf(first);
    QVERIFY2(firstLine > 0, run.out.constData());
    // The list runs from firstLine to lines.size() - 2, so lines.size() - 1 - firstLine counts its
    // lines, seven of them, including the first.
    QCOMPARE(lines.size() - 1 - firstLine, 7);
    QCOMPARE(lines.at(lines.size() - 2), last);
}

void CliTest::isotopes_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("input"); // standard input, read when no formula is given
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("out");
    const QString c = QStringLiteral("C");
    const QString german = QStringLiteral("de_DE.UTF-8");

    // Expected peaks from the isotope masses of AME2020 (1H 1.00782503, 2H 2.01410178,
    // 16O 15.99491462, 17O 16.99913176, 18O 17.99915961, 35Cl 34.96885268, 37Cl 36.96590260) and
    // IUPAC's representative abundances (H 0.999885/0.000115, O 0.99757/0.00038/0.00205,
    // Cl 0.7576/0.2424). At nominal mass 19 of water, H2 17O at 19.01478 (0.038 %) and HD 16O at
    // 19.01684 (0.023 %) merge to 19.01556 (0.061 %).
    const QByteArray chlorine("monoisotopic\t69.93771\n"
                              "69.93771\t100.00\n71.93476\t63.99\n73.93181\t10.24\n");
    // Peaks closer than one mass unit are merged, so water has one peak at each nominal mass.
    const QByteArray water("monoisotopic\t18.01056\n"
                           "18.01056\t100.00\n19.01556\t0.06\n20.01481\t0.21\n");
    // With --fine, the two peaks at nominal mass 19 are listed apart, at 0.04 and 0.02 after
    // rounding.
    const QByteArray fineWater("monoisotopic\t18.01056\n"
                               "18.01056\t100.00\n19.01478\t0.04\n19.01684\t0.02\n"
                               "20.01481\t0.21\n");

    // A pattern follows the mass line: the monoisotopic mass, then each peak's mass and its
    // intensity relative to the largest, in order of mass. For Cl2 that is 2 × 34.96885268 =
    // 69.93771; the next peak is 2 × 0.2424 / 0.7576 = 63.99 and the last (0.2424 / 0.7576)² =
    // 10.24.
    QTest::newRow("chlorine, one peak per nominal mass")
        << QStringList{"--isotopes", "Cl2"} << QByteArray() << c << 0 << "70.906\n" + chlorine;
    QTest::newRow("water, one peak per nominal mass")
        << QStringList{"--isotopes", "H2O"} << QByteArray() << c << 0 << "18.01534\n" + water;
    // --fine keeps the peaks of one nominal mass apart.
    QTest::newRow("water's fine structure") << QStringList{"--isotopes", "--fine", "H2O"}
                                            << QByteArray() << c << 0 << "18.01534\n" + fineWater;
    QTest::newRow("fine alone implies isotopes")
        << QStringList{"--fine", "H2O"} << QByteArray() << c << 0 << "18.01534\n" + fineWater;
    // A threshold of 11 leaves out the 10.24 peak and keeps 63.99.
    QTest::newRow("threshold leaves out the smaller peaks")
        << QStringList{"--isotopes", "--threshold", "11", "Cl2"} << QByteArray() << c << 0
        << QByteArray("70.906\nmonoisotopic\t69.93771\n69.93771\t100.00\n71.93476\t63.99\n");
    QTest::newRow("threshold with an exponent")
        << QStringList{"--isotopes", "--threshold=1.1E+01", "Cl2"} << QByteArray() << c << 0
        << QByteArray("70.906\nmonoisotopic\t69.93771\n69.93771\t100.00\n71.93476\t63.99\n");
    // When --threshold is repeated, the last one wins, so 11 applies here, not 70.
    QTest::newRow("the last threshold counts")
        << QStringList{"--threshold=70", "--threshold=11", "Cl2"} << QByteArray() << c << 0
        << QByteArray("70.906\nmonoisotopic\t69.93771\n69.93771\t100.00\n71.93476\t63.99\n");
    // --threshold alone turns the patterns on; 0.1 leaves out the merged 0.06 peak of water and
    // keeps 0.21.
    QTest::newRow("threshold alone implies isotopes")
        << QStringList{"--threshold=0.1", "H2O"} << QByteArray() << c << 0
        << QByteArray("18.01534\nmonoisotopic\t18.01056\n18.01056\t100.00\n20.01481\t0.21\n");
    // 0.03 falls between the fine peaks of 0.038 % and 0.023 %, so only the first is kept.
    QTest::newRow("threshold between two fine peaks")
        << QStringList{"--fine", "--threshold", "0.03", "H2O"} << QByteArray() << c << 0
        << QByteArray("18.01534\nmonoisotopic\t18.01056\n"
                      "18.01056\t100.00\n19.01478\t0.04\n20.01481\t0.21\n");
    // The bound is inclusive: 100 keeps the 100.00 peak alone.
    QTest::newRow("threshold 100 keeps the largest peak")
        << QStringList{"--threshold", "100", "Cl2"} << QByteArray() << c << 0
        << QByteArray("70.906\nmonoisotopic\t69.93771\n69.93771\t100.00\n");
    // Errors and empty lines get no pattern and leave the later formulas' patterns as they are.
    QTest::newRow("input errors and empty lines stay alone")
        << QStringList{"--isotopes", "Ku", "", "H0", "Cl2"} << QByteArray() << c << 1
        << "input error\n\ninput error\n70.906\n" + chlorine;
    QTest::newRow("an explained input error stays alone")
        << QStringList{"--isotopes", "--explain", "NaQ"} << QByteArray() << c << 1
        << QByteArray("input error\tunknown symbol at position 3\n");
    // An element without a natural isotopic composition gives a "no pattern" line after the mass.
    // This is not an input error, so the exit code stays 0.
    QTest::newRow("no natural isotopic composition")
        << QStringList{"--isotopes", "Lw99999", "Cl2"} << QByteArray() << c << 0
        << "2.599974E+07\nno pattern\tno natural isotopic composition for Lw\n70.906\n" + chlorine;
    // The standard table knows Tc, but Tc still has no pattern, and the reason names the first
    // element without one.
    QTest::newRow("the first element without one is named")
        << QStringList{"--isotopes", "--weights=standard", "Tc2O7"} << QByteArray() << c << 0
        << QByteArray("305.993\nno pattern\tno natural isotopic composition for Tc\n");
    // A count that is not a whole number keeps the mass but gives no pattern.
    QTest::newRow("half an atom")
        << QStringList{"--isotopes", "H0,5"} << QByteArray() << c << 0
        << QByteArray("0.503985\nno pattern\tcount of H is not a whole number\n");
    // The composition lines come between the mass line and the pattern.
    QTest::newRow("composition before the pattern")
        << QStringList{"--isotopes", "--composition", "Cl2"} << QByteArray() << c << 0
        << "70.906\nCl\t2\t100.00\n" + chlorine;
    // The amount columns stay on the mass line.
    QTest::newRow("amount columns stay on the mass line")
        << QStringList{"--isotopes", "--grams", "18.01534", "--moles=2", "H2O"} << QByteArray() << c
        << 0 << "18.01534\t1\t36.03068\n" + water;
    // The pattern uses isotope masses, so the weight table changes only the mass line.
    QTest::newRow("standard weights change the mass line only")
        << QStringList{"--weights=standard", "--isotopes", "H2O"} << QByteArray() << c << 0
        << "18.015\n" + water;
    QTest::newRow("formula copied as Unicode")
        << QStringList{"--isotopes", "Cl\u2082", "H\u2082O"} << QByteArray() << c << 0
        << "70.906\n" + chlorine + "18.01534\n" + water;
    QTest::newRow("standard input")
        << QStringList{"--isotopes"} << QByteArray("Cl2\r\nKu\n\nH2O") << c << 1
        << "70.906\n" + chlorine + "input error\n\n18.01534\n" + water;
    // Under de_DE, masses and intensities all print with a comma.
    QTest::newRow("decimal comma under de_DE")
        << QStringList{"--isotopes", "Cl2"} << QByteArray() << german << 0
        << QByteArray("70,906\nmonoisotopic\t69,93771\n"
                      "69,93771\t100,00\n71,93476\t63,99\n73,93181\t10,24\n");
    // Under de_DE, the threshold is read with a comma.
    QTest::newRow("threshold with a comma under de_DE")
        << QStringList{"--threshold", "0,1", "H2O"} << QByteArray() << german << 0
        << QByteArray("18,01534\nmonoisotopic\t18,01056\n18,01056\t100,00\n20,01481\t0,21\n");
    // After "--", "--fine" is a formula, and an input error.
    QTest::newRow("after -- an option is a formula")
        << QStringList{"--isotopes", "--", "--fine"} << QByteArray() << c << 1
        << QByteArray("input error\n");
}

void CliTest::isotopes() {
    CompareRun();
}

void CliTest::largeCountPatterns_data() {
    QTest::addColumn<QString>("formula");
    // These rows check only a few lines, because the patterns are too long to write out in full.
    QTest::addColumn<QByteArray>("monoisotopic"); // the line after the mass
    QTest::addColumn<QByteArray>("largest");      // the line of the peak at 100.00

    // From AME2020 masses (12C 12, 13C 13.00335484, 14N 14.00307400, 32S 31.97207117) and IUPAC's
    // representative abundances: the largest peak of ten thousand carbons holds 107 atoms of 13C.
    QTest::newRow("ten thousand carbon atoms")
        << QStringLiteral("C10000") << QByteArray("monoisotopic\t120000.00000")
        << QByteArray("120107.35897\t100.00");
    // A larger formula, with many elements, checked only at its first line and at its largest
    // peak.
    QTest::newRow("insulin") << QStringLiteral("C257H383N65O77S6")
                             << QByteArray("monoisotopic\t5803.63765")
                             << QByteArray("5806.64483\t100.00");
}

void CliTest::largeCountPatterns() {
    QFETCH(QString, formula);
    QFETCH(QByteArray, monoisotopic);
    QFETCH(QByteArray, largest);
    const Run run = Start({QStringLiteral("--isotopes"), formula});
    QCOMPARE(run.exitCode, 0);
    QList<QByteArray> lines = run.out.split('\n');
    QCOMPARE(lines.takeLast(), QByteArray());
    // More than three lines means at least two peaks after the mass line and the monoisotopic
    // line.
    QVERIFY2(lines.size() > 3, run.out.constData());
    QCOMPARE(lines.at(1), monoisotopic);
    // The peaks follow in order of mass, none above 100.00, and the expected one is the largest.
    // (Ten thousand carbons have a neighbour at 99.99, so a second 100.00 is within the
    // intensities' tolerance of 0.1 point.)
    double previous = 0.0;
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QList<QByteArray> fields = lines.at(i).split('\t');
        QCOMPARE(fields.size(), 2);
        const double mass = fields.at(0).toDouble();
        // Masses must rise strictly, so no two peak lines share a mass.
        QVERIFY2(mass > previous, lines.at(i).constData());
        previous = mass;
        QVERIFY2(fields.at(1).toDouble() <= 100.0, lines.at(i).constData());
    }
    // The expected largest peak must appear as a whole line, mass and 100.00 together.
    QVERIFY2(lines.contains(largest), run.out.constData());
}

void CliTest::patternsTooWide_data() {
    QTest::addColumn<QStringList>("args");
    // Each row makes a count far too large for a pattern: (C99999)99999 multiplied by 99999 again
    // comes to nearly 1E+15 atoms.
    QTest::newRow("a hundred billion carbons") << QStringList{"--isotopes", "C99999999999"};
    QTest::newRow("their fine structure") << QStringList{"--fine", "C99999999999"};
    QTest::newRow("counts multiplied by brackets")
        << QStringList{"--isotopes", "(((C99999)99999)99999)"};
}

void CliTest::patternsTooWide() {
    // The mass line is written as without --isotopes, and the pattern is refused at once instead
    // of filling the memory.
    QFETCH(QStringList, args);
    const Run run = Start(args);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QByteArray());
    const QList<QByteArray> lines = run.out.split('\n');
    // Three elements: the mass line, the "no pattern" line, and the empty element after the last
    // newline.
    QCOMPARE(lines.size(), 3);
    // The mass line must equal the output of the formula run alone, without any option.
    QCOMPARE(lines.at(0) + '\n', Start({args.last()}).out);
    QCOMPARE(lines.at(1), QByteArray("no pattern\ttoo many atoms for an isotope pattern"));
}

void CliTest::manPageListsTheHelpsElements() {
    // The manual page shows the list as the English help writes it, line for line.
    const Run help = Start({QStringLiteral("--help")});
    // In the English help the list follows this heading and runs to the end.
    const QByteArray heading("(classic, standard):\n");
    QVERIFY(help.out.contains(heading));
    // mid keeps everything after the heading, which is the whole list: seven lines, each ended by
    // a newline.
    const QByteArray list = help.out.mid(help.out.indexOf(heading) + heading.size());
    QCOMPARE(list.count('\n'), 7);
    // TESSARO_MW_MAN_PAGE gives the path of the manual page's source.
    QFile page(QStringLiteral(TESSARO_MW_MAN_PAGE));
    QVERIFY2(page.open(QIODevice::ReadOnly), qPrintable(page.fileName()));
    // The list must appear verbatim between the roff example macros .EX and .EE.
    QVERIFY2(page.readAll().contains(".EX\n" + list + ".EE\n"), list.constData());
}

void CliTest::manPageNamesEveryOption() {
    // Each long option in the help's list heads an entry of the manual page's option list: it
    // stands in the line after a ".TP".
    const Run help = Start({QStringLiteral("--help")});
    // Matches a line that starts with two spaces, then an optional short form such as "-h, ", then
    // a long option of lower-case letters, which is captured; "--weights=..." is captured as
    // "--weights".
    static const QRegularExpression optionLine(QStringLiteral("^  (?:-\\w, )?(--[a-z]+)"),
                                               QRegularExpression::MultilineOption);
    QStringList options;
    for (const QRegularExpressionMatch& match : optionLine.globalMatch(QString::fromUtf8(help.out)))
        options << match.captured(1);
    // If the expression stopped matching the help's layout, options would be empty and the loop
    // below would pass without checking anything.
    QVERIFY2(options.contains(QStringLiteral("--isotopes")), help.out.constData());
    QFile page(QStringLiteral(TESSARO_MW_MAN_PAGE));
    QVERIFY2(page.open(QIODevice::ReadOnly), qPrintable(page.fileName()));
    // The page is split into lines so that each ".TP" line can be paired with the line after it.
    const QStringList lines = QString::fromUtf8(page.readAll()).split(QLatin1Char('\n'));
    QStringList heads;
    // Starting at 1 makes sure each line has a line before it.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        // In roff source a hyphen is written "\-"; turning it into "-" lets the help's spelling
        // match.
        if (lines.at(i - 1) == QLatin1String(".TP"))
            heads << QString(lines.at(i)).replace(QLatin1String("\\-"), QLatin1String("-"));
    }
    for (const QString& option : options) {
        // The \b after the escaped option keeps a shorter option from being counted present merely
        // because a longer one that begins with it is.
        const QRegularExpression head(QRegularExpression::escape(option) + QStringLiteral("\\b"));
        QVERIFY2(!heads.filter(head).isEmpty(), qPrintable(option));
    }
}

// Produces a main that runs CliTest under a QCoreApplication, without a GUI. The .moc include that
// follows is needed because Q_OBJECT is declared in this .cpp file.
QTEST_GUILESS_MAIN(CliTest)
#include "tst_cli.moc"
