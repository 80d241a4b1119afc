// Loading the printing library: only from an absolute folder, with the file and the reason named
// when it cannot be loaded, and, once loaded, printing a document into a PDF file.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "printing/PrintLibrary.h"

using namespace tessaro;

class PrintLibraryTest : public QObject {
    Q_OBJECT

private slots:
    void refused_data();
    void refused();
    void relativeFolderRefusedEvenWhereTheLibraryLies();
    void printsIntoPdf();
};

void PrintLibraryTest::refused_data() {
    QTest::addColumn<QByteArray>("libraryBytes");
    QTest::addColumn<QString>("reason");
    // A null array means no file is written at all, while the empty literal is a non-null array
    // and makes a file of zero bytes.
    QTest::newRow("missing") << QByteArray() << QStringLiteral("No such file or directory");
    QTest::newRow("empty file") << QByteArray("") << QStringLiteral("file too short");
    // 200 bytes of shell text are long enough to be read as a header but are not ELF.
    QTest::newRow("text file") << QByteArray("#!/bin/sh\n").repeated(20)
                               << QStringLiteral("invalid ELF header");
}

void PrintLibraryTest::refused() {
    QFETCH(QByteArray, libraryBytes);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("plugins/tessaro-print.so"));
    // isNull tells the missing row apart from the empty-file row.
    if (!libraryBytes.isNull()) {
        QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("plugins")));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(libraryBytes), libraryBytes.size());
    }
    QString failure;
    QCOMPARE(LoadPrintLibrary(folder.path(), &failure), nullptr);
    // The message must name the full path of the library file under the folder, as well as the
    // reason.
    QVERIFY2(failure.contains(path), qPrintable(failure));
    QVERIFY2(failure.contains(reason), qPrintable(failure));
}

void PrintLibraryTest::relativeFolderRefusedEvenWhereTheLibraryLies() {
    const QString current = QDir::currentPath();
    // The current folder becomes the build folder, where the library lies, so only the rule
    // against relative folders can refuse it. The folder is put back before the checks, so a
    // failed check cannot leave it changed.
    QVERIFY(QDir::setCurrent(QStringLiteral(TESSARO_PROGRAM_BUILD_DIR)));
    QString failure;
    const PrintFunctions* functions = LoadPrintLibrary(QStringLiteral("."), &failure);
    QDir::setCurrent(current);
    QCOMPARE(functions, nullptr);
    QCOMPARE(failure, QStringLiteral(".: not an absolute folder"));
}

void PrintLibraryTest::printsIntoPdf() {
    QString failure;
    const PrintFunctions* functions =
        LoadPrintLibrary(QStringLiteral(TESSARO_PROGRAM_BUILD_DIR), &failure);
    QVERIFY2(functions, qPrintable(failure));
    QCOMPARE(functions->version, PrintInterfaceVersion);
    // A second request gets the library already loaded.
    QCOMPARE(LoadPrintLibrary(QStringLiteral(TESSARO_PROGRAM_BUILD_DIR), &failure), functions);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("document.pdf"));
    // The text uses CRLF line ends and a tab, and both lines must fit on a single page.
    const PrintDocument document{QStringLiteral("first line\tcolumn\r\nsecond line\r\n"),
                                 QStringLiteral("A header on every page"),
                                 QFont(QStringLiteral("Liberation Sans"), 10)};
    QVERIFY2(functions->saveDocumentAsPdf(path, document, &failure), qPrintable(failure));
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    QVERIFY(pdftotext.waitForFinished());
    const QString page = QString::fromUtf8(pdftotext.readAllStandardOutput());
    for (const QString& expected :
         {QStringLiteral("A header on every page"), QStringLiteral("first line"),
          QStringLiteral("column"), QStringLiteral("second line")})
        QVERIFY2(page.contains(expected), qPrintable(page));
    // pdftotext ends each page with one form feed, so exactly one means exactly one page.
    QCOMPARE(page.count(u'\f'), 1);
}

QTEST_MAIN(PrintLibraryTest)
#include "tst_printlibrary.moc"
