/*
 * Prints through PrinterDevice and CWordWrap into PDF files and reads them back with pdftotext.
 * Its -layout output is split into lines per page, and its -bbox output into words with left and
 * right edges in points. The tests compare the element info page line by line, check where the
 * header, footer and tab columns lie in twips from the printable area's left edge, count pages at
 * the page break boundary, and expect an output file that cannot be made to make PrintText return
 * false. initTestCase skips every test when pdftotext cannot be found.
 */
#include "printing/CWordWrap.h"
#include "printing/PrinterDevice.h"
#include "support/HydrogenText.h"

#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace tessaro;
using tessaro::testing::HydrogenTabbed;

namespace {

const QString Header = QStringLiteral("Tessaro - Periodic Table of The Elements: ELEMENT INFO");

// Only the horizontal edges are kept from the xMin and xMax of a word; the checks need no heights.
struct Word {
    double left;  // points from the page's left edge
    double right; // points from the page's left edge
    QString text;
};

// Makes printer write a PDF file at path.
void SetUpPdf(QPrinter& printer, const QString& path) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
}

// The font the element export prints with.
QFont ExportFont() {
    QFont font(QStringLiteral("Tahoma"));
    font.setBold(false);
    font.setPointSizeF(10);
    return font;
}

// Standard output of pdftotext with the given options on the file; empty when it fails.
QString PdfToText(const QStringList& options, const QString& path) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), options + QStringList{path, QStringLiteral("-")});
    if (!process.waitForFinished(-1) || process.exitCode() != 0) {
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The non-blank lines of each page of the -layout text, spaces simplified.
QList<QStringList> PageLines(const QString& layoutText) {
    QList<QStringList> pages;
    QStringList pageTexts = layoutText.split(u'\f');
    // pdftotext ends every page with a form feed, so the last piece after the split is blank and
    // would count as an extra page.
    if (!pageTexts.isEmpty() && pageTexts.last().trimmed().isEmpty()) {
        pageTexts.removeLast();
    }
    for (const QString& page : pageTexts) {
        QStringList lines;
        for (const QString& line : page.split(u'\n')) {
            if (!line.trimmed().isEmpty()) {
                // simplified collapses the runs of spaces that -layout uses to line up columns, so
                // a tabbed line reads as "symbol: H".
                lines << line.simplified();
            }
        }
        pages << lines;
    }
    return pages;
}

// The words of the -bbox output, in reading order.
QList<Word> Words(const QString& bboxHtml) {
    // Static, so the pattern is compiled once; it captures xMin, xMax and the word and ignores
    // both y values.
    static const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="[\d.]+" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</word>)re"));
    QList<Word> words;
    for (const QRegularExpressionMatch& m : word.globalMatch(bboxHtml)) {
        words << Word{m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3)};
    }
    return words;
}

Word Find(const QList<Word>& words, const QString& text) {
    for (const Word& w : words) {
        if (w.text == text) {
            return w;
        }
    }
    // A missing word gets edges of -1, which places it far outside every slack the checks allow.
    return Word{-1, -1, QString()};
}

} // namespace

class PrinterDeviceTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void elementInfoPage();
    void elementInfoPlaces();
    void pageBreaks_data();
    void pageBreaks();
    void failedBeginIsReported();

private:
    QTemporaryDir dir_;
};

void PrinterDeviceTest::initTestCase() {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        QSKIP("pdftotext (poppler-utils) is not installed; the printed PDF cannot be read back");
    }
    QVERIFY(dir_.isValid());
}

void PrinterDeviceTest::elementInfoPage() {
    const QString path = dir_.filePath(QStringLiteral("element.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    SetUpPdf(printer, path);
    PrinterDevice device(printer);
    device.Print(QStringLiteral(" "));
    device.SetFont(ExportFont());
    CWordWrap wrap(device);
    wrap.SetHeaderText(Header);
    QVERIFY(wrap.PrintText(HydrogenTabbed));

    const QList<QStringList> pages = PageLines(PdfToText({QStringLiteral("-layout")}, path));
    const QStringList expected{Header,
                               "symbol: H",
                               "english name: Hydrogen",
                               QStringLiteral("czech name: vodík"),
                               "latin name: HYDROGENIUM",
                               "atomic number: 1",
                               "atomic weight: 1.00797",
                               QStringLiteral("boiling point: -252.7 °C"),
                               QStringLiteral("melting point: -259.2 °C"),
                               "density: 0.071 g/ml",
                               "electrone structure: 1s/1",
                               "oxidation states: 1",
                               "electronegativity: 2.1",
                               "crystal structure: hexagonal",
                               CWordWrap::FooterText()};
    QCOMPARE(pages, QList<QStringList>{expected});
    QVERIFY(expected.last().startsWith("Tessaro 1.2 "));
}

void PrinterDeviceTest::elementInfoPlaces() {
    const QString path = dir_.filePath(QStringLiteral("places.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    SetUpPdf(printer, path);
    PrinterDevice device(printer);
    device.SetFont(ExportFont());
    const double zeroWidth = device.TextWidth(QStringLiteral("0"));
    CWordWrap wrap(device);
    wrap.SetHeaderText(Header);
    QVERIFY(wrap.PrintText(HydrogenTabbed));

    const QList<Word> words = Words(PdfToText({QStringLiteral("-bbox")}, path));
    // One point is 20 twips, so a word 36 points right of the printable area's left edge lies at
    // 720 twips.
    const QRectF area = printer.pageLayout().paintRect(QPageLayout::Point);
    const auto twips = [&](double points) {
        return (points - area.left()) * 20.0;
    };
    // Half a point is far below a character and well above rounding in the PDF.
    constexpr double Slack = 10.0;

    // The first label starts on the 720-twip left margin.
    QVERIFY(std::abs(twips(Find(words, "symbol:").left) - 720.0) < Slack);
    const QString headerEnd = Header.section(u' ', -1);
    // The header is centred: the middle of its first and last words must lie at half the width,
    // which is area.width() × 20 / 2 = area.width() × 10 twips.
    const double headerMiddle =
        (twips(Find(words, "Tessaro").left) + twips(Find(words, headerEnd).right)) / 2.0;
    QVERIFY2(std::abs(headerMiddle - area.width() * 10.0) < Slack,
             qPrintable(QString::number(headerMiddle)));
    const QString footerEnd = CWordWrap::FooterText().section(u' ', -1);
    // The footer is right-aligned, ending 720 twips before the right edge of the printable area.
    QVERIFY(std::abs(twips(Find(words, footerEnd).right) - (area.width() * 20.0 - 720.0)) < Slack);

    for (const char* value : {"H", "Hydrogen", "HYDROGENIUM", "1.00797", "-252.7", "0.071", "1s/1",
                              "2.1", "hexagonal"}) {
        // Values stand on tab stops ten zero widths apart from 720: with a zero width of 100 a
        // value at 2720 is at 2 stops, and 2650 would be 0.7 of a stop off and fail.
        const double stops = (twips(Find(words, value).left) - 720.0) / (10.0 * zeroWidth);
        QVERIFY2(stops >= 1.0 && std::abs(stops - std::round(stops)) * 10.0 * zeroWidth < Slack,
                 qPrintable(value + QStringLiteral(" at %1 stops").arg(stops)));
    }
}

void PrinterDeviceTest::pageBreaks_data() {
    QTest::addColumn<int>("extraLines");
    QTest::addColumn<bool>("trailingLineFeed");
    QTest::addColumn<int>("pages");
    QTest::newRow("a full page") << 0 << false << 1;
    // A line feed after a full page opens a second page with only the header and footer; the body
    // still matches, because blank lines are dropped.
    QTest::newRow("a full page and a line feed") << 0 << true << 2;
    QTest::newRow("one line more than a page") << 1 << false << 2;
}

void PrinterDeviceTest::pageBreaks() {
    QFETCH(int, extraLines);
    QFETCH(bool, trailingLineFeed);
    QFETCH(int, pages);

    const QString path = dir_.filePath(QStringLiteral("%1.pdf").arg(QTest::currentDataTag()));
    QPrinter printer(QPrinter::HighResolution);
    SetUpPdf(printer, path);
    PrinterDevice device(printer);
    device.SetFont(ExportFont());
    CWordWrap wrap(device);
    // perPage counts the line at the top plus each further line that starts within the room, for
    // example a room of 10000 with 240-twip lines gives 41 + 1 = 42.
    const double room = device.PrintableHeight() - wrap.MarginBottom() - wrap.MarginTop();
    const int perPage = static_cast<int>(std::floor(room / device.TextHeight("line"))) + 1;
    QStringList lines;
    for (int n = 1; n <= perPage + extraLines; ++n) {
        lines << QStringLiteral("line %1").arg(n);
    }
    QVERIFY(wrap.PrintText(lines.join(u'\n') + (trailingLineFeed ? "\n" : "")));

    const QList<QStringList> printed = PageLines(PdfToText({QStringLiteral("-layout")}, path));
    QCOMPARE(printed.size(), pages);
    QStringList body;
    for (const QStringList& page : printed) {
        // Every page must have at least its header and footer, the first and last lines taken off
        // before the body is gathered.
        QVERIFY(page.size() >= 2);
        QCOMPARE(page.first(), wrap.HeaderText());
        QCOMPARE(page.last(), CWordWrap::FooterText());
        body += page.mid(1, page.size() - 2);
    }
    QCOMPARE(body, lines);
    // The first page is filled to perPage lines, which confirms the count of lines per page.
    QCOMPARE(printed.first().size(), perPage + 2);
}

void PrinterDeviceTest::failedBeginIsReported() {
    QPrinter printer(QPrinter::HighResolution);
    // The folders do not exist, so the painter cannot begin on the file.
    SetUpPdf(printer, dir_.filePath(QStringLiteral("missing/folder/out.pdf")));
    PrinterDevice device(printer);
    CWordWrap wrap(device);
    // The painter's warning is declared as expected, so it does not show up as unexpected output
    // of the test.
    QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
    QVERIFY(!wrap.PrintText(QStringLiteral("lost\ntext")));
}

QTEST_MAIN(PrinterDeviceTest)
#include "tst_printerdevice.moc"
