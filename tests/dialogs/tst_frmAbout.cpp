/*
 * Qt Test cases for the About dialog. Before each test, init shows a plain parent widget 400 by
 * 120 pixels, builds the dialog over it with a green 32-pixel picture and a link opener that only
 * records addresses, and waits until the dialog is exposed. cleanup deletes the parent, which
 * takes the dialog with it. The tests then find the dialog's children by object name and check its
 * size in twips, its centring on the parent, the two version labels, the link labels and the OK
 * button.
 */
#include "dialogs/frmAbout.h"
#include "platform/Twips.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace tessaro;

class tst_frmAbout : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void window();
    void versionLabels();
    void links_data();
    void links();
    void okCloses();

private:
    // Looks a label up by object name among all of the dialog's descendants, so it works only
    // between init and cleanup, while about points at a live dialog.
    QLabel* Label(const char* name) { return about->findChild<QLabel*>(QString::fromLatin1(name)); }

    QWidget* calculator = nullptr;
    frmAbout* about = nullptr;
    // The addresses the dialog handed to the opener, in click order; init clears it so each test
    // starts with none.
    QStringList opened;
};

void tst_frmAbout::init() {
    calculator = new QWidget;
    calculator->setGeometry(200, 150, 400, 120);
    calculator->show();
    QPixmap picture(32, 32);
    picture.fill(Qt::green);
    about = new frmAbout(QIcon(picture), picture, calculator);
    opened.clear();
    // Link clicks reach this opener, so the links test can check the exact address without
    // anything being opened.
    about->SetLinkOpener([this](const QString& address) { opened.append(address); });
    about->show();
    QVERIFY(QTest::qWaitForWindowExposed(about));
}

void tst_frmAbout::cleanup() {
    delete calculator; // the About window goes with its parent
    calculator = nullptr;
    // Both pointers are reset so the next test cannot reach the dialog deleted here.
    about = nullptr;
}

void tst_frmAbout::window() {
    QCOMPARE(about->windowTitle(), QStringLiteral("Tessaro"));
    // The fixed size comes from twips: 4530 by 2430 through TwipsToPixels. Equal minimum and
    // maximum sizes mean the window cannot be resized.
    QCOMPARE(about->size(), QSize(TwipsToPixels(4530), TwipsToPixels(2430)));
    QCOMPARE(about->minimumSize(), about->maximumSize());
    QVERIFY(
        !(about->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(about->focusWidget(), about->findChild<QPushButton*>(QStringLiteral("cmdOK")));
    // Centred on the parent within one pixel to allow for rounding when the width or height
    // difference is odd.
    QVERIFY(qAbs(about->geometry().center().x() - calculator->geometry().center().x()) <= 1);
    QVERIFY(qAbs(about->geometry().center().y() - calculator->geometry().center().y()) <= 1);
    const QLabel* icon = Label("imgIco");
    QCOMPARE(icon->size(), QSize(TwipsToPixels(480), TwipsToPixels(480)));
    // The point 16,16 lies inside the 32-pixel green picture, so the icon label shows the picture
    // passed in.
    QCOMPARE(icon->pixmap().toImage().pixelColor(16, 16), QColor(Qt::green));
}

void tst_frmAbout::versionLabels() {
    QLabel* navy = Label("lblVersion(0)");
    QLabel* white = Label("lblVersion(1)");
    QCOMPARE(navy->text(), QStringLiteral("Tessaro 1.2.18"));
    QCOMPARE(white->text(), QStringLiteral("Tessaro 1.2.18"));
    QCOMPARE(navy->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    QCOMPARE(white->palette().color(QPalette::WindowText), QColor(255, 255, 255));
    // The white label sits 15 twips right and 15 down from the navy one.
    QCOMPARE(white->pos() - navy->pos(), TwipsPoint(15, 15));
    // Where the two overlap, the navy label is the one on top.
    const QPoint overlap = white->geometry().intersected(navy->geometry()).center();
    // childAt returns the topmost child at a point, so this checks stacking order and not only
    // geometry.
    QCOMPARE(navy->parentWidget()->childAt(overlap), navy);
    QVERIFY(navy->font().bold());
    QCOMPARE(navy->font().pointSizeF(), 14.25);
}

void tst_frmAbout::links_data() {
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("address");
    QTest::newRow("web link") << "lblWeb"
                              << "http://www.example.org";
    QTest::newRow("mail link") << "lblMail"
                               << "mailto:tessaro@example.org";
}

void tst_frmAbout::links() {
    QFETCH(QString, link);
    QFETCH(QString, address);
    QLabel* label = about->findChild<QLabel*>(link);
    QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QVERIFY(label->font().underline());
    // A right click must open nothing; only the left click after it may record exactly one
    // address, and the dialog must stay open.
    QTest::mouseClick(label, Qt::RightButton);
    QVERIFY(opened.isEmpty());
    QTest::mouseClick(label, Qt::LeftButton);
    QCOMPARE(opened, QStringList{address});
    QVERIFY(about->isVisible());
}

void tst_frmAbout::okCloses() {
    QTest::mouseClick(about->findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
    QVERIFY(!about->isVisible());
    QCOMPARE(about->result(), int(QDialog::Accepted));
}

QTEST_MAIN(tst_frmAbout)
#include "tst_frmAbout.moc"
