// The About and help windows on a dark desktop: text on the backgrounds they fix keeps its own
// dark colour, and text on the desktop's background takes the desktop's text colour.

#include "dialogs/frmAbout.h"
#include "dialogs/frmHelp.h"
#include "support/Contrast.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

using namespace tessaro;
using namespace tessaro::testing;

class tst_dialogcolours : public QObject {
    Q_OBJECT

private slots:
    void aboutTextReads();
    void helpPageIsWhite();
};

namespace {

// Contrast of the label's strongest ink against the colour at its top-left corner, as shown.
double ShownContrast(QWidget* window, QLabel* label, QString* detail) {
    const QImage shown = window->grab().toImage();
    const QRect area(label->mapTo(window, QPoint(0, 0)), label->size());
    const QColor background = shown.pixelColor(area.topLeft());
    const QColor ink = StrongestInk(shown, area, background);
    const double ratio = ContrastRatio(ink, background);
    *detail = QStringLiteral("%1: %2 on %3, %4:1")
                  .arg(label->objectName(), ink.name(), background.name())
                  .arg(ratio);
    return ratio;
}

} // namespace

void tst_dialogcolours::aboutTextReads() {
    const DesktopPalette dark(DarkPalette());
    QPixmap picture(32, 32);
    picture.fill(Qt::green);
    frmAbout about(QIcon(picture), picture);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    const auto labels = about.findChildren<QLabel*>();
    QVERIFY(!labels.isEmpty());
    for (QLabel* label : labels) {
        // The white shadow is meant to stand out only around the navy text above it.
        if (label->text().isEmpty() || label->objectName() == QLatin1String("lblVersion(1)"))
            continue;
        QString detail;
        QVERIFY2(ShownContrast(&about, label, &detail) >= 4.5, qPrintable(detail));
    }
    // Outside the frame the dialog's own background shows, so the text is the desktop's.
    QLabel* title = about.findChild<QLabel*>(QStringLiteral("lblTitle"));
    QCOMPARE(title->palette().color(QPalette::WindowText),
             DarkPalette().color(QPalette::WindowText));
}

void tst_dialogcolours::helpPageIsWhite() {
    const DesktopPalette dark(DarkPalette());
    QTemporaryDir empty; // no document: the page then shows its message
    frmHelp help(QIcon(), nullptr, empty.path());
    help.show();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    auto* page = help.findChild<QTextEdit*>(QStringLiteral("rtbHelp"));
    const QImage shown = page->viewport()->grab().toImage();
    const QPoint corner(shown.width() - 3, shown.height() - 3);
    QCOMPARE(shown.pixelColor(corner), QColor(Qt::white));
    QCOMPARE(page->palette().color(QPalette::Text), QColor(Qt::black));
    QLabel* title = help.findChild<QLabel*>(QStringLiteral("lblTitle"));
    QString detail;
    QVERIFY2(ShownContrast(&help, title, &detail) >= 4.5, qPrintable(detail));
}

QTEST_MAIN(tst_dialogcolours)
#include "tst_dialogcolours.moc"
