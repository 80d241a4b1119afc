// Holding off termination signals: a signal that comes during the hold waits until it ends, then
// meets the handling that was in force before: a handler of the program, or the default end.

#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

#include <QTest>

#include "platform/TerminationHold.h"

using namespace tessaro;

namespace {

volatile std::sig_atomic_t handled = 0;

void CountSignal(int) {
    handled = handled + 1;
}

} // namespace

class TerminationHoldTest : public QObject {
    Q_OBJECT

private slots:
    void signalWaitsForTheHandler_data();
    void signalWaitsForTheHandler();
    void signalWaitsToEndTheProcess_data();
    void signalWaitsToEndTheProcess();
};

void TerminationHoldTest::signalWaitsForTheHandler_data() {
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGHUP") << int(SIGHUP);
    QTest::newRow("SIGINT") << int(SIGINT);
}

void TerminationHoldTest::signalWaitsForTheHandler() {
    QFETCH(int, signal);
    struct sigaction count {};
    count.sa_handler = CountSignal;
    sigemptyset(&count.sa_mask);
    struct sigaction before {};
    QCOMPARE(::sigaction(signal, &count, &before), 0);
    handled = 0;
    {
        const TerminationHold hold;
        QCOMPARE(::raise(signal), 0);
        QCOMPARE(::raise(signal), 0);
        QCOMPARE(int(handled), 0);
    }
    // Noted once, raised once, by the handler that was there before.
    QCOMPARE(int(handled), 1);
    struct sigaction after {};
    QCOMPARE(::sigaction(signal, nullptr, &after), 0);
    QVERIFY(after.sa_handler == CountSignal);
    ::sigaction(signal, &before, nullptr);
}

void TerminationHoldTest::signalWaitsToEndTheProcess_data() {
    signalWaitsForTheHandler_data();
}

void TerminationHoldTest::signalWaitsToEndTheProcess() {
    QFETCH(int, signal);
    int ends[2];
    QCOMPARE(::pipe(ends), 0);
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        ::close(ends[0]);
        ::signal(signal, SIG_DFL);
        {
            const TerminationHold hold;
            ::raise(signal);
            // The step under the hold runs to its end.
            [[maybe_unused]] const ssize_t written = ::write(ends[1], "done", 4);
        }
        ::_exit(0);
    }
    ::close(ends[1]);
    char seen[8] = {};
    const ssize_t got = ::read(ends[0], seen, sizeof seen);
    ::close(ends[0]);
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QCOMPARE(QByteArray(seen, got > 0 ? int(got) : 0), QByteArray("done"));
    QVERIFY2(WIFSIGNALED(status), "the process outlived the hold");
    QCOMPARE(WTERMSIG(status), signal);
}

QTEST_GUILESS_MAIN(TerminationHoldTest)
#include "tst_terminationhold.moc"
