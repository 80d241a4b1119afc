// The element menu's exports: the clipboard and tabbed texts byte for byte, the clipboard, the
// display box, and printing with its question and its PDF offer when no printer is installed.

#include <QAbstractButton>
#include <QClipboard>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QProcess>

#include "TableTestSupport.h"
#include "support/HydrogenText.h"
#include "support/ModalScript.h"

using namespace tessaro;
using namespace tessaro::testing;

namespace {

// Forty-one hyphens: the rule that follows the heading line, matching the text stored under key
// 10.
const QString Hyphens(41, u'-');

// The clipboard text expected for element 0, with lines ended by CR LF. Each line is a label, the
// record's field and that field's suffix: a space for most fields, " °C" for the boiling and
// melting points, " g/ml" for density.
const QString HydrogenClipboard = "Tessaro 1.2 ELEMENT INFO:\r\n" + Hyphens + "\r\n" +
                                  QStringLiteral("symbol: H\r\n"
                                                 "english name: Hydrogen \r\n"
                                                 "czech name: vodík \r\n"
                                                 "latin name: HYDROGENIUM \r\n"
                                                 "atomic number: 1 \r\n"
                                                 "atomic weight: 1.00797 \r\n"
                                                 "boiling point: -252.7 °C\r\n"
                                                 "melting point: -259.2 °C\r\n"
                                                 "density: 0.071 g/ml\r\n"
                                                 "electrone structure: 1s/1 \r\n"
                                                 "oxidation states: 1 \r\n"
                                                 "electronegativity: 2.1 \r\n"
                                                 "crystal structure: hexagonal\r\n");

// Element 8 has crystal code 0, so its structure line shows "-", the name stored under key 2000.
const QString FluorineClipboard = "Tessaro 1.2 ELEMENT INFO:\r\n" + Hyphens + "\r\n" +
                                  QStringLiteral("symbol: F\r\n"
                                                 "english name: Fluorine \r\n"
                                                 "czech name: fluor \r\n"
                                                 "latin name: FLUORUM \r\n"
                                                 "atomic number: 9 \r\n"
                                                 "atomic weight: 18.9984 \r\n"
                                                 "boiling point: -188.2 °C\r\n"
                                                 "melting point: -219.6 °C\r\n"
                                                 "density: 1.505 g/ml\r\n"
                                                 "electrone structure: [He] 2s/2 2p/5 \r\n"
                                                 "oxidation states: -1 \r\n"
                                                 "electronegativity: 4.0 \r\n"
                                                 "crystal structure: -\r\n");

// The same record as the display box shows it: no heading, and one tab after each label. The short
// labels "symbol:" and "density:" get two tabs.
const QString FluorineTabbed = QStringLiteral("symbol: \t\tF\r\n"
                                              "english name: \tFluorine \r\n"
                                              "czech name: \tfluor \r\n"
                                              "latin name: \tFLUORUM \r\n"
                                              "atomic number: \t9 \r\n"
                                              "atomic weight: \t18.9984 \r\n"
                                              "boiling point: \t-188.2 °C\r\n"
                                              "melting point: \t-219.6 °C\r\n"
                                              "density: \t\t1.505 g/ml\r\n"
                                              "electrone structure: \t[He] 2s/2 2p/5 \r\n"
                                              "oxidation states: \t-1 \r\n"
                                              "electronegativity: \t4.0 \r\n"
                                              "crystal structure: \t-\r\n");

// Makes a script answer that requires a message box, appends its title and text joined by '|' to
// texts when texts is given, and clicks button. A failed QVERIFY here returns only from the
// lambda.
ModalScript::Answer Click(QMessageBox::StandardButton button, QStringList* texts = nullptr) {
    return [button, texts](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        if (texts)
            *texts << box->windowTitle() + u'|' + box->text();
        QVERIFY(box->button(button));
        box->button(button)->click();
    };
}

} // namespace

class TableExportTest : public TableWindowFixture {
    Q_OBJECT

    // The pointer comes over element, then the right button opens the menu on it.
    void MenuOn(int element) {
        // Moving over the background first makes the move onto the button a fresh entry, as Hover
        // in the fixture does.
        QTest::mouseMove(window->centralWidget(), QPoint(1, 1));
        QTest::mouseMove(cmbElem(window, element), QPoint(5, 5));
        QTest::mousePress(cmbElem(window, element), Qt::RightButton, {}, QPoint(5, 5));
        QTRY_VERIFY(mnuElement(window)->isVisible());
        // The menu is hidden again at once. The tests trigger its actions directly, and texts
        // checks that those actions export the element the pointer opened the menu on.
        mnuElement(window)->hide();
        QTest::mouseRelease(cmbElem(window, element), Qt::RightButton, {}, QPoint(5, 5));
    }

private slots:
    // Each test starts from an empty settings store with a newly opened table.
    void init() {
        Reset();
        Open();
    }

    void menuItems() {
        const char* captions[] = {"&copy element info to clipboard", "", "&print element info", "",
                                  "&display element info"};
        for (int index = 0; index < 5; ++index) {
            QAction* item = mnuElement(window)->mnuElementFunc(index);
            // Items 1 and 3 are separators with empty text. Index 5 lies past the last item and
            // gives null.
            QCOMPARE(item->isSeparator(), index % 2 == 1);
            QCOMPARE(item->text(), QString::fromUtf8(captions[index]));
        }
        QVERIFY(!mnuElement(window)->mnuElementFunc(5));
    }

    void texts_data() {
        QTest::addColumn<int>("element");
        QTest::addColumn<bool>("panelShown");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("tabbed");
        QTest::newRow("hydrogen") << 0 << true << HydrogenClipboard << HydrogenTabbed;
        QTest::newRow("element 8, crystal code 0")
            << 8 << true << FluorineClipboard << FluorineTabbed;
        QTest::newRow("info panel hidden") << 8 << false << FluorineClipboard << FluorineTabbed;
    }
    void texts() {
        QFETCH(int, element);
        QFETCH(bool, panelShown);
        QFETCH(QString, clipboard);
        QFETCH(QString, tabbed);
        // Clicking close mark 10 hides the info panel first, so this row checks that the exports
        // do not depend on the panel being shown.
        if (!panelShown)
            QTest::mouseClick(imgPicture(window, 10), Qt::LeftButton);
        MenuOn(element);
        QCOMPARE(fraEl_Info(window)->isVisible(), panelShown);
        // Set beforehand so that the comparison below proves the copy replaced whatever the
        // clipboard held.
        QGuiApplication::clipboard()->setText(QStringLiteral("earlier text"));
        mnuElement(window)->mnuElementFunc(0)->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);

        QStringList shown;
        // The script must exist before the trigger. The box is modal, so the trigger returns only
        // after the box closes, and the script's polling timer runs inside the box's own event
        // loop to answer it.
        ModalScript script({Click(QMessageBox::Ok, &shown)});
        mnuElement(window)->mnuElementFunc(4)->trigger();
        QVERIFY(script.Done());
        QCOMPARE(shown, QStringList{"Tessaro|" + tabbed});
    }

    void displayBox() {
        MenuOn(0);
        // Starts as Critical, so the NoIcon comparison passes only if the answer ran and read the
        // box's real icon.
        QMessageBox::Icon icon = QMessageBox::Critical;
        QList<QAbstractButton*> buttons;
        QStringList texts;
        ModalScript script({[&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            icon = box->icon();
            buttons = box->buttons();
            Click(QMessageBox::Ok, &texts)(modal);
        }});
        mnuElement(window)->mnuElementFunc(4)->trigger();
        QVERIFY(script.Done());
        QCOMPARE(texts, QStringList{"Tessaro|" + HydrogenTabbed});
        QCOMPARE(icon, QMessageBox::NoIcon);
        // The display box offers a single button, the OK that the answer clicks.
        QCOMPARE(buttons.size(), 1);
    }

    void answeringNoPrintsNothing() {
        MenuOn(0);
        QStringList texts;
        ModalScript script({Click(QMessageBox::No, &texts)});
        mnuElement(window)->mnuElementFunc(2)->trigger();
        QVERIFY(script.Done());
        // The print question is the only dialog. Answering No must end the command there.
        QCOMPARE(texts, QStringList{"Tessaro|Print element info?"});
        QCOMPARE(script.unexpected, 0); // no offer: nothing was sent to any printer
    }

    void noPrinterOffersPdf() {
        // Only without a printer is the PDF offer made, so on a machine with printers this path
        // cannot be reached and the test is skipped.
        if (!QPrinterInfo::availablePrinters().isEmpty())
            QSKIP("a printer is installed here");
        MenuOn(0);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("hydrogen.pdf"));
        QStringList texts;
        // Three dialogs in order: Yes to the print question, Yes to the PDF offer, then the save
        // dialog. The save dialog is given a path inside the temporary folder, which is removed
        // with it.
        ModalScript script(
            {Click(QMessageBox::Yes, &texts), Click(QMessageBox::Yes, &texts), [&](QWidget* modal) {
                 auto* dialog = qobject_cast<QFileDialog*>(modal);
                 QVERIFY(dialog);
                 QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
                 dialog->selectFile(path);
                 static_cast<QDialog*>(dialog)->accept();
             }});
        mnuElement(window)->mnuElementFunc(2)->trigger();
        QVERIFY(script.Done());
        // No fourth dialog may follow the save dialog.
        QCOMPARE(script.unexpected, 0);
        QCOMPARE(texts, (QStringList{"Tessaro|Print element info?",
                                     "Tessaro|No printer is installed. Save it as a PDF file "
                                     "instead?"}));

        QProcess pdftotext;
        // With "-" as its output, pdftotext writes the page text to standard output, which is read
        // back below. The tool has to be installed for this to pass.
        pdftotext.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
        QVERIFY(pdftotext.waitForFinished());
        const QString page = QString::fromUtf8(pdftotext.readAllStandardOutput());
        QVERIFY2(
            page.contains(QStringLiteral("Tessaro - Periodic Table of The Elements: ELEMENT INFO")),
            qPrintable(page));
        // Each tabbed line is split on tabs, dropping the empty part that a double tab leaves. The
        // label and the value, trimmed of surrounding spaces, must both occur in the page:
        // "symbol: \t\tF" would give "symbol:" and "F".
        for (const QString& line :
             HydrogenTabbed.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
            const QStringList parts = line.split(u'\t', Qt::SkipEmptyParts);
            QVERIFY2(page.contains(parts.first().trimmed()), qPrintable(line));
            QVERIFY2(page.contains(parts.last().trimmed()), qPrintable(line));
        }
        QVERIFY(page.contains(QStringLiteral("Tessaro 1.2")));
        // pdftotext ends each page with a form feed, so exactly one form feed means the export fit
        // on a single page.
        QCOMPARE(page.count(u'\f'), 1); // one page
    }
};

TESSARO_GUI_TEST_MAIN(TableExportTest)

#include "table_export_test.moc"
