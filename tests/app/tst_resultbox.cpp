// The result box under the pointer: a press and drag selects its text for copying, and a move
// over it still puts the calculator's picture buttons back to rest.

#include <QPushButton>

#include "AppFixture.h"
#include "calculator/PictureButton.h"
#include "platform/RegisterFonts.h"

using namespace tessaro;
using namespace tessaro::testing;

class ResultBoxTest : public QObject {
    Q_OBJECT
    AppFixture app;

private slots:
    // The program's faces, so that the result's digits have their widths under the pointer.
    void initTestCase() { RegisterFonts(); }
    void init() {
        app.Start();
        app.calculator->SetFormulaText(QStringLiteral("CuSO4.5H2O"));
        app.calculator->findChild<QAction*>("mnuCalculate")->trigger();
        QVERIFY(app.Result()->text().size() > 4);
        // A line edit places its text when it paints; the user has seen it before dragging.
        app.Result()->repaint();
    }
    void cleanup() { app.Stop(); }

    void dragSelects_data() {
        QTest::addColumn<int>("from"); // pixels from the box's left edge
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("selects");
        QTest::newRow("across the whole box") << 2 << -2 << true;
        QTest::newRow("press and release in place") << -4 << -4 << false;
    }
    void dragSelects() {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(bool, selects);
        QLineEdit* result = app.Result();
        const int y = result->height() / 2;
        const QPoint start(from >= 0 ? from : result->width() + from, y);
        const QPoint end(to >= 0 ? to : result->width() + to, y);
        QTest::mousePress(result, Qt::LeftButton, {}, start);
        QTest::mouseMove(result, (start + end) / 2);
        QTest::mouseMove(result, end);
        QTest::mouseRelease(result, Qt::LeftButton, {}, end);
        QCOMPARE(result->hasSelectedText(), selects);
        if (selects)
            QCOMPARE(result->selectedText(), result->text());
    }

    void moveOverTheResultResetsThePictures() {
        auto* calculate = app.calculator->findChild<PictureButton*>("Command1");
        auto* clear = app.calculator->findChild<PictureButton*>("Command2");
        calculate->ShowHover();
        clear->ShowHover();
        QTest::mouseMove(app.Result(), QPoint(5, 5));
        QTest::mouseMove(app.Result(), QPoint(9, 6));
        QCOMPARE(calculate->ShownPicture(), PictureButton::Picture::Resting);
        QCOMPARE(clear->ShownPicture(), PictureButton::Picture::Resting);
    }
};

TESSARO_GUI_TEST_MAIN(ResultBoxTest)
#include "tst_resultbox.moc"
