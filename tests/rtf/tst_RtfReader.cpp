/*
 * Feeds RTF byte strings to ReadRtf and checks the QTextDocument it fills: the plain text, the
 * character and paragraph formats, and the limits the reader applies. Rows cover code pages and
 * Unicode escapes, skipped groups, broken or oversized input, clamped sizes and indents, and the
 * caps on input size, paragraph length, paragraph count and format changes per paragraph, whose
 * values come from the reader's Max constants. FormatOf reads the format of a word's first
 * character. The last test reads the bundled help document.
 */
#include "platform/Twips.h"
#include "rtf/RtfReader.h"

#include <QFile>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

using namespace tessaro;

namespace {

// The character format of the first character of word in doc.
QTextCharFormat FormatOf(QTextDocument& doc, const QString& word) {
    QTextCursor found = doc.find(word, 0, QTextDocument::FindCaseSensitively);
    // A word that is not found gives a default-constructed format with no properties set.
    if (found.isNull())
        return {};
    QTextCursor at(&doc);
    // A cursor reports the format of the character before its position, so the position just after
    // the first matched character is used.
    at.setPosition(found.selectionStart() + 1);
    return at.charFormat();
}

} // namespace

class tst_RtfReader : public QObject {
    Q_OBJECT

private slots:
    void text_data();
    void text();
    void brokenInput_data();
    void brokenInput();
    void characterFormat_data();
    void characterFormat();
    void paragraphFormat_data();
    void paragraphFormat();
    void lineBreakStaysInParagraph();
    void longParagraphGoesOn_data();
    void longParagraphGoesOn();
    void paragraphsPastTheLimitBreakLines();
    void formatChangesPerParagraphAreCapped();
    void helpDocument();
};

// Each row is a complete RTF document and the plain text it must yield. toPlainText shows
// paragraph ends as line feeds.
void tst_RtfReader::text_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain text") << QByteArray("{\\rtf1 Hello world}") << "Hello world";
    // CR and LF bytes in the source are dropped, so a word split across source lines joins up.
    QTest::newRow("line ends in the source are not text")
        << QByteArray("{\\rtf1 Hel\r\nlo}") << "Hello";
    QTest::newRow("paragraphs") << QByteArray("{\\rtf1 One\\par Two\\par\nThree}")
                                << "One\nTwo\nThree";
    QTest::newRow("tab") << QByteArray("{\\rtf1 a\\tab b}") << "a\tb";
    QTest::newRow("escaped braces and backslash") << QByteArray("{\\rtf1 \\{a\\}\\\\}") << "{a}\\";
    // The same escaped bytes read differently under \ansicpg1250 and \ansicpg1252, so the
    // document's code page must drive decoding.
    QTest::newRow("escape in cp1250")
        << QByteArray("{\\rtf1\\ansi\\ansicpg1250 \\'e8\\'8a}") << u"čŠ"_qs;
    QTest::newRow("escape in cp1252")
        << QByteArray("{\\rtf1\\ansi\\ansicpg1252 \\'e8\\'8a}") << u"èŠ"_qs;
    QTest::newRow("cp1250 letters of the upper half")
        << QByteArray("{\\rtf1\\ansicpg1250 \\'9e\\'ec\\'f8\\'b9\\'80}") << u"žěřą€"_qs;
    // A code page the reader does not handle falls back to cp1252.
    QTest::newRow("unknown code page reads as cp1252")
        << QByteArray("{\\rtf1\\ansicpg1251 \\'e8}") << u"è"_qs;
    // A raw byte above 0x7F in the text is decoded through the code page, the same way as an
    // escape.
    QTest::newRow("raw high byte in cp1250") << QByteArray("{\\rtf1\\ansicpg1250 \xe8}") << u"č"_qs;
    // A font's \fcharset overrides the document code page for text in that font, in both
    // directions.
    QTest::newRow("font charset 238 in a cp1252 document")
        << QByteArray(
               "{\\rtf1\\ansicpg1252{\\fonttbl{\\f0\\fswiss\\fcharset238 Arial;}}\\f0 \\'e8}")
        << u"č"_qs;
    QTest::newRow("font charset 0 in a cp1250 document")
        << QByteArray("{\\rtf1\\ansicpg1250{\\fonttbl{\\f0\\fcharset0 Arial;}}\\f0 \\'e8}")
        << u"è"_qs;
    QTest::newRow("unicode escape with one fallback")
        << QByteArray("{\\rtf1\\uc1\\u269?x}") << u"čx"_qs;
    QTest::newRow("unicode fallback given as an escape")
        << QByteArray("{\\rtf1\\uc1\\u269\\'e8x}") << u"čx"_qs;
    QTest::newRow("unicode escape with two fallbacks")
        << QByteArray("{\\rtf1\\uc2\\u269??x}") << u"čx"_qs;
    QTest::newRow("unicode escape without fallback")
        << QByteArray("{\\rtf1\\uc0\\u269 x}") << u"čx"_qs;
    // Negative values are taken modulo 65536: −10179 gives 55357 and −8704 gives 56832, a high and
    // a low surrogate that join into one code point.
    QTest::newRow("negative unicode wraps to a surrogate pair")
        << QByteArray("{\\rtf1\\u-10179?\\u-8704?}") << u"\U0001F600"_qs;
    // A high surrogate with no low surrogate after it becomes U+FFFD.
    QTest::newRow("lone surrogate replaced") << QByteArray("{\\rtf1\\u55357?x}") << u"\uFFFDx"_qs;
    QTest::newRow("fallback skip ends with its group")
        << QByteArray("{\\rtf1{\\uc3\\u269?}x}") << u"čx"_qs;
    // \~ is a non-breaking space, which toPlainText shows as a plain space.
    QTest::newRow("special characters")
        << QByteArray("{\\rtf1\\ldblquote a\\rdblquote\\~\\endash}") << u"“a” –"_qs;
    QTest::newRow("ignorable destination skipped")
        << QByteArray("{\\rtf1 a{\\*\\generator Writer 1.0;}b}") << "ab";
    QTest::newRow("picture skipped")
        << QByteArray("{\\rtf1 a{\\pict\\pngblip 89504e470d0a}b}") << "ab";
    // \bin3 skips three raw bytes, here three closing braces, so they do not end any group. The
    // fourth brace closes the picture.
    QTest::newRow("binary picture data skipped")
        << QByteArray("{\\rtf1 a{\\pict\\bin3 }}}}b}") << "ab";
    QTest::newRow("info and stylesheet skipped")
        << QByteArray("{\\rtf1{\\stylesheet{\\s0 Normal;}}{\\info{\\title T}}a}") << "a";
    QTest::newRow("font and colour tables not shown")
        << QByteArray("{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red255\\green0\\blue0;}Text}")
        << "Text";
    // Reading stops at the brace that closes the outer group.
    QTest::newRow("text after the document ends is ignored") << QByteArray("{\\rtf1 a}b") << "a";
}

void tst_RtfReader::text() {
    QFETCH(QByteArray, rtf);
    QFETCH(QString, expected);
    QTextDocument doc;
    QVERIFY(ReadRtf(rtf, &doc));
    QCOMPARE(doc.toPlainText(), expected);
}

// The document starts as "kept". Rows where ReadRtf returns false must leave it untouched, and
// rows returning true replace it with the expected text.
void tst_RtfReader::brokenInput_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<bool>("read");
    QTest::addColumn<QString>("expected");

    // Far deeper than the nesting cap, yet within the size cap.
    const QByteArray deep = QByteArray(30000, '{') + "deep" + QByteArray(30000, '}');
    QTest::newRow("empty input") << QByteArray() << false << "kept";
    // The header must open the input; a {\rtf later in the bytes does not count.
    QTest::newRow("not RTF") << QByteArray("Hello {\\rtf1 x}") << false << "kept";
    // This input is MaxRtfBytes + 7 bytes long, just over the cap.
    QTest::newRow("over the size cap")
        << QByteArray("{\\rtf1 ") + QByteArray(MaxRtfBytes, 'a') << false << "kept";
    // A bare header is accepted and empties the document.
    QTest::newRow("header only") << QByteArray("{\\rtf") << true << "";
    QTest::newRow("unbalanced opening braces") << QByteArray("{\\rtf1 {\\b a{b") << true << "ab";
    QTest::newRow("unbalanced closing braces") << QByteArray("{\\rtf1 a}}}}") << true << "a";
    QTest::newRow("truncated escape") << QByteArray("{\\rtf1 x\\'e") << true << "x";
    // Without hex digits the escape is dropped, and zz reads as plain text.
    QTest::newRow("escape with no hex digits") << QByteArray("{\\rtf1 x\\'zz}") << true << "xzz";
    QTest::newRow("trailing backslash") << QByteArray("{\\rtf1 x\\") << true << "x";
    QTest::newRow("huge font size")
        << QByteArray("{\\rtf1\\fs99999999999999999999 big}") << true << "big";
    QTest::newRow("huge unicode values")
        << QByteArray("{\\rtf1\\uc99999999\\u99999999 x}") << true << u"\uFFFD"_qs;
    // A \bin length past the end of the input ends reading after the text before it.
    QTest::newRow("binary length past the end")
        << QByteArray("{\\rtf1 a\\bin999999999 xyz}") << true << "a";
    // Text inside groups deeper than the nesting cap is still read.
    QTest::newRow("30000 nested braces") << QByteArray("{\\rtf1") + deep + "}" << true << "deep";
    QTest::newRow("60000 unclosed braces")
        << QByteArray("{\\rtf1") + QByteArray(60000, '{') + "x" << true << "x";
    // A 5000-letter control word is consumed whole and ignored, and the text after it still reads.
    QTest::newRow("overlong control word")
        << QByteArray("{\\rtf1 \\") + QByteArray(5000, 'b') + " x}" << true << "x";
    // The first escape reads as U+FFFD, the second is kept as it is, and the raw 0x01 byte is
    // dropped.
    QTest::newRow("reserved characters")
        << QByteArray("{\\rtf1 a\\u65532?\\u65279?b\x01}") << true << u"a\uFFFD\uFEFFb"_qs;
}

void tst_RtfReader::brokenInput() {
    QFETCH(QByteArray, rtf);
    QFETCH(bool, read);
    QFETCH(QString, expected);
    QTextDocument doc(QStringLiteral("kept"));
    QCOMPARE(ReadRtf(rtf, &doc), read);
    QCOMPARE(doc.toPlainText(), expected);
}

// Each row names a word and the expected format of its first character. points 0 and an invalid
// colour mean the property must not be set at all.
void tst_RtfReader::characterFormat_data() {
    QTest::addColumn<QString>("rtf");
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<bool>("strike");
    QTest::addColumn<qreal>("points"); // 0: the document's default size
    QTest::addColumn<QColor>("color"); // invalid: no colour of its own
    QTest::addColumn<QString>("family");

    // Colour table entry 0 is empty, which means automatic; entries 1 and 2 are red and navy.
    // Fonts 0 and 1 are two different families.
    const QString tables = "{\\fonttbl{\\f0 Arial;}{\\f1\\fmodern Courier New;}}"
                           "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue128;}";
    const QColor none;
    QTest::newRow("bold run") << "{\\rtf1 a \\b bold\\b0  c}"
                              << "bold" << true << false << false << false << 0.0 << none << "";
    QTest::newRow("b0 ends bold") << "{\\rtf1 a \\b bold\\b0  after}"
                                  << "after" << false << false << false << false << 0.0 << none
                                  << "";
    QTest::newRow("italic group") << "{\\rtf1 {\\i it} plain}"
                                  << "it" << false << true << false << false << 0.0 << none << "";
    QTest::newRow("group end restores")
        << "{\\rtf1 {\\i\\b it} plain}"
        << "plain" << false << false << false << false << 0.0 << none << "";
    QTest::newRow("underline") << "{\\rtf1 \\ul under\\ulnone  no}"
                               << "under" << false << false << true << false << 0.0 << none << "";
    QTest::newRow("ulnone ends underline")
        << "{\\rtf1 \\ul under\\ulnone  no}"
        << "no" << false << false << false << false << 0.0 << none << "";
    QTest::newRow("strike") << "{\\rtf1 \\strike gone}"
                            << "gone" << false << false << false << true << 0.0 << none << "";
    // \fs counts half-points, so 32 gives 16 points.
    QTest::newRow("font size in half points")
        << "{\\rtf1\\fs32 big}"
        << "big" << false << false << false << false << 16.0 << none << "";
    // Sizes are clamped: 999999 half-points gives 24 points, and 1 half-point gives 1 point.
    QTest::newRow("huge font size clamped")
        << "{\\rtf1\\fs999999 big}"
        << "big" << false << false << false << false << 24.0 << none << "";
    QTest::newRow("tiny font size clamped")
        << "{\\rtf1\\fs1 small}"
        << "small" << false << false << false << false << 1.0 << none << "";
    QTest::newRow("colour from the table")
        << "{\\rtf1" + tables + "\\cf2 navy}"
        << "navy" << false << false << false << false << 0.0 << QColor(0, 0, 128) << "";
    // \cf0 chooses the automatic colour, which leaves the foreground unset rather than setting
    // black.
    QTest::newRow("automatic colour")
        << "{\\rtf1" + tables + "\\cf1 red\\cf0  auto}"
        << "auto" << false << false << false << false << 0.0 << none << "";
    // An index past the end of the colour table is ignored, leaving no colour.
    QTest::newRow("colour past the table")
        << "{\\rtf1" + tables + "\\cf9 far}"
        << "far" << false << false << false << false << 0.0 << none << "";
    QTest::newRow("font from the table")
        << "{\\rtf1" + tables + "\\f1 mono}"
        << "mono" << false << false << false << false << 0.0 << none << "Courier New";
    // \plain drops bold, italic, colour and size and returns to the \deff font, font 0.
    QTest::newRow("plain resets to the default font")
        << "{\\rtf1\\deff0" + tables + "\\f1\\b\\i\\cf1\\fs40 x\\plain  y}"
        << "y" << false << false << false << false << 0.0 << none << "Arial";
}

void tst_RtfReader::characterFormat() {
    QFETCH(QString, rtf);
    QFETCH(QString, word);
    QTextDocument doc;
    // The rtf column is a QString, so it is passed in as UTF-8 bytes.
    QVERIFY(ReadRtf(rtf.toUtf8(), &doc));
    QVERIFY2(!doc.find(word).isNull(), qPrintable(doc.toPlainText()));
    const QTextCharFormat format = FormatOf(doc, word);
    QTEST(format.fontWeight() == QFont::Bold, "bold");
    QTEST(format.fontItalic(), "italic");
    QTEST(format.fontUnderline(), "underline");
    QTEST(format.fontStrikeOut(), "strike");
    // Absent properties compare as 0 and as an invalid colour, which matches the markers in the
    // data.
    QTEST(format.hasProperty(QTextFormat::FontPointSize) ? format.fontPointSize() : 0.0, "points");
    QTEST(format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground().color() : QColor(),
          "color");
    const QStringList families = format.fontFamilies().toStringList();
    QTEST(families.value(0), "family");
}

// Indents are given in twips and compared after TwipsToPixels, the unit the reader stores them in.
void tst_RtfReader::paragraphFormat_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<int>("leftTwips");
    QTest::addColumn<int>("rightTwips");
    QTest::addColumn<int>("firstTwips");

    QTest::newRow("left by default")
        << QByteArray("{\\rtf1 a}") << "a" << int(Qt::AlignLeft) << 0 << 0 << 0;
    QTest::newRow("centred") << QByteArray("{\\rtf1\\qc Title\\par}") << "Title"
                             << int(Qt::AlignHCenter) << 0 << 0 << 0;
    QTest::newRow("right") << QByteArray("{\\rtf1\\qr r}") << "r" << int(Qt::AlignRight) << 0 << 0
                           << 0;
    QTest::newRow("justified") << QByteArray("{\\rtf1\\qj j}") << "j" << int(Qt::AlignJustify) << 0
                               << 0 << 0;
    QTest::newRow("indents in twips") << QByteArray("{\\rtf1\\li720\\ri360\\fi-360 item}") << "item"
                                      << int(Qt::AlignLeft) << 720 << 360 << -360;
    // \pard takes effect from the paragraph after \par. The two rows read both paragraphs of the
    // same input.
    QTest::newRow("pard resets the next paragraph")
        << QByteArray("{\\rtf1\\qc\\li720 a\\par\\pard b}") << "b" << int(Qt::AlignLeft) << 0 << 0
        << 0;
    QTest::newRow("format kept up to its par") << QByteArray("{\\rtf1\\qc\\li720 a\\par\\pard b}")
                                               << "a" << int(Qt::AlignHCenter) << 720 << 0 << 0;
    // Left indents are capped at 2880 twips and right indents at 1440.
    QTest::newRow("huge indents clamped") << QByteArray("{\\rtf1\\li99999999\\ri99999999 far}")
                                          << "far" << int(Qt::AlignLeft) << 2880 << 1440 << 0;
    // The first line may go in no further than the left cap: 2000 + 880 = 2880.
    QTest::newRow("first line no further in than the left indent's limit")
        << QByteArray("{\\rtf1\\li2000\\fi2000 in}") << "in" << int(Qt::AlignLeft) << 2000 << 0
        << 880;
    // Nor may it go out past the left edge: 360 − 360 = 0, so \fi-720 becomes −360.
    QTest::newRow("first line no further out than the left edge")
        << QByteArray("{\\rtf1\\fi-720\\li360 out}") << "out" << int(Qt::AlignLeft) << 360 << 0
        << -360;
    // Negative left and right indents become 0.
    QTest::newRow("negative indents start at the edges")
        << QByteArray("{\\rtf1\\li-720\\ri-99999999 edge}") << "edge" << int(Qt::AlignLeft) << 0
        << 0 << 0;
}

void tst_RtfReader::paragraphFormat() {
    QFETCH(QByteArray, rtf);
    QFETCH(QString, word);
    QFETCH(int, leftTwips);
    QFETCH(int, rightTwips);
    QFETCH(int, firstTwips);
    QTextDocument doc;
    QVERIFY(ReadRtf(rtf, &doc));
    const QTextCursor found = doc.find(word);
    QVERIFY2(!found.isNull(), qPrintable(doc.toPlainText()));
    const QTextBlockFormat format = found.block().blockFormat();
    // Only the horizontal part of the alignment is compared.
    QTEST(int(format.alignment() & Qt::AlignHorizontal_Mask), "alignment");
    QCOMPARE(format.leftMargin(), TwipsToPixels(leftTwips));
    QCOMPARE(format.rightMargin(), TwipsToPixels(rightTwips));
    QCOMPARE(format.textIndent(), TwipsToPixels(firstTwips));
}

// \line inserts U+2028 inside the same block. toRawText is used because toPlainText would turn it
// into a line feed.
void tst_RtfReader::lineBreakStaysInParagraph() {
    QTextDocument doc;
    QVERIFY(ReadRtf("{\\rtf1 a\\line b}", &doc));
    QCOMPARE(doc.blockCount(), 1);
    QCOMPARE(doc.toRawText(), QStringLiteral("a") + QChar(QChar::LineSeparator) + u'b');
}

// A paragraph longer than MaxParagraphCharacters goes on in a new block each time the limit is
// reached, and the new blocks keep the paragraph and character formats.
void tst_RtfReader::longParagraphGoesOn_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QStringList>("paragraphs");
    // Centred, indented and bold, so that the parts can be seen to keep the formats.
    const QByteArray head = "{\\rtf1\\qc\\li720\\b ";
    const QByteArray word(MaxParagraphCharacters, 'W');
    const QString full(MaxParagraphCharacters, u'W');
    QTest::newRow("a word of two and a half paragraphs")
        << head + word + word + word.left(MaxParagraphCharacters / 2) + "}"
        << QStringList{full, full, full.left(MaxParagraphCharacters / 2)};
    // Text that fills the limit exactly and then meets \par yields no empty block in between.
    QTest::newRow("a full paragraph ends at its par")
        << head + word + "\\par x}" << QStringList{full, QStringLiteral("x")};
    // The pair would straddle the limit, so the first block takes both halves: limit + 1 UTF-16
    // units.
    QTest::newRow("a surrogate pair across the limit is kept whole")
        << head + word.chopped(1) + "\\u-10179?\\u-8704?x}"
        << QStringList{full.chopped(1) + u"\U0001F600"_qs, QStringLiteral("x")};
    // Each \line adds one character towards the limit.
    QTest::newRow("a line break counts as a character")
        << head + QByteArray("\\line ").repeated(MaxParagraphCharacters) + "x}"
        << QStringList{QString(MaxParagraphCharacters, QChar::LineSeparator), QStringLiteral("x")};
}

void tst_RtfReader::longParagraphGoesOn() {
    QFETCH(QByteArray, rtf);
    QFETCH(QStringList, paragraphs);
    QTextDocument doc;
    QVERIFY(ReadRtf(rtf, &doc));
    QStringList read;
    // Every block, including those made by splitting, must be centred, indented 720 twips and bold
    // at its end.
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        read += block.text();
        QCOMPARE(int(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask),
                 int(Qt::AlignHCenter));
        QCOMPARE(block.blockFormat().leftMargin(), TwipsToPixels(720));
        QTextCursor cursor(block);
        cursor.movePosition(QTextCursor::EndOfBlock);
        QCOMPARE(cursor.charFormat().fontWeight(), int(QFont::Bold));
    }
    QCOMPARE(read, paragraphs);
}

// With MaxParagraphs + 2 \par the document holds MaxParagraphs blocks, and paragraphs beyond the
// cap go into the last block joined by line separators. The last block therefore holds
// MaxParagraphs − 1, MaxParagraphs, MaxParagraphs + 1 and "end", four lines. Splitting every block
// at the line separators gives back the input lines in order.
void tst_RtfReader::paragraphsPastTheLimitBreakLines() {
    QByteArray rtf = "{\\rtf1 ";
    QStringList lines;
    for (int k = 0; k < MaxParagraphs + 2; ++k) {
        rtf += QByteArray::number(k) + "\\par ";
        lines += QString::number(k);
    }
    rtf += "end}";
    lines += QStringLiteral("end");
    QTextDocument doc;
    QVERIFY(ReadRtf(rtf, &doc));
    QCOMPARE(doc.blockCount(), MaxParagraphs);
    const QChar lineBreak(QChar::LineSeparator);
    QCOMPARE(doc.lastBlock().text(), QStringList(lines.mid(MaxParagraphs - 1)).join(lineBreak));
    QStringList read;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
        read += block.text().split(lineBreak);
    QCOMPARE(read, lines);
}

// Each {\b x}y adds a bold x and a plain y, so every character starts a new run, and the first
// paragraph has 2 × MaxRunsPerParagraph characters.
void tst_RtfReader::formatChangesPerParagraphAreCapped() {
    // Bold and plain characters alternate past the cap; the next paragraph starts afresh.
    QByteArray rtf = "{\\rtf1 ";
    QString first;
    for (int k = 0; k < MaxRunsPerParagraph; ++k) {
        rtf += "{\\b x}y";
        first += QStringLiteral("xy");
    }
    rtf += "\\par {\\b x}y}";
    QTextDocument doc;
    QVERIFY(ReadRtf(rtf, &doc));
    QCOMPARE(doc.toPlainText(), first + QStringLiteral("\nxy"));
    // A cursor reports the format of the character before it, hence position + 1.
    const auto weightAt = [&doc](int position) {
        QTextCursor cursor(&doc);
        cursor.setPosition(position + 1);
        return cursor.charFormat().fontWeight();
    };
    // Index MaxRunsPerParagraph − 1 holds the last run kept. Even indices are bold x's and odd
    // ones plain y's, so with a cap of 100, index 99 would be plain and index 98 bold.
    const int lastKept = MaxRunsPerParagraph - 1;
    QCOMPARE(weightAt(lastKept - 1), lastKept % 2 == 0 ? int(QFont::Normal) : int(QFont::Bold));
    QCOMPARE(weightAt(lastKept), lastKept % 2 == 0 ? int(QFont::Bold) : int(QFont::Normal));
    // Past the cap the paragraph keeps the last format it had.
    for (int position = MaxRunsPerParagraph; position < first.size(); ++position)
        QCOMPARE(weightAt(position), weightAt(lastKept));
    // Index first.size() is the paragraph separator, so the second paragraph's x and y sit at
    // first.size() + 1 and + 2, bold and plain once more.
    QCOMPARE(weightAt(first.size() + 1), int(QFont::Bold));
    QCOMPARE(weightAt(first.size() + 2), int(QFont::Normal));
}

void tst_RtfReader::helpDocument() {
    // The path comes from a macro defined outside this file. The file must exist and be readable.
    QFile file(QStringLiteral(TESSARO_HELP_DOCUMENT));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QTextDocument doc;
    QVERIFY(ReadRtf(file.readAll(), &doc));
    const QString text = doc.toPlainText();
    // Nothing of the RTF source or its tables may show as text.
    QVERIFY(!text.contains(u'\\'));
    // A font name from the document's font table must not leak into the text.
    QVERIFY(!text.contains(QStringLiteral("Arial")));
    for (const QString heading : {"Typing a formula", "Input error", "Automatic mode",
                                  "The periodic table", "Colours", "Keyboard shortcuts"}) {
        QVERIFY2(text.contains(heading), qPrintable(heading));
        // Each heading must be bold at its first character.
        QVERIFY2(FormatOf(doc, heading).fontWeight() == QFont::Bold, qPrintable(heading));
    }
    for (const QString example : {"CuSO4.5H2O", "H2,5O", "2H2O", "Lw", "Ku", "Ctrl+M"})
        QVERIFY2(text.contains(example), qPrintable(example));
}

QTEST_MAIN(tst_RtfReader)
#include "tst_RtfReader.moc"
