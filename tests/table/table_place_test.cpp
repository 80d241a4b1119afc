// Where windows stand on the screens: a window placed from stored values comes back wholly on the
// nearest available screen, a window without a place opens beside another without covering it,
// and what the table's close writes back is where it really stood. The table opening beside the
// calculator is tests/app's tst_tablehost.

#include "TableTestSupport.h"
#include "platform/ScreenPlace.h"
#include "platform/Twips.h"
#include "platform/basAPI.h"
#include "settings/KeyTable.h"
#include "support/WindowPlaces.h"

using namespace tessaro;
using namespace tessaro::testing;

// Fixture for placement: rows for the pure functions CornerOnScreens and CornerBeside, then a real
// table window loaded from stored twips, shown and closed.
class PlaceTest : public TableWindowFixture {
    Q_OBJECT

private slots:
    void cornerOnScreens_data();
    void cornerOnScreens();
    void cornerBeside_data();
    void cornerBeside();
    void tablePlaces_data();
    void tablePlaces();
};

// Each row gives a frame, the screens' rectangles and the top-left corner CornerOnScreens must
// return. In the rows, a frame that does not fit is clamped into one screen: its left may go no
// further than that screen's right minus the frame's width, its top no lower than the screen's
// bottom minus the height.
void PlaceTest::cornerOnScreens_data() {
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QList<QRect>>("screens");
    QTest::addColumn<QPoint>("corner");
    // One 1920 × 1040 screen: a 300 × 200 frame fits only with its left at most 1920 − 300 = 1620
    // and its top at most 1040 − 200 = 840, the numbers many rows below expect.
    const QRect one(0, 0, 1920, 1040);
    // A second monitor to the right, smaller and lower.
    const QList<QRect> two{one, QRect(1920, 200, 1280, 1024)};
    const QSize size(300, 200);
    QTest::newRow("on the screen: kept")
        << QRect(QPoint(100, 50), size) << QList{one} << QPoint(100, 50);
    // Both coordinates clamp: 2000000 becomes 1620 and 840.
    QTest::newRow("far right and below")
        << QRect(QPoint(2000000, 2000000), size) << QList{one} << QPoint(1620, 840);
    QTest::newRow("negative") << QRect(QPoint(-500, -300), size) << QList{one} << QPoint(0, 0);
    // The top at 900 is on the screen, but 900 + 200 = 1100 passes 1040, so the frame rises to
    // 840; a visible title bar alone is not enough.
    QTest::newRow("title bar on the screen, bottom below it")
        << QRect(QPoint(100, 900), size) << QList{one} << QPoint(100, 840);
    QTest::newRow("one pixel past the right edge")
        << QRect(QPoint(1621, 100), size) << QList{one} << QPoint(1620, 100);
    // Right edge 1620 + 300 = 1920 and bottom 840 + 200 = 1040 meet the screen's edges exactly, so
    // this is the last corner that is kept.
    QTest::newRow("touching the bottom right corner: kept")
        << QRect(QPoint(1620, 840), size) << QList{one} << QPoint(1620, 840);
    QTest::newRow("on the second screen: kept")
        << QRect(QPoint(2500, 600), size) << two << QPoint(2500, 600);
    // Without the second screen only x must move: 2500 clamps to 1620, while 600 + 200 still fits
    // under 1040.
    QTest::newRow("second screen gone")
        << QRect(QPoint(2500, 600), size) << QList{one} << QPoint(1620, 600);
    // The second screen starts at y 200, so a frame at y 50 above it drops to 200; x 2500 + 300
    // already fits inside 1920..3200.
    QTest::newRow("above the lower second screen")
        << QRect(QPoint(2500, 50), size) << two << QPoint(2500, 200);
    // x 1800..2100 and y 300..500: the left part lies on the first screen and the right part on
    // the second, which begins at y 200, so no corner is bare.
    QTest::newRow("across two screens that show all of it: kept")
        << QRect(QPoint(1800, 300), size) << two << QPoint(1800, 300);
    // At y 100 the part right of 1920 lies above the second screen. The first screen holds 120 ×
    // 200 = 24000 pixels of the frame, the second 180 × 100 = 18000, so the frame is clamped into
    // the first: 1620, 100.
    QTest::newRow("across two screens, a corner shown by neither: the one with more of it")
        << QRect(QPoint(1800, 100), size) << two << QPoint(1620, 100);
    // The frame lies below both screens but nearest the second, whose bottom is 200 + 1024 = 1224;
    // 1224 − 200 gives 1024, and x 2000 already fits.
    QTest::newRow("below the second screen: onto it")
        << QRect(QPoint(2000, 1300), size) << two << QPoint(2000, 1024);
    // A frame wider than the screen cannot fit, so its left goes to the screen's left, 0, whatever
    // its own left; the taller row below does the same with the top.
    QTest::newRow("wider than the screen starts at its left")
        << QRect(QPoint(100, 100), QSize(2500, 200)) << QList{one} << QPoint(0, 100);
    QTest::newRow("wider than the screen, left of it")
        << QRect(QPoint(-300, 100), QSize(2500, 200)) << QList{one} << QPoint(0, 100);
    QTest::newRow("taller than the screen starts at its top")
        << QRect(QPoint(100, 500), QSize(300, 1200)) << QList{one} << QPoint(100, 0);
    // Two screens of one size with a gap between them.
    const QList<QRect> apart{QRect(0, 0, 1000, 800), QRect(1100, 0, 1000, 800)};
    // Screens span x 0..1000 and 1100..2100, each 800 high, with a 100-pixel gap between them.
    QTest::newRow("far left of two screens: onto the nearer")
        << QRect(QPoint(-3000, 100), size) << apart << QPoint(0, 100);
    // The 50 × 30 frame spans x 1025..1075: 25 pixels from the first screen's right edge at 1000
    // and 25 from the second's left at 1100. On the tie the first listed screen wins, giving 1000
    // − 50 = 950 and 800 − 30 = 770.
    QTest::newRow("equally far from two screens: onto the first")
        << QRect(QPoint(1025, 900), QSize(50, 30)) << apart << QPoint(950, 770);
    // With an empty screen list there is nothing to clamp into, so the corner comes back
    // unchanged.
    QTest::newRow("no screen: kept")
        << QRect(QPoint(-500, -300), size) << QList<QRect>{} << QPoint(-500, -300);
    // The frame's far edges come within a few hundred pixels of the largest int; the corner must
    // still clamp to 1620, 840.
    QTest::newRow("largest int corner") << QRect(QPoint(2147483647 - 400, 2147483647 - 300), size)
                                        << QList{one} << QPoint(1620, 840);
}

void PlaceTest::cornerOnScreens() {
    QFETCH(QRect, frame);
    QFETCH(QList<QRect>, screens);
    QFETCH(QPoint, corner);
    QCOMPARE(CornerOnScreens(frame, screens), corner);
}

// Each row asks CornerBeside where a table of the given size goes next to an anchor on one screen.
// The rows show the order tried: right of the anchor with top edges in line, then below, then
// left, then above, each slid along the screen to stay on it; then, when no side has room, the
// place where it covers least, and the screen's own corner when the table is larger than the
// screen.
void PlaceTest::cornerBeside_data() {
    QTest::addColumn<QRect>("anchor");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QPoint>("corner");
    const QRect screen(0, 0, 1280, 1024);
    const QSize table(610, 360);
    const QSize calculator(306, 120);
    // The anchor's right edge is 34 + 306 = 340, and 340 + 610 = 950 fits within 1280.
    QTest::newRow("room on the right: top edges in line")
        << QRect(QPoint(34, 34), calculator) << table << screen << QPoint(340, 34);
    // Right of the anchor at 100 + 306 = 406; the top 900 would put the bottom at 1260, so it
    // slides up to 1024 − 360 = 664.
    QTest::newRow("right, slid up to stay on the screen")
        << QRect(QPoint(100, 900), calculator) << table << screen << QPoint(406, 664);
    // Right would need 1106 + 610 = 1716 > 1280; below, at 100 + 120 = 220, the left slides from
    // 800 to 1280 − 610 = 670.
    QTest::newRow("no room on the right: below")
        << QRect(QPoint(800, 100), calculator) << table << screen << QPoint(670, 220);
    // Right fails (1006 + 610 > 1280) and below fails (920 + 360 > 1024), so it goes left at 700 −
    // 610 = 90, its top slid from 800 to 664.
    QTest::newRow("no room on the right or below: left")
        << QRect(QPoint(700, 800), calculator) << table << screen << QPoint(90, 664);
    // Right (806 + 610), below (820 + 360) and left (500 − 610 < 0) all fail; above gives 700 −
    // 360 = 340.
    QTest::newRow("room only above")
        << QRect(QPoint(500, 700), calculator) << table << screen << QPoint(500, 340);
    // 364 + 306 = 670, and 670 + 610 = 1280 ends exactly on the screen's edge, so right still
    // counts as room.
    QTest::newRow("exactly room on the right")
        << QRect(QPoint(364, 0), calculator) << table << screen << QPoint(670, 0);
    // On 800 × 600 no side has room; the expected corner 190, 240 is 800 − 610 and 600 − 360, the
    // screen's lower right, where the table overlaps the anchor by 306 × 80 pixels.
    QTest::newRow("nowhere beside: where it covers least")
        << QRect(QPoint(200, 200), calculator) << table << QRect(0, 0, 800, 600)
        << QPoint(190, 240);
    QTest::newRow("larger than the screen: at its corner")
        << QRect(QPoint(10, 10), calculator) << table << QRect(0, 0, 500, 300) << QPoint(0, 0);
    // The screen spans x −1280..0; right of the anchor would reach −94 + 610, past 0, so the table
    // goes below at y 220 with its left slid to 0 − 610 = −610.
    QTest::newRow("a screen left of the primary one")
        << QRect(QPoint(-400, 100), calculator) << table << QRect(-1280, 0, 1280, 1024)
        << QPoint(-610, 220);
}

void PlaceTest::cornerBeside() {
    QFETCH(QRect, anchor);
    QFETCH(QSize, size);
    QFETCH(QRect, screen);
    QFETCH(QPoint, corner);
    QCOMPARE(CornerBeside(anchor, size, screen), corner);
}

// Left and top are stored as twips strings; kept says whether the shown window's corner must equal
// the stored place converted to pixels.
void PlaceTest::tablePlaces_data() {
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("top");
    QTest::addColumn<bool>("kept");
    const QRect screen = Available();
    // 1500 and 750 twips, which the settings tests see as 100, 50 pixels, lie on the available
    // area.
    QTest::newRow("on the screen") << "1500"
                                   << "750" << true;
    QTest::newRow("negative") << "-30000"
                              << "-45000" << false;
    QTest::newRow("far away") << "30000000"
                              << "30000000" << false;
    // 200 pixels past the available area's right edge, written in twips as the store keeps them.
    QTest::newRow("on a second screen that is gone")
        << QString::number(PixelsToTwips(screen.right() + 200)) << "750" << false;
    // A top 40 pixels above the available bottom leaves most of the frame below it, so the window
    // must be moved.
    QTest::newRow("title bar on the screen, the rest below it")
        << "750" << QString::number(PixelsToTwips(screen.bottom() - 40)) << false;
}

// The values are stored before the window is made so that its Load reads them; the window must end
// wholly in the available area, at the stored corner only when kept, and the close must write
// back, in twips, the corner it really stood at.
void PlaceTest::tablePlaces() {
    QFETCH(QString, left);
    QFETCH(QString, top);
    QFETCH(bool, kept);
    Store(KeyTLeft, left);
    Store(KeyTTop, top);
    window = new frmPerTable(state);
    window->Load();
    basAPI::ShowAtCorner(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QPoint stored(TwipsToPixels(left.toInt()), TwipsToPixels(top.toInt()));
    // Waited for, since the frame may still move after the first expose; the whole frame, not only
    // its corner, must lie in the available area.
    QTRY_VERIFY(Available().contains(Frame(window)));
    QCOMPARE(Frame(window).topLeft() == stored, kept);
    // Read while the window still stands, before the close writes the settings this is checked
    // against.
    const QPoint stood = Frame(window).topLeft();
    Close();
    QCOMPARE(Stored(KeyTLeft), QString::number(PixelsToTwips(stood.x())));
    QCOMPARE(Stored(KeyTTop), QString::number(PixelsToTwips(stood.y())));
}

TESSARO_GUI_TEST_MAIN(PlaceTest)
#include "table_place_test.moc"
