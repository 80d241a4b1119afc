// Saving pages as a PDF file: complete files only, on a real full disk (a small tmpfs where the
// machine lets the test mount one) and under a file-size limit.

#include <sys/mount.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include "printing/CWordWrap.h"
#include "printing/PdfFile.h"
#include "printing/PrinterDevice.h"
#include "support/FileSizeLimit.h"

using namespace tessaro;

namespace {

// A few pages of text: some tens of kilobytes of PDF with its embedded font.
bool PrintPages(QPrinter& printer) {
    PrinterDevice device(printer);
    device.Print(QStringLiteral(" "));
    CWordWrap wrap(device);
    wrap.SetHeaderText(QStringLiteral("Saved pages"));
    QString text;
    // 300 lines make several pages, more than either the 8 KB tmpfs or the 4096-byte file size
    // limit can hold.
    for (int line = 0; line < 300; ++line)
        text += QStringLiteral("Line %1 of the saved pages\tcolumn\n").arg(line);
    return wrap.PrintText(text);
}

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    // The marker lets a missing file be told apart from an empty one in a failed comparison.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// Hidden and system entries are listed as well, so a leftover temporary file counts even when its
// name starts with a dot.
QStringList EveryEntry(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

} // namespace

class PdfFileTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(dir_.isValid()); }
    void completeFileReplacesTheOldOne();
    void failedSaveLeavesNothing_data();
    void failedSaveLeavesNothing();

private:
    QTemporaryDir dir_;
};

void PdfFileTest::completeFileReplacesTheOldOne() {
    const QString folder = dir_.filePath(QStringLiteral("whole"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/H.pdf");
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    QString failure;
    // The usual mask of a desktop session, whatever the test runs under.
    const mode_t mask = ::umask(022);
    const bool saved = SavePdfFile(path, PrintPages, &failure);
    ::umask(mask);
    QVERIFY(saved);
    QCOMPARE(failure, QString());
    const QByteArray pdf = FileBytes(path);
    QVERIFY(pdf.startsWith("%PDF-"));
    // "%%EOF" within the last 16 bytes shows the file was written to its end and not cut short.
    QVERIFY(pdf.right(16).contains("%%EOF"));
    // Only the target is left in the folder: no temporary file lies beside it.
    QCOMPARE(EveryEntry(folder), QStringList{"H.pdf"});
    // Readable by others as any new file of the user is, not private like a temporary file.
    QVERIFY(QFile::permissions(path).testFlag(QFile::ReadOwner));
    QVERIFY(QFile::permissions(path).testFlag(QFile::WriteOwner));
    struct stat info {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
    // The low twelve mode bits must be exactly 0644: the owner reads and writes, and the group and
    // others only read.
    QCOMPARE(info.st_mode & 07777, mode_t(0644));
}

void PdfFileTest::failedSaveLeavesNothing_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("oldFile");
    QTest::addColumn<QString>("failure");
    const QString cut =
        QStringLiteral("The pages could not be written whole; the disk may be full.");
    QTest::newRow("full tmpfs, new file") << "tmpfs" << false << cut;
    QTest::newRow("full tmpfs, old file kept") << "tmpfs" << true << cut;
    QTest::newRow("file size limit, new file") << "limit" << false << cut;
    QTest::newRow("file size limit, old file kept") << "limit" << true << cut;
    QTest::newRow("printing fails") << "print" << true << cut;
    QTest::newRow("printing fails after a whole page") << "page then fail" << false << cut;
    QTest::newRow("folder is gone")
        << "gone" << false << "No temporary file can be made in %1 (No such file or directory).";
}

void PdfFileTest::failedSaveLeavesNothing() {
    QFETCH(QString, how);
    QFETCH(bool, oldFile);
    QFETCH(QString, failure);
    // Each row gets its own folder, so rows share no files and each tmpfs is mounted on an empty
    // folder.
    const QString folder = dir_.filePath(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(QDir().mkpath(folder));
    const QByteArray mountPoint = QFile::encodeName(folder);
    bool mounted = false;
    if (how == QLatin1String("tmpfs")) {
        // Room for a few kilobytes only: less than the pages need.
        mounted = ::mount("tessaro-full", mountPoint.constData(), "tmpfs", 0, "size=8k") == 0;
        if (!mounted)
            QSKIP("mounting a small tmpfs is not allowed here");
    }
    const QString path = folder + QStringLiteral("/H.pdf");
    if (oldFile) {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    const QString target =
        how == QLatin1String("gone") ? folder + QStringLiteral("/gone/H.pdf") : path;

    std::optional<testing::FileSizeLimit> limit;
    if (how == QLatin1String("limit")) {
        // The limit exists only for this row; Active confirms it took effect before the save
        // depends on it.
        limit.emplace(4096);
        QVERIFY(limit->Active());
    }
    std::function<bool(QPrinter&)> print = PrintPages;
    if (how == QLatin1String("print"))
        print = [](QPrinter&) {
            return false;
        };
    else if (how == QLatin1String("page then fail"))
        print = [](QPrinter& printer) {
            // The pages are printed whole and the callback then reports failure, so the save must
            // fail even though complete pages exist.
            return !PrintPages(printer);
        };
    QString said;
    const bool saved = SavePdfFile(target, print, &said);
    // Destroying the limit right after the save means the reads below run without it.
    limit.reset();
    // The folder is listed and the file read before unmounting, because unmounting throws away the
    // tmpfs contents and would show the empty folder underneath.
    const QStringList left = EveryEntry(folder);
    const QByteArray content = FileBytes(path);
    if (mounted)
        QCOMPARE(::umount(mountPoint.constData()), 0);

    QVERIFY(!saved);
    if (how == QLatin1String("gone"))
        failure = failure.arg(QDir::toNativeSeparators(folder + QStringLiteral("/gone")));
    QCOMPARE(said, failure);
    // Rows without an old file expect an empty folder; the others expect only H.pdf, still holding
    // "old".
    QCOMPARE(left, oldFile ? QStringList{"H.pdf"} : QStringList{});
    if (oldFile)
        QCOMPARE(content, QByteArray("old"));
}

QTEST_MAIN(PdfFileTest)
#include "tst_pdffile.moc"
