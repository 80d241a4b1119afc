// The windows in each language: every menu keeps one access key per item and the shortcuts of the
// English program, and Qt's own dialogs speak the same language as the program's texts; the
// formula details window keeps one access key per control and names the elements in Czech.

#include "app/AppFixture.h"
#include "app/DetailsHost.h"
#include "calculator/frmDetails.h"
#include "platform/Translations.h"
#include "support/ModalScript.h"

#include <QColorDialog>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTranslator>

using namespace tessaro;
using namespace tessaro::testing;

namespace {

// The access key of a caption, lower case; a null character when it has none.
QChar AccessKey(const QString& caption) {
    // Scans each ampersand with the character after it, so a lone ampersand at the end yields no
    // key. A doubled ampersand is a literal one and is skipped. Example: in "Save && &Quit" the
    // pair at index 5 is passed over, and the ampersand at index 8 returns 'q'.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        if (caption[i + 1] != u'&')
            return caption[i + 1].toLower();
        // Steps past the second ampersand of an escaped pair so that it is not read as the start
        // of a key.
        ++i;
    }
    return QChar();
}

// What each named item is bound to, over every menu of the windows.
QMap<QString, QKeySequence> Shortcuts(const QList<QWidget*>& windows) {
    // Keys are object names, so unnamed items are left out of the comparison. If two menus hold
    // items with the same name, the one found last wins.
    QMap<QString, QKeySequence> shortcuts;
    for (QWidget* window : windows)
        for (const QMenu* menu : window->findChildren<QMenu*>())
            for (const QAction* item : menu->actions())
                if (!item->objectName().isEmpty())
                    shortcuts.insert(item->objectName(), item->shortcut());
    return shortcuts;
}

void RemoveTranslations() {
    // Removes and deletes every translator found under qApp, so the next language starts from the
    // source texts alone.
    for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

} // namespace

// Each row starts the program again through Start, and cleanup stops it, so no windows or
// translators carry over from one data row to the next.
class LanguageWindowsTest : public QObject {
    Q_OBJECT

    AppFixture app_;
    // Filled once by initTestCase with the English bindings. Every row of menus must match this
    // map exactly.
    QMap<QString, QKeySequence> englishShortcuts_;

    // Starts the calculator and the table in language; empty for English.
    frmPerTable* Start(const QString& language) {
        // Clearing first matters because a translator left from an earlier language could still
        // supply texts that the new one lacks.
        RemoveTranslations();
        // Returns null before any window opens when the language cannot be installed; callers
        // report this through QVERIFY.
        if (!InstallTranslations(*qApp, language, QStringLiteral(TESSARO_PROGRAM_FOLDER)))
            return nullptr;
        app_.Start();
        return app_.OpenTable();
    }

private slots:
    void initTestCase() {
        frmPerTable* table = Start(QString());
        QVERIFY(table);
        englishShortcuts_ = Shortcuts({app_.calculator.get(), table});
        // Requiring more than twenty bindings keeps an empty or half-built set of menus from
        // making the comparison in menus pass trivially.
        QVERIFY(englishShortcuts_.size() > 20);
        // Stopped here so that every test builds its own windows through Start.
        app_.Stop();
    }
    void cleanup() {
        // Runs after each row, even when a check failed, so a failed row still leaves no running
        // program or translator behind.
        app_.Stop();
        RemoveTranslations();
    }

    void menus_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("tableTitle");
        // English is the empty language string; TextLanguage must then return it unchanged.
        QTest::newRow("English") << QString() << "Periodic Table of The Elements";
        QTest::newRow("Czech") << "cs"
                               << "Periodická tabulka prvků";
        QTest::newRow("German") << "de"
                                << "Periodensystem der Elemente";
    }
    void menus() {
        QFETCH(QString, language);
        QFETCH(QString, tableTitle);
        frmPerTable* table = Start(language);
        QVERIFY2(table, "the translation was not found beside the program");
        QCOMPARE(table->windowTitle(), tableTitle);
        QCOMPARE(TextLanguage(), language);

        QList<QWidget*> menus;
        for (QWidget* window :
             {static_cast<QWidget*>(app_.calculator.get()), static_cast<QWidget*>(table)}) {
            // Takes the first menu bar of each window. The bar's top-level entries form one group
            // that must not share keys.
            menus << window->findChildren<QMenuBar*>().constFirst();
            for (QMenu* menu : window->findChildren<QMenu*>())
                menus << menu;
        }
        QVERIFY(menus.size() >= 7); // two bars, Actions, Edit, Help, Colors, Info, Element
        for (const QWidget* menu : menus) {
            // Keys are checked within one menu only, so the same letter may appear in different
            // menus. If "&Copy" is taken, a later "&Close" in that menu fails and both captions
            // are named.
            QMap<QChar, QString> taken;
            for (const QAction* item : menu->actions()) {
                const QChar key = AccessKey(item->text());
                if (key.isNull())
                    continue;
                QVERIFY2(!taken.contains(key),
                         qPrintable(QStringLiteral("\"%1\" and \"%2\" share the access key %3")
                                        .arg(taken.value(key), item->text(), key)));
                taken.insert(key, item->text());
            }
        }
        // The maps must hold the same names with the same sequences. A translation that drops or
        // changes any named shortcut fails here.
        QCOMPARE(Shortcuts({app_.calculator.get(), table}), englishShortcuts_);
    }

    void detailsWindow_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("copper");
        QTest::addColumn<QString>("total");
        QTest::newRow("English") << QString() << "Formula details"
                                 << "Copper"
                                 << "Total";
        QTest::newRow("Czech") << "cs"
                               << "Podrobnosti vzorce"
                               << "měď"
                               << "Celkem";
        QTest::newRow("German") << "de"
                                << "Formeldetails"
                                << "Copper"
                                << "Summe";
    }
    void detailsWindow() {
        QFETCH(QString, language);
        QFETCH(QString, title);
        QFETCH(QString, copper);
        QFETCH(QString, total);
        QVERIFY(Start(language));
        // The host is set up on the calculator before mnuDetails is triggered. Details then gives
        // the window that was opened, checked to be non-null.
        DetailsHost host(*app_.calculator);
        app_.calculator->SetFormulaText(QStringLiteral("CuSO4"));
        app_.calculator->findChild<QAction*>("mnuDetails")->trigger();
        frmDetails* details = host.Details();
        QVERIFY(details);
        QCOMPARE(details->windowTitle(), title);
        auto* grid = details->findChild<QTableWidget*>("grdComposition");
        // CuSO4 yields three element rows (copper first) and a total row, so the total is row 3.
        // Column 1 holds the name; the German row still expects "Copper".
        QCOMPARE(grid->rowCount(), 4);
        QCOMPARE(grid->item(0, 1)->text(), copper);
        QCOMPARE(grid->item(3, 1)->text(), total);

        QStringList captions;
        // Only labels with a buddy are counted, since those name a field. Buttons count when they
        // have any text.
        for (const QLabel* label : details->findChildren<QLabel*>())
            if (label->buddy())
                captions << label->text();
        // The push buttons, the isotope section's button and its fine-structure box.
        for (const QAbstractButton* button : details->findChildren<QAbstractButton*>())
            if (!button->text().isEmpty())
                captions << button->text();
        // Eight named fields (three in the isotope section), four buttons and a check box.
        QCOMPARE(captions.size(), 13);
        // Holds one caption per key found, so its size is the number of captions that have an
        // access key.
        QMap<QChar, QString> taken;
        for (const QString& caption : captions) {
            const QChar key = AccessKey(caption);
            if (key.isNull())
                continue;
            QVERIFY2(!taken.contains(key),
                     qPrintable(QStringLiteral("\"%1\" and \"%2\" share the access key %3")
                                    .arg(taken.value(key), caption, key)));
            taken.insert(key, caption);
        }
        // With no duplicates allowed, 12 of the 13 captions must carry a key.
        QCOMPARE(taken.size(), 12); // every one but the close button, which Escape stands for
    }

    // Qt's standard buttons and the colour dialog follow the program's language.
    void dialogs_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("yes");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("colorTitle");
        QTest::newRow("English") << QString() << "&Yes"
                                 << "Exit Tessaro?"
                                 << "Select Color: s - elements";
        QTest::newRow("Czech") << "cs"
                               << "&Ano"
                               << "Ukončit Tessaro?"
                               << "Vyberte barvu: s - prvky";
        QTest::newRow("German") << "de"
                                << "&Ja"
                                << "Tessaro beenden?"
                                << "Farbe auswählen: s - Elemente";
    }
    void dialogs() {
        QFETCH(QString, language);
        QFETCH(QString, yes);
        QFETCH(QString, question);
        QFETCH(QString, colorTitle);
        frmPerTable* table = Start(language);
        QVERIFY(table);

        QString yesShown, questionShown, colorShown;
        {
            // The function receives the modal message box and answers No, so the exit is refused
            // and the calculator stays open, as checked below.
            const ModalScript script({[&](QWidget* dialog) {
                auto* box = qobject_cast<QMessageBox*>(dialog);
                QVERIFY(box);
                yesShown = box->button(QMessageBox::Yes)->text();
                questionShown = box->text();
                box->button(QMessageBox::No)->click();
            }});
            // The script sits in its own block so that it ends before the colour dialog's script
            // is set up. QTRY_VERIFY waits until the dialog has been handled.
            app_.calculator->findChild<QAction*>("mnuExit")->trigger();
            QTRY_VERIFY(script.Done());
        }
        QCOMPARE(yesShown, yes);
        QCOMPARE(questionShown, question);
        QVERIFY(app_.calculator->isVisible());

        {
            const ModalScript script({[&](QWidget* dialog) {
                colorShown = dialog->windowTitle();
                // Rejecting closes the colour dialog without choosing a colour. Only its title,
                // the translated prompt joined with the group's name, is checked.
                static_cast<QDialog*>(dialog)->reject();
            }});
            table->findChild<QAction*>("mnuBarva(0)")->trigger();
            QTRY_VERIFY(script.Done());
        }
        QCOMPARE(colorShown, colorTitle);
    }
};

// Expands to the test program's entry point, which runs this class's slots.
TESSARO_GUI_TEST_MAIN(LanguageWindowsTest)
#include "tst_languagewindows.moc"
