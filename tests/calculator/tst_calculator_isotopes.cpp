// The isotope section of the formula details window, in the real window driven by keys: it opens
// from "Isotope pattern", follows the formula with the monoisotopic and nominal masses, the plot
// and the table of peaks (masses and intensities from the published isotope data), copies the
// peaks as tab-separated text, saves the plot as a PNG file (and says so when it cannot), tells
// why a formula has no pattern, and is reached and read by the keyboard and a screen reader.

#include "support/FileSizeLimit.h"
#include "support/GuiTestMain.h"
#include "support/HeardChanges.h"
#include "support/ModalScript.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

#include "calculator/FormulaText.h"
#include "calculator/IsotopePlot.h"
#include "calculator/frmDetails.h"

using namespace tessaro;
using namespace tessaro::testing;

namespace {

using Rows = QList<QStringList>;

} // namespace

class CalculatorIsotopesTest : public QObject {
    Q_OBJECT
    QPointer<frmDetails> details;

    template <typename T> T* Control(const char* name) const {
        T* control = details->findChild<T*>(QString::fromLatin1(name));
        if (!control)
            qFatal("no control %s", name);
        return control;
    }
    QTableWidget* Peaks() const { return Control<QTableWidget>("grdPeaks"); }
    IsotopePlot* Plot() const { return Control<IsotopePlot>("isotopePlot"); }
    QString Text(const char* name) const { return Control<QLineEdit>(name)->text(); }

    Rows Shown() const {
        Rows rows;
        for (int row = 0; row < Peaks()->rowCount(); ++row)
            rows << QStringList{Peaks()->item(row, 0)->text(), Peaks()->item(row, 1)->text()};
        return rows;
    }

    // Every peak as the plot announces it, stepping from the first to the last by the arrow key.
    QStringList Announced() const {
        QStringList said;
        Plot()->setFocus();
        QTest::keyClick(Plot(), Qt::Key_Home);
        for (int peak = 0; peak < Peaks()->rowCount(); ++peak) {
            said << Plot()->accessibleDescription();
            QTest::keyClick(Plot(), Qt::Key_Right);
        }
        return said;
    }

    // The section opened by the keyboard: Tab from the composition to its button, then Space.
    void OpenSection() {
        QWidget* composition = Control<QWidget>("grdComposition");
        composition->setFocus();
        QTest::keyClick(composition, Qt::Key_Tab);
        auto* button = Control<QToolButton>("cmdIsotopes");
        QCOMPARE(QApplication::focusWidget(), button);
        QTest::keyClick(button, Qt::Key_Space);
        QVERIFY(Control<QWidget>("isotopeSection")->isVisible());
    }

private slots:
    void initTestCase() { QApplication::setEffectEnabled(Qt::UI_AnimateMenu, false); }
    void init() {
        details = new frmDetails;
        details->Load();
        details->show();
        QVERIFY(QTest::qWaitForWindowActive(details));
    }
    void cleanup() { delete details; }

    // Closed, the window looks as before; opened, it grows to hold the section and closed again
    // returns to its height.
    void opensAndClosesBelowTheComposition() {
        details->SetFormula(QStringLiteral("Cl2"));
        auto* button = Control<QToolButton>("cmdIsotopes");
        QCOMPARE(button->text(), QStringLiteral("&Isotope pattern"));
        QVERIFY(!Control<QWidget>("isotopeSection")->isVisible());
        const int closed = details->height();
        OpenSection();
        QTRY_VERIFY(details->height() > closed);
        QVERIFY(details->geometry().contains(
            QRect(Plot()->mapTo(details, QPoint(0, 0)), Plot()->size())));
        QTest::keyClick(button, Qt::Key_Space);
        QVERIFY(!Control<QWidget>("isotopeSection")->isVisible());
        QTRY_COMPARE(details->height(), closed);
    }

    // Cl2 as the published isotope data give it (35Cl 34.968853 u, 75.76 %; 37Cl 36.965903 u,
    // 24.24 %); water's monoisotopic mass 18.01056 u.
    void followsTheFormula() {
        details->SetFormula(QStringLiteral("H2O"));
        OpenSection();
        QCOMPARE(Text("txtMonoisotopic"), QStringLiteral("18.01056"));
        QCOMPARE(Text("txtNominal"), QStringLiteral("18"));
        QCOMPARE(Shown().value(0).value(0), QStringLiteral("18.01056"));

        details->SetFormula(QStringLiteral("Cl2"));
        QCOMPARE(Text("txtMonoisotopic"), QStringLiteral("69.93771"));
        QCOMPARE(Text("txtNominal"), QStringLiteral("70"));
        QCOMPARE(Shown(),
                 (Rows{{"69.93771", "100.00"}, {"71.93476", "63.99"}, {"73.93181", "10.24"}}));
        QVERIFY(Plot()->isVisible());
        QCOMPARE(Announced(), (QStringList{"m/z 69.93771, relative intensity 100.00 %",
                                           "m/z 71.93476, relative intensity 63.99 %",
                                           "m/z 73.93181, relative intensity 10.24 %"}));
        QCOMPARE(Control<QLineEdit>("txtMolarMass")->text(), QStringLiteral("70.906"));
    }

    // Under a locale that writes a decimal comma the masses and intensities take it, as the
    // composition's numbers do; the axis numbers are whole.
    void commaLocale() {
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::Czech, QLocale::Czechia));
        details->SetFormula(QStringLiteral("Cl2"));
        OpenSection();
        const QString mono = Text("txtMonoisotopic");
        const Rows rows = Shown();
        const QString said = Plot()->accessibleDescription();
        QLocale::setDefault(before);
        QCOMPARE(mono, QStringLiteral("69,93771"));
        QCOMPARE(rows.value(1), (QStringList{"71,93476", "63,99"}));
        QCOMPARE(said, QStringLiteral("m/z 69,93771, relative intensity 100,00 %"));
    }

    // Closed, the section leaves the formula alone and catches up when opened.
    void catchesUpWhenOpened() {
        details->SetFormula(QStringLiteral("H2O"));
        OpenSection();
        QTest::keyClick(Control<QToolButton>("cmdIsotopes"), Qt::Key_Space);
        details->SetFormula(QStringLiteral("Cl2"));
        QTest::keyClick(Control<QToolButton>("cmdIsotopes"), Qt::Key_Space);
        QCOMPARE(Text("txtMonoisotopic"), QStringLiteral("69.93771"));
        QCOMPARE(Peaks()->rowCount(), 3);
    }

    // Unit resolution merges the peaks of each nominal mass; the fine structure keeps water's
    // two peaks near 19 u apart: 1H2 17O at 19.01478 u and 1H 2H 16O at 19.01684 u.
    void fineStructure() {
        details->SetFormula(QStringLiteral("H2O"));
        OpenSection();
        auto masses = [this] {
            QStringList column;
            for (const QStringList& row : Shown())
                column << row[0];
            return column;
        };
        QVERIFY(!masses().contains(QStringLiteral("19.01478")));
        auto* fine = Control<QCheckBox>("chkFine");
        QVERIFY(!fine->isChecked());
        fine->setFocus();
        QTest::keyClick(fine, Qt::Key_Space);
        QVERIFY(masses().contains(QStringLiteral("19.01478")));
        QVERIFY(masses().contains(QStringLiteral("19.01684")));
        QCOMPARE(masses().constFirst(), QStringLiteral("18.01056"));
    }

    void copy_data() {
        QTest::addColumn<bool>("fromPlot");
        QTest::addColumn<int>("downs");
        QTest::addColumn<QString>("copied");
        const QString heading = QStringLiteral("m/z\tRelative intensity (%)\r\n");
        const QString all = heading + QStringLiteral("69.93771\t100.00\r\n"
                                                     "71.93476\t63.99\r\n"
                                                     "73.93181\t10.24\r\n");
        QTest::newRow("plot: the whole pattern") << true << 0 << all;
        QTest::newRow("table, nothing selected: the whole pattern") << false << 0 << all;
        QTest::newRow("table, second row selected by the arrow key")
            << false << 1 << heading + QStringLiteral("71.93476\t63.99\r\n");
    }
    void copy() {
        QFETCH(bool, fromPlot);
        QFETCH(int, downs);
        QFETCH(QString, copied);
        details->SetFormula(QStringLiteral("Cl2"));
        OpenSection();
        QApplication::clipboard()->clear();
        QWidget* source = fromPlot ? static_cast<QWidget*>(Plot()) : Peaks();
        source->setFocus();
        for (int down = 0; down < downs; ++down)
            QTest::keyClick(source, Qt::Key_Down);
        QTest::keyClick(source, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), copied);
    }

    // Save plot writes a PNG file of twice the plot's pixels, with the sticks and the axes in it;
    // a file that cannot be written gets a message naming it, and the window goes on.
    void savesThePlot() {
        details->SetFormula(QStringLiteral("CH2Br2"));
        OpenSection();
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("pattern.png"));
        auto* save = Control<QPushButton>("cmdSavePlot");
        {
            ModalScript script({[&](QWidget* modal) {
                auto* dialog = qobject_cast<QFileDialog*>(modal);
                QVERIFY(dialog);
                QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
                QVERIFY(dialog->selectedFiles().value(0).endsWith(QStringLiteral("CH2Br2.png")));
                dialog->selectFile(path);
                static_cast<QDialog*>(dialog)->accept();
            }});
            save->setFocus();
            QTest::keyClick(save, Qt::Key_Space);
            QVERIFY(script.Done());
            QCOMPARE(script.unexpected, 0);
        }

        QImage saved(path);
        QVERIFY2(!saved.isNull(), qPrintable(path));
        // Twice the plot's pixels, or twice the size it asks for where the screen squeezes it.
        QCOMPARE(saved.size(), Plot()->size().expandedTo(Plot()->sizeHint()) * 2);
        // The ground, the ink of the axes and sticks, the selected stick and the text's shades.
        QSet<QRgb> colours;
        for (int y = 0; y < saved.height(); y += 2)
            for (int x = 0; x < saved.width(); x += 2)
                colours.insert(saved.pixel(x, y));
        QVERIFY2(colours.size() > 3, qPrintable(QString::number(colours.size())));
        QVERIFY(colours.contains(Plot()->palette().color(QPalette::Base).rgb()));
        QVERIFY(colours.contains(Plot()->palette().color(QPalette::Highlight).rgb()));

        // On a full disk the file is not written, a message names it, and the window goes on.
        QFile::remove(path);
        QString told;
        ModalScript failing({[&](QWidget* modal) {
                                 auto* dialog = qobject_cast<QFileDialog*>(modal);
                                 QVERIFY(dialog);
                                 dialog->selectFile(path);
                                 static_cast<QDialog*>(dialog)->accept();
                             },
                             [&](QWidget* modal) {
                                 auto* box = qobject_cast<QMessageBox*>(modal);
                                 QVERIFY(box);
                                 told = box->text();
                                 box->accept();
                             }});
        {
            const FileSizeLimit full(100);
            QVERIFY(full.Active());
            QTest::keyClick(save, Qt::Key_Space);
        }
        QVERIFY(failing.Done());
        QVERIFY2(told.startsWith(QStringLiteral("The plot could not be saved:\n") + path + u'\n'),
                 qPrintable(told));
        QVERIFY(!QFile::exists(path));
        QVERIFY(details->isVisible());
    }

    void noPattern_data() {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("reason");
        QTest::newRow("technetium")
            << "Tc2O7"
            << "No isotope pattern: Tc has no natural isotopic composition.";
        QTest::newRow("radium after a patterned element")
            << "CaRa"
            << "No isotope pattern: Ra has no natural isotopic composition.";
        QTest::newRow("fractional count") << "H2,5O"
                                          << "No isotope pattern: the count of H is not a whole "
                                             "number.";
        QTest::newRow("too many atoms to compute")
            << "C1000000000"
            << "No isotope pattern: the formula has too many "
               "atoms.";
        QTest::newRow("input error") << "Ca(OH2"
                                     << "No isotope pattern: the formula cannot be read.";
    }
    void noPattern() {
        QFETCH(QString, formula);
        QFETCH(QString, reason);
        details->SetFormula(QStringLiteral("Cl2"));
        OpenSection();
        details->SetFormula(formula);
        auto* told = Control<QLabel>("lblNoPattern");
        QVERIFY(told->isVisible());
        QCOMPARE(told->text(), reason);
        QVERIFY(!Plot()->isVisible());
        QCOMPARE(Peaks()->rowCount(), 0);
        QCOMPARE(Text("txtMonoisotopic"), QString());
        QCOMPARE(Text("txtNominal"), QString());
        QVERIFY(!Control<QPushButton>("cmdSavePlot")->isEnabled());
        // The molar mass is the calculator's, whatever the pattern.
        QCOMPARE(Text("txtMolarMass"), CalculationFor(formula, QStringLiteral(".")).result);

        details->SetFormula(QStringLiteral("Cl2"));
        QVERIFY(!told->isVisible());
        QVERIFY(Plot()->isVisible());
    }

    // Tab from the masses reaches the plot, whose arrow keys move the selected peak; the table
    // follows, and its arrow keys move the plot's peak in turn; the label tells the peak.
    void keyboardPath() {
        details->SetFormula(QStringLiteral("Cl2"));
        OpenSection();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Control<QWidget>("txtMonoisotopic"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Plot());
        // The largest peak is selected first.
        QCOMPARE(Plot()->SelectedPeak(), 0);
        QTest::keyClick(Plot(), Qt::Key_End);
        QCOMPARE(Plot()->SelectedPeak(), 2);
        QTest::keyClick(Plot(), Qt::Key_Left);
        QCOMPARE(Plot()->SelectedPeak(), 1);
        QTest::keyClick(Plot(), Qt::Key_Left);
        QTest::keyClick(Plot(), Qt::Key_Left); // stays on the first
        QCOMPARE(Plot()->SelectedPeak(), 0);
        {
            // A screen reader hears the peak the arrow key moves to, once.
            const HeardChanges heard(Plot());
            QTest::keyClick(Plot(), Qt::Key_Right);
            QCOMPARE(heard.Lines(), QStringList{QStringLiteral(
                                        "description m/z 71.93476, relative intensity 63.99 %")});
        }
        const QString second = QStringLiteral("m/z 71.93476, relative intensity 63.99 %");
        QCOMPARE(Control<QLabel>("lblPeak")->text(), second);
        QCOMPARE(Peaks()->currentRow(), 1);

        QTest::keyClick(Plot(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Peaks());
        QTest::keyClick(Peaks(), Qt::Key_Down);
        QCOMPARE(Plot()->SelectedPeak(), 2);
        QCOMPARE(Control<QLabel>("lblPeak")->text(),
                 QStringLiteral("m/z 73.93181, relative intensity 10.24 %"));
        // The label names the table: its access key moves there from anywhere in the window.
        Control<QWidget>("txtMass")->setFocus();
        QTest::keyClick(details, Qt::Key_P, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), Peaks());
    }

    // The pointer over a stick, found by its colour on the screen, shows its numbers in a tool
    // tip; a click selects it.
    void hoverAndClick() {
        details->SetFormula(QStringLiteral("Cl2"));
        OpenSection();
        // Enlarged by the user where the screen, doubled, held it small.
        details->resize(details->size().expandedTo(QSize(600, 800)));
        QTRY_VERIFY(Plot()->height() >= Plot()->minimumSizeHint().height());
        const QImage shown = Plot()->grab().toImage();
        const qreal ratio = shown.devicePixelRatio();
        const QColor chosen = Plot()->palette().color(QPalette::Highlight);
        const QColor ink = Plot()->palette().color(QPalette::Text);
        // Across the middle, at half the largest intensity: the first stick, selected, then the
        // second (63.99 %); the third (10.24 %) stays below.
        const int row = int(shown.height() / 2);
        int first = -1, second = -1;
        for (int x = 0; x < shown.width(); ++x) {
            const QColor pixel = shown.pixelColor(x, row);
            if (first < 0 && pixel == chosen)
                first = x;
            else if (first >= 0 && second < 0 && pixel == ink)
                second = x;
        }
        QVERIFY2(first >= 0 && second > first,
                 qPrintable(QStringLiteral("%1 %2").arg(first).arg(second)));
        const auto tipAt = [this](int x, int y) {
            const QPoint at(x, y);
            QHelpEvent help(QEvent::ToolTip, at, Plot()->mapToGlobal(at));
            QApplication::sendEvent(Plot(), &help);
            return QToolTip::isVisible() ? QToolTip::text() : QString();
        };
        const int y = int(row / ratio);
        QCOMPARE(tipAt(int(first / ratio) + 1, y),
                 QStringLiteral("m/z 69.93771, relative intensity 100.00 %"));
        QCOMPARE(tipAt(int(second / ratio) + 1, y),
                 QStringLiteral("m/z 71.93476, relative intensity 63.99 %"));
        // Far from any stick: the tip goes.
        tipAt(int((first + second) / 2 / ratio), y);
        QTRY_VERIFY(!QToolTip::isVisible());
        QTest::mouseClick(Plot(), Qt::LeftButton, {}, QPoint(int(second / ratio) + 1, y));
        QCOMPARE(Plot()->SelectedPeak(), 1);
        QCOMPARE(Peaks()->currentRow(), 1);
    }

    // The plot reads as a chart with a name, its selected peak as its description; the table
    // has a name, and its cells read as shown.
    void accessibleNames() {
        details->SetFormula(QStringLiteral("Cl2"));
        OpenSection();
        QAccessibleInterface* plot = QAccessible::queryAccessibleInterface(Plot());
        QVERIFY(plot);
        QCOMPARE(plot->role(), QAccessible::Chart);
        QCOMPARE(plot->text(QAccessible::Name), QStringLiteral("isotope pattern plot"));
        QCOMPARE(plot->text(QAccessible::Description),
                 QStringLiteral("m/z 69.93771, relative intensity 100.00 %"));
        QVERIFY(plot->state().focusable);
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(Peaks());
        QVERIFY(table);
        QCOMPARE(table->text(QAccessible::Name), QStringLiteral("isotope peaks"));
        QVERIFY(table->tableInterface());
        QCOMPARE(table->tableInterface()->rowCount(), 3);
        QCOMPARE(table->tableInterface()->cellAt(2, 1)->text(QAccessible::Name),
                 QStringLiteral("10.24"));
        QCOMPARE(table->tableInterface()->columnDescription(1),
                 QStringLiteral("Relative intensity (%)"));
    }
};

TESSARO_GUI_TEST_MAIN(CalculatorIsotopesTest)
#include "tst_calculator_isotopes.moc"
