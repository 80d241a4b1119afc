// The choice of window system before the program's QApplication exists: X in a Wayland session
// with an X server beside it, unless the user named a platform; and the docking toggle's tool
// tip where windows cannot be placed.

#include "platform/SessionPlatform.h"
#include "table/Docking.h"

#include <QTest>

using namespace tessaro;

// Runs without a QApplication, matching the point at which the choice is made: before one exists.
class tst_session : public QObject {
    Q_OBJECT

private slots:
    // The inputs are the session type, the Wayland and X display names, a platform the user set,
    // and the arguments. The expected result is "xcb", or empty for no choice, and "xcb" is chosen
    // only when a Wayland display is named, an X display exists and the user chose nothing.
    void platformFor_data() {
        QTest::addColumn<QByteArray>("sessionType");
        QTest::addColumn<QByteArray>("waylandDisplay");
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QByteArray>("qpaPlatform");
        QTest::addColumn<QByteArrayList>("arguments");
        QTest::addColumn<QByteArray>("platform");
        const QByteArrayList plain{"tessaro"};
        QTest::newRow("Wayland session with XWayland")
            << QByteArray("wayland") << QByteArray("wayland-0") << QByteArray(":0") << QByteArray()
            << plain << QByteArray("xcb");
        // A Wayland display name alone counts as a Wayland session.
        QTest::newRow("Wayland socket only, session type unset")
            << QByteArray() << QByteArray("wayland-0") << QByteArray(":0") << QByteArray() << plain
            << QByteArray("xcb");
        // Without an X display there is nothing to switch to, so no choice is made.
        QTest::newRow("Wayland session without an X server")
            << QByteArray("wayland") << QByteArray("wayland-0") << QByteArray() << QByteArray()
            << plain << QByteArray();
        // An X11 session needs no choice.
        QTest::newRow("X11 session") << QByteArray("x11") << QByteArray() << QByteArray(":0")
                                     << QByteArray() << plain << QByteArray();
        // A platform named in the environment is the user's choice and is left alone.
        QTest::newRow("user's QT_QPA_PLATFORM")
            << QByteArray("wayland") << QByteArray("wayland-0") << QByteArray(":0")
            << QByteArray("wayland") << plain << QByteArray();
        // Both the single-dash and double-dash forms of the option count as the user's choice.
        QTest::newRow("user's -platform")
            << QByteArray("wayland") << QByteArray("wayland-0") << QByteArray(":0") << QByteArray()
            << QByteArrayList{"tessaro", "-platform", "wayland"} << QByteArray();
        QTest::newRow("user's --platform")
            << QByteArray("wayland") << QByteArray("wayland-0") << QByteArray(":0") << QByteArray()
            << QByteArrayList{"tessaro", "--platform", "wayland"} << QByteArray();
        // The first argument is the program's own name, so "-platform" there is not an option and
        // xcb is still chosen.
        QTest::newRow("program named -platform is no choice")
            << QByteArray("wayland") << QByteArray("wayland-0") << QByteArray(":0") << QByteArray()
            << QByteArrayList{"-platform"} << QByteArray("xcb");
    }

    void platformFor() {
        QFETCH(QByteArray, sessionType);
        QFETCH(QByteArray, waylandDisplay);
        QFETCH(QByteArray, display);
        QFETCH(QByteArray, qpaPlatform);
        QFETCH(QByteArrayList, arguments);
        QFETCH(QByteArray, platform);
        QCOMPARE(PlatformFor({sessionType, waylandDisplay, display, qpaPlatform, arguments}),
                 platform);
    }

    // Where windows can be placed, the tool tip is the toggle's usual text. Otherwise it says that
    // docking needs an X11 session.
    void dockingToolTip() {
        QCOMPARE(DockingToolTip(true), QStringLiteral("calculator window on top"));
        QVERIFY(DockingToolTip(false).contains(QStringLiteral("docking needs an X11 session")));
    }
};

QTEST_GUILESS_MAIN(tst_session)
#include "tst_session.moc"
