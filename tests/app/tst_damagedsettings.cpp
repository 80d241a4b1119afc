// The whole program against a settings store that is damaged, unwritable or missing: it starts
// on defaults wherever a value cannot be read, never crashes, and a failed write loses nothing.

#include "support/GuiTestMain.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include "app/TableHost.h"
#include "calculator/FormatArmed.h"
#include "calculator/frmTessaro.h"
#include "platform/Twips.h"
#include "settings/SettingsStore.h"
#include "support/TableControls.h"
#include "table/TableState.h"
#include "table/frmPerTable.h"

using namespace tessaro;
using namespace tessaro::testing;

namespace {

// What one run of the program saw while it was open.
struct RunSeen {
    QPoint calculatorCorner;
    bool autoCalc = false;
    QPoint tableCorner;
    qint16 scheme = 0;
    bool infoShown = false;
};

// Starts the calculator, opens the table, closes the calculator, as a user would.
RunSeen RunProgramOnce() {
    RunSeen seen;
    FormatArmed = false;
    frmTessaro calculator;
    TableHost host(calculator);
    calculator.Load();
    calculator.show();
    host.ShowTable();
    frmPerTable* table = host.Table();
    seen.calculatorCorner = calculator.CornerTwips();
    seen.autoCalc = calculator.AutoCalc();
    seen.tableCorner = QPoint(PixelsToTwips(table->frameGeometry().left()),
                              PixelsToTwips(table->frameGeometry().top()));
    seen.scheme = host.State().SchemeNumber;
    seen.infoShown = mnuE_Info(table, 0)->isChecked();
    calculator.close();
    return seen;
}

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Marks a file or folder immutable, which stops even root from changing it; false where the
// file system or the sandbox does not allow it.
bool SetImmutable(const QString& path, bool on) {
    return QProcess::execute(QStringLiteral("chattr"),
                             {on ? QStringLiteral("+i") : QStringLiteral("-i"), path}) == 0;
}

} // namespace

class DamagedSettingsTest : public QObject {
    Q_OBJECT

    QString ConfigFolder() const { return QFileInfo(SettingsFilePath()).absolutePath(); }
    void WriteStore(const QByteArray& bytes) {
        QDir().mkpath(ConfigFolder());
        QFile file(SettingsFilePath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

private slots:
    void cleanup() {
        for (const QString& path : {SettingsFilePath(), ConfigFolder()}) {
            if (QFileInfo::exists(path))
                SetImmutable(path, false);
        }
        QFile::remove(SettingsFilePath());
    }

    void garbageReadsAsDefaults() {
        const RunSeen fresh = RunProgramOnce();
        QFile::remove(SettingsFilePath());
        WriteStore("\x01\x02\xff garbage without a section\n"
                   "[profile\n"
                   "[profile]\n"
                   "CLeft=abc\n"
                   "CTop=99999999999999999999999999999999999999999\n"
                   "auto=maybe\n"
                   "TLeft=\n"
                   "TTop=1e40\n"
                   "value=\n"
                   "elements=1\n"
                   "intable=@Invalid()\n"
                   "[colors]\n"
                   "colS=banana\n");
        const RunSeen seen = RunProgramOnce();
        QCOMPARE(seen.calculatorCorner, QPoint(510, 510));
        QCOMPARE(seen.autoCalc, false);
        // No readable table place: the table opens where it opens from an empty store.
        QCOMPARE(seen.tableCorner, fresh.tableCorner);
        QCOMPARE(seen.scheme, qint16(1));
        QVERIFY(seen.infoShown);

        // The close wrote readable values over the damaged ones.
        QCOMPARE(ReadSetting("profile", "CLeft", "?"), QStringLiteral("510"));
        QCOMPARE(ReadSetting("profile", "auto", "?"), QStringLiteral("False"));
        QCOMPARE(ReadSetting("profile", "value", "?"), QStringLiteral("1"));
        QCOMPARE(ReadSetting("profile", "elements", "?"), QStringLiteral("True"));
        QCOMPARE(ReadSetting("profile", "intable", "?"), QStringLiteral("0"));
    }

    void unwritableFileKeepsEveryKey() {
        const QByteArray stored = "[profile]\nCLeft=900\nCTop=600\nauto=True\nTLeft=1200\n"
                                  "TTop=2400\nvalue=3\n[colors]\ncolS=255\n";
        WriteStore(stored);
        if (!SetImmutable(SettingsFilePath(), true))
            QSKIP("chattr +i is not available here, so no file can be made unwritable for root");
        const RunSeen seen = RunProgramOnce();
        QCOMPARE(seen.calculatorCorner, QPoint(900, 600));
        QVERIFY(seen.autoCalc);
        QCOMPARE(seen.tableCorner, QPoint(1200, 2400));
        QCOMPARE(seen.scheme, qint16(3));
        QCOMPARE(FileBytes(SettingsFilePath()), stored);
    }

    void unwritableFolderStartsOnDefaults() {
        QDir().mkpath(ConfigFolder());
        if (!SetImmutable(ConfigFolder(), true))
            QSKIP("chattr +i is not available here, so no folder can be made unwritable for root");
        const RunSeen seen = RunProgramOnce();
        QCOMPARE(seen.calculatorCorner, QPoint(510, 510));
        QCOMPARE(seen.scheme, qint16(1));
        QVERIFY(!QFile::exists(SettingsFilePath()));
    }

    void missingFolderIsMadeAtTheClose() {
        QVERIFY(QDir(ConfigFolder()).removeRecursively());
        const RunSeen seen = RunProgramOnce();
        QCOMPARE(seen.calculatorCorner, QPoint(510, 510));
        QVERIFY(QFile::exists(SettingsFilePath()));
        QCOMPARE(ReadSetting("profile", "TLeft", "?"), QStringLiteral("510"));
        QCOMPARE(ReadSetting("profile", "auto", "?"), QStringLiteral("False"));
    }
};

TESSARO_GUI_TEST_MAIN(DamagedSettingsTest)

#include "tst_damagedsettings.moc"
