// Windows placed from stored values stay reachable: the title bar is moved onto the nearest
// available screen, and what a close writes back is where the window really stood.

#include <QScreen>
#include <QStyle>

#include "TableTestSupport.h"
#include "calculator/FormatArmed.h"
#include "calculator/frmTessaro.h"
#include "platform/ScreenPlace.h"
#include "platform/Twips.h"
#include "settings/KeyTable.h"

using namespace tessaro;
using namespace tessaro::testing;

namespace {

QString Stored(const char* key) {
    return ReadSetting(QString::fromLatin1(SectionProfile), QString::fromLatin1(key),
                       QStringLiteral("<absent>"));
}

void Store(const char* key, const QString& text) {
    WriteSetting(QString::fromLatin1(SectionProfile), QString::fromLatin1(key), text);
}

// Height of a title bar before the window manager has framed the window.
int TitleHeight(const QWidget* window) {
    return window->style()->pixelMetric(QStyle::PM_TitleBarHeight);
}

QRect Available() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// Whether a title bar of height title at the top of frame lies on screen, or spans it from edge
// to edge where the window is the wider.
bool TitleOnScreen(const QRect& frame, int title, const QRect& screen) {
    const bool across = frame.width() <= screen.width()
                            ? frame.left() >= screen.left() && frame.right() <= screen.right()
                            : frame.left() <= screen.left() && frame.right() >= screen.right();
    return across && frame.top() >= screen.top() && frame.top() + title - 1 <= screen.bottom();
}

} // namespace

class PlaceTest : public TableWindowFixture {
    Q_OBJECT

private slots:
    void cornerOnScreens_data();
    void cornerOnScreens();
    void calculatorFarAwayComesBack();
    void tablePlaces_data();
    void tablePlaces();
};

void PlaceTest::cornerOnScreens_data() {
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QList<QRect>>("screens");
    QTest::addColumn<QPoint>("corner");
    const QRect one(0, 0, 1920, 1040);
    // A second monitor to the right, smaller and lower.
    const QList<QRect> two{one, QRect(1920, 200, 1280, 1024)};
    const QSize size(300, 200);
    QTest::newRow("on the screen: kept")
        << QRect(QPoint(100, 50), size) << QList{one} << QPoint(100, 50);
    QTest::newRow("far right and below")
        << QRect(QPoint(2000000, 2000000), size) << QList{one} << QPoint(1620, 1010);
    QTest::newRow("negative") << QRect(QPoint(-500, -300), size) << QList{one} << QPoint(0, 0);
    QTest::newRow("title bar just below the bottom")
        << QRect(QPoint(100, 1030), size) << QList{one} << QPoint(100, 1010);
    QTest::newRow("on the second screen: kept")
        << QRect(QPoint(2500, 600), size) << two << QPoint(2500, 600);
    QTest::newRow("second screen gone")
        << QRect(QPoint(2500, 600), size) << QList{one} << QPoint(1620, 600);
    QTest::newRow("above the lower second screen")
        << QRect(QPoint(2500, 50), size) << two << QPoint(2500, 200);
    QTest::newRow("straddling: the screen with more of the bar")
        << QRect(QPoint(1800, 300), size) << two << QPoint(1920, 300);
    QTest::newRow("straddling the other way")
        << QRect(QPoint(1700, 100), size) << two << QPoint(1620, 100);
    QTest::newRow("wider than the screen spans it")
        << QRect(QPoint(100, 100), QSize(2500, 200)) << QList{one} << QPoint(0, 100);
    QTest::newRow("wider than the screen, spanning: kept")
        << QRect(QPoint(-300, 100), QSize(2500, 200)) << QList{one} << QPoint(-300, 100);
    QTest::newRow("no screen: kept")
        << QRect(QPoint(-500, -300), size) << QList<QRect>{} << QPoint(-500, -300);
    QTest::newRow("largest int corner") << QRect(QPoint(2147483647 - 400, 2147483647 - 300), size)
                                        << QList{one} << QPoint(1620, 1010);
}

void PlaceTest::cornerOnScreens() {
    QFETCH(QRect, frame);
    QFETCH(QList<QRect>, screens);
    QFETCH(QPoint, corner);
    QCOMPARE(CornerOnScreens(frame, 30, screens), corner);
}

void PlaceTest::calculatorFarAwayComesBack() {
    Store(KeyCLeft, QStringLiteral("30000000"));
    Store(KeyCTop, QStringLiteral("30000000"));
    FormatArmed = false;
    {
        frmTessaro calculator;
        calculator.Load();
        calculator.show();
        QVERIFY(QTest::qWaitForWindowExposed(&calculator));
        QVERIFY(TitleOnScreen(calculator.frameGeometry(), TitleHeight(&calculator), Available()));
        calculator.close();
        QCOMPARE(Stored(KeyCLeft), QString::number(PixelsToTwips(calculator.pos().x())));
        QCOMPARE(Stored(KeyCTop), QString::number(PixelsToTwips(calculator.pos().y())));
    }
}

void PlaceTest::tablePlaces_data() {
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("top");
    QTest::addColumn<bool>("kept");
    const QRect screen = Available();
    QTest::newRow("on the screen") << "1500"
                                   << "750" << true;
    QTest::newRow("negative") << "-30000"
                              << "-45000" << false;
    QTest::newRow("far away") << "30000000"
                              << "30000000" << false;
    QTest::newRow("on a second screen that is gone")
        << QString::number(PixelsToTwips(screen.right() + 200)) << "750" << false;
}

void PlaceTest::tablePlaces() {
    QFETCH(QString, left);
    QFETCH(QString, top);
    QFETCH(bool, kept);
    Store(KeyTLeft, left);
    Store(KeyTTop, top);
    Open();
    const QPoint stored(TwipsToPixels(left.toInt()), TwipsToPixels(top.toInt()));
    QCOMPARE(window->pos() == stored, kept);
    QVERIFY(TitleOnScreen(window->frameGeometry(), TitleHeight(window), Available()));
    const QPoint stood = window->pos();
    Close();
    QCOMPARE(Stored(KeyTLeft), QString::number(PixelsToTwips(stood.x())));
    QCOMPARE(Stored(KeyTTop), QString::number(PixelsToTwips(stood.y())));
}

TESSARO_GUI_TEST_MAIN(PlaceTest)
#include "table_place_test.moc"
