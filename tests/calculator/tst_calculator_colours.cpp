// The clear button's C on light and dark desktops: in each of its pictures it reads on what lies
// behind it, the button's own face or the picture's grey ground, as shown on screen.

#include "support/Contrast.h"
#include "support/GuiTestMain.h"

#include "calculator/PictureButton.h"
#include "calculator/frmTessaro.h"

#include <QTest>
#include <optional>

using namespace tessaro;
using namespace tessaro::testing;
using Picture = PictureButton::Picture;

Q_DECLARE_METATYPE(tessaro::PictureButton::Picture)

class tst_calculator_colours : public QObject {
    Q_OBJECT

private slots:
    void clearSignReads_data();
    void clearSignReads();
};

void tst_calculator_colours::clearSignReads_data() {
    QTest::addColumn<bool>("dark");
    QTest::addColumn<Picture>("picture");
    for (const bool dark : {false, true})
        for (const Picture picture : {Picture::Initial, Picture::Resting, Picture::Hover})
            QTest::addRow("%s desktop, %s", dark ? "dark" : "light",
                          QMetaEnum::fromType<Picture>().valueToKey(int(picture)))
                << dark << picture;
}

void tst_calculator_colours::clearSignReads() {
    QFETCH(bool, dark);
    QFETCH(Picture, picture);
    std::optional<DesktopPalette> desktop;
    if (dark)
        desktop.emplace(DarkPalette());
    frmTessaro window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* clear = window.findChild<PictureButton*>(QStringLiteral("Command2"));
    QVERIFY(clear);
    if (picture == Picture::Resting)
        clear->ShowResting();
    else if (picture == Picture::Hover)
        clear->ShowHover();
    QCOMPARE(clear->ShownPicture(), picture);

    // The picture's place on the button; its corners show the ground behind the C.
    QRect area(QPoint(), clear->iconSize());
    area.moveCenter(clear->rect().center());
    const QImage shown = clear->grab().toImage();
    const QColor top = shown.pixelColor(area.topLeft()),
                 bottom = shown.pixelColor(area.bottomLeft());
    const QColor ink = StrongestInk(shown, area, top);
    const double ratio = std::min(ContrastRatio(ink, top), ContrastRatio(ink, bottom));
    const QString detail = QStringLiteral("%1 on %2 to %3, %4:1")
                               .arg(ink.name(), top.name(), bottom.name())
                               .arg(ratio, 0, 'f', 2);
    qInfo("%s", qPrintable(detail));
    QVERIFY2(ratio >= 4.5, qPrintable(detail));
    // Where the drawn C already reads, it keeps its colour.
    if (!dark && picture != Picture::Hover)
        QCOMPARE(ink, QColor(0x20, 0x20, 0x20));
}

TESSARO_GUI_TEST_MAIN(tst_calculator_colours)
#include "tst_calculator_colours.moc"
