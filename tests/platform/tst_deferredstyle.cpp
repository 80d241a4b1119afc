// The menu bar's extension arrow under DeferredIconStyle: when the menus do not fit, the arrow
// shows the very pixels the plain style gives it, in both layout directions; other standard
// icons pass through unchanged.

#include "platform/DeferredIconStyle.h"

#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QStyleFactory>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace tessaro;

// Each test compares icons from the application's DeferredIconStyle with those from a separate
// plain Fusion style made by QStyleFactory, which serves as the reference.
class tst_deferredstyle : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void hiddenMenusShowTheStylesArrow_data();
    void hiddenMenusShowTheStylesArrow();
    void otherIconsPassThrough_data();
    void otherIconsPassThrough();
};

namespace {

// Converting to ARGB32 makes the comparison about pixel values, not about the format the pixmap
// happens to be stored in.
QImage Pixels(const QIcon& icon, int size) {
    return icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

void tst_deferredstyle::initTestCase() {
    // QApplication takes ownership of the style, which stays in force for every test in the run.
    QApplication::setStyle(new DeferredIconStyle(QStringLiteral("Fusion")));
}

void tst_deferredstyle::hiddenMenusShowTheStylesArrow_data() {
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("left to right") << Qt::LeftToRight;
    QTest::newRow("right to left") << Qt::RightToLeft;
}

void tst_deferredstyle::hiddenMenusShowTheStylesArrow() {
    QFETCH(Qt::LayoutDirection, direction);
    QApplication::setLayoutDirection(direction);
    QMainWindow window;
    for (const char* title : {"&File", "&Edit", "&View", "&Colors", "&Options", "&Help"})
        window.menuBar()->addMenu(QString::fromLatin1(title))->addAction(QStringLiteral("Item"));
    // Sixty pixels is too narrow for six menu titles, so the menu bar hides some of them behind
    // its extension arrow.
    window.resize(60, 80);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    auto* arrow =
        window.menuBar()->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
    QVERIFY(arrow);
    // Layout can settle after the window is exposed, so this waits for the arrow to appear.
    QTRY_VERIFY(arrow->isVisible());
    // QStyleFactory::create returns a style that nothing else owns; the unique_ptr deletes it.
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("Fusion")));
    const QIcon expected = plain->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    QVERIFY(!expected.isNull());
    for (int size : {8, 16, 32})
        QCOMPARE(Pixels(arrow->icon(), size), Pixels(expected, size));
    // Layout direction is application-wide, so it is reset for the tests that follow.
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

void tst_deferredstyle::otherIconsPassThrough_data() {
    QTest::addColumn<QStyle::StandardPixmap>("which");
    QTest::newRow("message box warning") << QStyle::SP_MessageBoxWarning;
    QTest::newRow("title bar close") << QStyle::SP_TitleBarCloseButton;
}

void tst_deferredstyle::otherIconsPassThrough() {
    QFETCH(QStyle::StandardPixmap, which);
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("Fusion")));
    // The wrapped style must draw these icons the same as plain Fusion does.
    QCOMPARE(Pixels(QApplication::style()->standardIcon(which), 32),
             Pixels(plain->standardIcon(which), 32));
}

QTEST_MAIN(tst_deferredstyle)
#include "tst_deferredstyle.moc"
