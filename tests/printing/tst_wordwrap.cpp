/*
 * Drives CWordWrap against a RecordingDevice that gives every character a fixed width and every
 * line a fixed height, so each print can be checked as an exact page, position and text. Each test
 * builds a device and a printer, calls PrintText once and compares the device's recorded prints,
 * rendered by Place, with expected lists. PrintWithDefaults sorts the header prints apart and
 * drops the footer prints, so layout and page-break rows see body text only. The tests pin word
 * wrapping, spacing, tabs, line ends, page breaks, margins, header and footer placement, the
 * footer's fixed prefix, and the busy pointer held for the whole print.
 */
#include "RecordingDevice.h"
#include "printing/CWordWrap.h"

#include <QCursor>
#include <QGuiApplication>
#include <QTest>

using namespace tessaro;

namespace {

// The header CWordWrap prints when none is set, and prints ending in it are sorted as headers. Its
// 15 characters are 1500 wide, so centred on a 2640 page it starts at 570.
const QString DefaultHeader = QStringLiteral("CWordWrap Class");

// With default margins: lines start at 1440, 1680, ..., 2400, the last one exactly on the bottom
// limit (3840 - 1440); words may end at 1920 (2640 - 720).
constexpr double CharWidth = 100.0;
// Each line moves y down by this much, so five lines fit between the default top and bottom
// limits.
constexpr double LineHeight = 240.0;
constexpr double PageWidth = 2640.0;
// With the default 1440 top and bottom margins, five body lines fit on one page and a sixth starts
// page 2.
constexpr double PageHeight = 3840.0;

// Renders one print as page@x,y:text. The 17 significant digits keep halves such as 600.5 exact,
// so positions compare without rounding.
QString Place(int page, double x, double y, const QString& text) {
    return QStringLiteral("%1@%2,%3:%4")
        .arg(page)
        .arg(QString::number(x, 'g', 17), QString::number(y, 'g', 17), text);
}

// What one PrintWithDefaults run yielded: the result of PrintText, how many times the document was
// ended, the page count, and the prints split into headers and body.
struct Printout {
    bool ok = false;
    int documentsEnded = 0;
    int pages = 0;
    QStringList headers;
    QStringList body;
};

// Prints text with default settings and splits the prints into headers and body.
Printout PrintWithDefaults(const QString& text) {
    RecordingDevice device(CharWidth, LineHeight, PageWidth, PageHeight);
    CWordWrap printer(device);
    Printout out;
    out.ok = printer.PrintText(text);
    out.documentsEnded = device.DocumentsEnded();
    out.pages = device.Pages();
    const QString footer = CWordWrap::FooterText();
    // Sorting goes by the text after the colon: prints ending in the header go to headers, prints
    // ending in the footer are dropped, and all others are body.
    for (const QString& print : device.Printed()) {
        if (print.endsWith(u':' + DefaultHeader)) {
            out.headers << print;
        } else if (!print.endsWith(u':' + footer)) {
            out.body << print;
        }
    }
    return out;
}

// A line of body text at the left margin.
QString Line(int page, double y, const QString& text) {
    // 720 is the default left margin.
    return Place(page, 720, y, text);
}

} // namespace

// Each slot ending in _data fills a table whose rows QTest runs through the slot of the same name.
class WordWrapTest : public QObject {
    Q_OBJECT

private slots:
    void layout_data();
    void layout();
    void differingMargins_data();
    void differingMargins();
    void pageBreaks_data();
    void pageBreaks();
    void headerAndFooter_data();
    void headerAndFooter();
    void footerNamesTheVersion();
    void busyPointerWhilePrinting();
};

// Rows give the text and the exact body prints on page 1. A word starting at x ends at x + 100 ×
// its length and stays on the line only if it ends at or before 1920. A space is printed on its
// own at the pen position.
void WordWrapTest::layout_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("words that fit share a line")
        << "ab cd"
        << QStringList{Line(1, 1440, "ab"), Place(1, 920, 1440, " "), Place(1, 1020, 1440, "cd")};
    // aaaaa ends at 1220 and the space at 1320, so bbbbbb (600 wide) ends exactly at 1920, which
    // is still allowed.
    QTest::newRow("word ending exactly at the limit stays")
        << "aaaaa bbbbbb"
        << QStringList{Line(1, 1440, "aaaaa"), Place(1, 1220, 1440, " "),
                       Place(1, 1320, 1440, "bbbbbb")};
    // Seven b's starting at 1320 would end at 2020, so the word starts the next line at y 1680.
    QTest::newRow("word ending past the limit goes down")
        << "aaaaa bbbbbbb"
        << QStringList{Line(1, 1440, "aaaaa"), Place(1, 1220, 1440, " "), Line(1, 1680, "bbbbbbb")};
    QTest::newRow("wide first word leaves an empty line")
        << "ccccccccccccc" << QStringList{Line(1, 1680, "ccccccccccccc")};
    // The wide word moves to 1680 and is printed whole, ending at 2120. The space follows at 2120,
    // and d, starting at 2220, is past the limit and goes down to 1920.
    QTest::newRow("wide word is printed whole and the next word wraps")
        << "ab cccccccccccccc d"
        << QStringList{Line(1, 1440, "ab"), Place(1, 920, 1440, " "),
                       Line(1, 1680, "cccccccccccccc"), Place(1, 2120, 1680, " "),
                       Line(1, 1920, "d")};
    QTest::newRow("spaces are printed one by one")
        << "a  b"
        << QStringList{Line(1, 1440, "a"), Place(1, 820, 1440, " "), Place(1, 920, 1440, " "),
                       Place(1, 1020, 1440, "b")};
    // Ten a's end at 1720. The three spaces land at 1720, 1820 and 1920, the last one past the
    // word limit, and b then wraps.
    QTest::newRow("spaces run past the limit and the next word wraps")
        << "aaaaaaaaaa   b"
        << QStringList{Line(1, 1440, "aaaaaaaaaa"), Place(1, 1720, 1440, " "),
                       Place(1, 1820, 1440, " "), Place(1, 1920, 1440, " "), Line(1, 1680, "b")};
    // Leading spaces are printed like any other spaces, the first one at the margin.
    QTest::newRow("leading spaces")
        << "  a"
        << QStringList{Line(1, 1440, " "), Place(1, 820, 1440, " "), Place(1, 920, 1440, "a")};
    // The tab prints nothing and moves the pen from 820 to 1720.
    QTest::newRow("tab moves to the next stop")
        << "a\tb" << QStringList{Line(1, 1440, "a"), Place(1, 1720, 1440, "b")};
    // After ten a's the pen sits at 1720, and the tab moves it past the limit, so b starts a new
    // line.
    QTest::newRow("tab past the limit sends the next word down")
        << "aaaaaaaaaa\tb" << QStringList{Line(1, 1440, "aaaaaaaaaa"), Line(1, 1680, "b")};
    // Characters such as ± and ° count as one 100-wide word character each.
    QTest::newRow("characters above the space are word characters")
        << QStringLiteral("±5 °C")
        << QStringList{Line(1, 1440, QStringLiteral("±5")), Place(1, 920, 1440, " "),
                       Place(1, 1020, 1440, QStringLiteral("°C"))};
    // Control bytes other than tab, CR and LF take no width, so b starts right after a, at 820.
    QTest::newRow("other control characters print nothing")
        << "a\x01\x0c"
           "b"
        << QStringList{Line(1, 1440, "a"), Place(1, 820, 1440, "b")};
    QTest::newRow("line feed") << "a\nb" << QStringList{Line(1, 1440, "a"), Line(1, 1680, "b")};
    QTest::newRow("CR LF") << "a\r\nb" << QStringList{Line(1, 1440, "a"), Line(1, 1680, "b")};
    // A CR on its own neither ends the line nor moves the pen.
    QTest::newRow("lone CR does nothing")
        << "a\rb" << QStringList{Line(1, 1440, "a"), Place(1, 820, 1440, "b")};
    // Two CR LF pairs move down two lines, so b lands at 1920.
    QTest::newRow("empty line") << "a\r\n\r\nb"
                                << QStringList{Line(1, 1440, "a"), Line(1, 1920, "b")};
    // The line feed returns x to 720 even though the pen was after a space.
    QTest::newRow("line feed after spaces returns to the margin")
        << "a \nb" << QStringList{Line(1, 1440, "a"), Place(1, 820, 1440, " "), Line(1, 1680, "b")};
    QTest::newRow("text starting with a line feed") << "\na" << QStringList{Line(1, 1680, "a")};
}

void WordWrapTest::layout() {
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    // Every layout row must fit on one page and end the document exactly once.
    const Printout out = PrintWithDefaults(text);
    QCOMPARE(out.body, expected);
    QVERIFY(out.ok);
    QCOMPARE(out.documentsEnded, 1);
    QCOMPARE(out.pages, 1);
}

void WordWrapTest::differingMargins_data() {
    // Left margin 300, right margin 1000: lines start at 300 and words may end at 1640; a word
    // ending past 1640 but before 2340 (the page less the left margin) must go down.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");
    // Shared prefix: aaaaa spans 300 to 800, a space at 800, seven b's from 900 to 1600, and a
    // space at 1600.
    const QStringList first{Place(1, 300, 1440, "aaaaa"), Place(1, 800, 1440, " "),
                            Place(1, 900, 1440, "bbbbbbb"), Place(1, 1600, 1440, " ")};
    // ccc would span 1700 to 2000, so it must move to x 300 at y 1680.
    QTest::newRow("word ending between the two limits goes down")
        << "aaaaa bbbbbbb ccc" << first + QStringList{Place(1, 300, 1680, "ccc")};
    // Without ccc the text ends with bbbbbbb at 1600, so no trailing space and no second line
    // appear.
    QTest::newRow("word ending below the right limit stays") << "aaaaa bbbbbbb" << first.mid(0, 3);
}

void WordWrapTest::differingMargins() {
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    RecordingDevice device(CharWidth, LineHeight, PageWidth, PageHeight);
    CWordWrap printer(device);
    // The margins are set before PrintText. Header and footer prints are filtered out below by
    // their text.
    printer.SetMarginLeft(300);
    printer.SetMarginRight(1000);
    QVERIFY(printer.PrintText(text));
    QStringList body;
    for (const QString& print : device.Printed()) {
        if (!print.endsWith(u':' + DefaultHeader) &&
            !print.endsWith(u':' + CWordWrap::FooterText()))
            body << print;
    }
    QCOMPARE(body, expected);
}

// Rows add the expected page count. Lines sit at 1440, 1680, 1920, 2160 and 2400, and a line that
// would start at 2640 goes to the next page at 1440.
void WordWrapTest::pageBreaks_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("pages");

    const QStringList fivelines{Line(1, 1440, "1"), Line(1, 1680, "2"), Line(1, 1920, "3"),
                                Line(1, 2160, "4"), Line(1, 2400, "5")};
    // Even empty text yields one page, with its header and footer.
    QTest::newRow("empty text prints one page") << "" << QStringList{} << 1;
    QTest::newRow("last line starts exactly at the limit") << "1\n2\n3\n4\n5" << fivelines << 1;
    QTest::newRow("next line goes to a new page")
        << "1\n2\n3\n4\n5\n6" << (fivelines + QStringList{Line(2, 1440, "6")}) << 2;
    // The final CR LF moves to a line that no longer fits, opening page 2 with only its header and
    // footer.
    QTest::newRow("trailing line feed on a full page prints an empty page") << "1\n2\n3\n4\n5\r\n"
                                                                            << fivelines << 2;
    // Here the trailing line feed only moves to 1680 on the same page.
    QTest::newRow("trailing line feed with room adds no page")
        << "1\n"
        << QStringList{Line(1, 1440, "1")} << 1;
    // bbbbbbb wraps from the last line at 2400, so it opens page 2 at the top.
    QTest::newRow("wrap on the last line goes to a new page")
        << "1\n2\n3\n4\naaaaa bbbbbbb"
        << (fivelines.first(4) + QStringList{Line(1, 2400, "aaaaa"), Place(1, 1220, 2400, " "),
                                             Line(2, 1440, "bbbbbbb")})
        << 2;
    QTest::newRow("word after a tab on the last line goes to a new page")
        << "1\n2\n3\n4\naaaaaaaaaa\tb"
        << (fivelines.first(4) + QStringList{Line(1, 2400, "aaaaaaaaaa"), Line(2, 1440, "b")}) << 2;
}

void WordWrapTest::pageBreaks() {
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    QFETCH(int, pages);
    const Printout out = PrintWithDefaults(text);
    QCOMPARE(out.body, expected);
    QCOMPARE(out.pages, pages);
    QStringList headers;
    // Each page, including a page with no body, must carry exactly one header at (570, 600), in
    // page order.
    for (int page = 1; page <= pages; ++page) {
        headers << Place(page, 570, 600, DefaultHeader);
    }
    QCOMPARE(out.headers, headers);
    QVERIFY(out.ok);
    QCOMPARE(out.documentsEnded, 1);
}

// On a 10000 by 15000 page the header is centred on the whole page, at x = (10000 − 100 × length)
// / 2 and y = (top − 240) / 2. The footer ends at 10000 − right and sits at y = 15000 − bottom /
// 2. For own margins: "Hi" gives x 4900 and y (2000 − 240) / 2 = 880, and the footer ends at 9000
// with y 15000 − 1500 = 13500.
void WordWrapTest::headerAndFooter_data() {
    QTest::addColumn<bool>("defaults");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QList<float>>("margins"); // left, top, right, bottom
    QTest::addColumn<QString>("headerPlace");
    QTest::addColumn<double>("footerRight");
    QTest::addColumn<double>("footerY");
    QTest::addColumn<QString>("bodyPlace");

    // Printable area 10000 x 15000, "x" for the body.
    QTest::newRow("defaults") << true << QString() << QList<float>{}
                              << Place(1, 4250, 600, DefaultHeader) << 9280.0 << 14280.0
                              << Place(1, 720, 1440, "x");
    QTest::newRow("own margins") << false << "Hi" << QList<float>{1000, 2000, 1000, 3000}
                                 << Place(1, 4900, 880, "Hi") << 9000.0 << 13500.0
                                 << Place(1, 1000, 2000, "x");
    // Odd margins show that no rounding takes place: (1441 − 240) / 2 = 600.5 and 15000 − 1001 / 2
    // = 14499.5.
    QTest::newRow("halves are kept")
        << false << "abc" << QList<float>{0, 1441, 0, 1001} << Place(1, 4850, 600.5, "abc")
        << 10000.0 << 14499.5 << Place(1, 0, 1441, "x");
    // Negative margins put the body at (−100, −240) and the header at y (−240 − 240) / 2 = −240.
    // An empty header has zero width, so it sits at the page centre, 5000.
    QTest::newRow("negative margins are taken as they are")
        << false << "" << QList<float>{-100, -240, -500, -1000} << Place(1, 5000, -240, "")
        << 10500.0 << 15500.0 << Place(1, -100, -240, "x");
}

void WordWrapTest::headerAndFooter() {
    QFETCH(bool, defaults);
    QFETCH(QString, header);
    QFETCH(QList<float>, margins);
    QFETCH(QString, headerPlace);
    QFETCH(double, footerRight);
    QFETCH(double, footerY);
    QFETCH(QString, bodyPlace);

    RecordingDevice device(CharWidth, LineHeight, 10000, 15000);
    CWordWrap printer(device);
    // The defaults row sets nothing, so the printer's own header and margins are used.
    if (!defaults) {
        printer.SetHeaderText(header);
        printer.SetMarginLeft(margins[0]);
        printer.SetMarginTop(margins[1]);
        printer.SetMarginRight(margins[2]);
        printer.SetMarginBottom(margins[3]);
    }
    QVERIFY(printer.PrintText("x"));

    const QString footer = CWordWrap::FooterText();
    // The footer is right-aligned: it starts at the right edge less 100 per character.
    const double footerX = footerRight - CharWidth * static_cast<double>(footer.size());
    // Every print in order: the header first, then the footer, then the body, all on page 1.
    QCOMPARE(device.Printed(),
             (QStringList{headerPlace, Place(1, footerX, footerY, footer), bodyPlace}));
}

// The footer must start with the fixed 12-character name-and-version prefix and carry at least one
// character after it.
void WordWrapTest::footerNamesTheVersion() {
    const QString footer = CWordWrap::FooterText();
    QVERIFY2(footer.startsWith("Tessaro 1.2 ") && footer.size() > 12, qPrintable(footer));
}

namespace {
// Notes whether the busy pointer is shown at every print and at the end of the document.
class CursorWatchingDevice : public RecordingDevice {
public:
    using RecordingDevice::RecordingDevice;
    // Checks the pointer before forwarding the print, so a print made before the busy pointer is
    // set, or after it is removed, clears allBusy.
    void Print(const QString& text) override {
        allBusy = allBusy && Busy();
        RecordingDevice::Print(text);
    }
    bool EndDocument() override {
        allBusy = allBusy && Busy();
        return RecordingDevice::EndDocument();
    }
    // Starts true and can only turn false, so it ends true only if every Print and EndDocument saw
    // the wait cursor.
    bool allBusy = true;

private:
    // Only the top override cursor is checked. No override at all counts as not busy.
    static bool Busy() {
        const QCursor* cursor = QGuiApplication::overrideCursor();
        return cursor && cursor->shape() == Qt::WaitCursor;
    }
};
} // namespace

void WordWrapTest::busyPointerWhilePrinting() {
    CursorWatchingDevice device(CharWidth, LineHeight, PageWidth, PageHeight);
    CWordWrap printer(device);
    QVERIFY(printer.PrintText("a b\nc"));
    QVERIFY(device.allBusy);
    // After printing no override cursor may remain, so every override pushed must have been
    // removed.
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

QTEST_MAIN(WordWrapTest)
#include "tst_wordwrap.moc"
