// The element menu's print item in a program whose printing library is missing or damaged: the
// user learns that printing is not available and which file is at fault, and nothing is printed.
// This test lies in a folder of its own, where no printing library was built.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>

#include "TableTestSupport.h"
#include "support/ModalScript.h"

using namespace tessaro;
using namespace tessaro::testing;

namespace {

QString LibraryBesideProgram() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/plugins/tessaro-print.so");
}

} // namespace

class TablePrintMissingTest : public TableWindowFixture {
    Q_OBJECT

private slots:
    void init() {
        Reset();
        Open();
    }
    void cleanup() { QFile::remove(LibraryBesideProgram()); }

    void printingUnavailable_data() {
        QTest::addColumn<QByteArray>("libraryBytes");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no library") << QByteArray() << QStringLiteral("No such file or directory");
        QTest::newRow("a text in its place")
            << QByteArray("not a library\n").repeated(20) << QStringLiteral("invalid ELF header");
    }
    void printingUnavailable() {
        QFETCH(QByteArray, libraryBytes);
        QFETCH(QString, reason);
        if (!libraryBytes.isEmpty()) {
            QVERIFY(QDir().mkpath(QFileInfo(LibraryBesideProgram()).path()));
            QFile file(LibraryBesideProgram());
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(libraryBytes), libraryBytes.size());
        }
        QTest::mouseMove(cmbElem(window, 0), QPoint(5, 5));
        QTest::mousePress(cmbElem(window, 0), Qt::RightButton, {}, QPoint(5, 5));
        QTRY_VERIFY(mnuElement(window)->isVisible());
        mnuElement(window)->hide();

        QStringList texts;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        ModalScript script({[&](QWidget* modal) {
                                auto* box = qobject_cast<QMessageBox*>(modal);
                                QVERIFY(box);
                                texts << box->text();
                                box->button(QMessageBox::Yes)->click();
                            },
                            [&](QWidget* modal) {
                                auto* box = qobject_cast<QMessageBox*>(modal);
                                QVERIFY(box);
                                texts << box->text();
                                icon = box->icon();
                                box->button(QMessageBox::Ok)->click();
                            }});
        mnuElement(window)->mnuElementFunc(2)->trigger();
        QVERIFY(script.Done());
        // No PDF offer and no file dialog follow: without the library nothing can be printed.
        QCOMPARE(script.unexpected, 0);
        QCOMPARE(texts.size(), 2);
        QCOMPARE(texts[0], QStringLiteral("Print element info?"));
        const QStringList lines = texts[1].split(u'\n');
        QCOMPARE(lines.first(),
                 QStringLiteral(
                     "Printing is not available: Tessaro's printing library could not be loaded."));
        QVERIFY2(texts[1].contains(LibraryBesideProgram()), qPrintable(texts[1]));
        QVERIFY2(texts[1].contains(reason), qPrintable(texts[1]));
        QCOMPARE(icon, QMessageBox::Warning);
        QVERIFY(window->isVisible());
    }
};

TESSARO_GUI_TEST_MAIN(TablePrintMissingTest)

#include "table_print_missing_test.moc"
