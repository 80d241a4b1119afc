/*
 * Qt Test cases for the help dialog. Each test builds frmHelp(icon, parent, folder, language) and
 * reads the document through its rich text box, rtbHelp. The folder is either a temporary one the
 * test fills with RTF files, a FIFO, a link or a folder, or the program's folder and help document
 * named by TESSARO_PROGRAM_FOLDER and TESSARO_HELP_DOCUMENT. The document tests compare text,
 * formats, language choice and error messages. The hostile documents check that layout stays
 * bounded. The window tests show the dialog, wait until it is exposed, then drive keys and the
 * mouse: the box may scroll, select and copy, but its text must never change.
 */
#include "dialogs/frmHelp.h"
#include "platform/Twips.h"
#include "rtf/RtfReader.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

using namespace tessaro;

class tst_frmHelp : public QObject {
    Q_OBJECT

private slots:
    void showsDocument_data();
    void showsDocument();
    void choosesDocumentByLanguage_data();
    void choosesDocumentByLanguage();
    void translatedGuideKeepsExamplesAndKeys_data();
    void translatedGuideKeepsExamplesAndKeys();
    void reportsMissingOrUnreadableDocument_data();
    void reportsMissingOrUnreadableDocument();
    void largestDocumentIsShown();
    void hostileDocumentsOpen_data();
    void hostileDocumentsOpen();
    void window();
    void keysChangeNothing();
    void keysRead_data();
    void keysRead();
    void selectAllAndCopy();
    void mouseSelects();
    void okCloses();
};

namespace {

// The last paragraph of every error message the box shows. The expected messages join it after an
// empty line.
const QString WebsiteNote = QStringLiteral(
    "This file is also aviable on our website. Link is accessible in the window About...");

// Finds the help text box by object name; every test reads the shown document through it.
QTextEdit* Box(frmHelp& help) {
    return help.findChild<QTextEdit*>(QStringLiteral("rtbHelp"));
}

// Qt's text layout never finishes a document taller than this, in pixels.
constexpr qreal EndlessLayoutHeight = INT_MAX / 256;

// The fixed-pitch runs of doc (the formula examples and symbols) with their colours, in order.
QStringList Examples(const QTextDocument& doc) {
    QStringList examples;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            // A fragment counts as an example when its font families include Courier New. Its text
            // and colour name are joined, so a translation that recolours an example fails the
            // comparison as surely as one that rewords it.
            if (format.fontFamilies().toStringList().contains(QStringLiteral("Courier New")))
                examples << it.fragment().text() + u' ' + format.foreground().color().name();
        }
    }
    return examples;
}

// The keys of the shortcut list, the text before the tab of each line that has one.
QStringList ShortcutKeys(const QTextDocument& doc) {
    QStringList keys;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const QString line = block.text();
        // Tab is tested first, so front is never taken on an empty line. Lines starting with a
        // bullet are skipped even when they hold a tab. The key is the text before the first tab.
        if (line.contains(u'\t') && line.front() != u'\u2022')
            keys << line.section(u'\t', 0, 0);
    }
    return keys;
}

// The headings of doc: the paragraphs that start bold in the heading colour.
int HeadingCount(const QTextDocument& doc) {
    int headings = 0;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        QTextCursor first(block);
        first.movePosition(QTextCursor::NextCharacter);
        // After one step the cursor's format is that of the block's first character. The boolean
        // adds 1 for bold navy (0,0,128) and 0 otherwise.
        headings += first.charFormat().fontWeight() == QFont::Bold &&
                    first.charFormat().foreground().color() == QColor(0, 0, 128);
    }
    return headings;
}

// A help document of head followed by unit as often as the size cap allows.
QByteArray Filled(const QByteArray& head, const QByteArray& unit) {
    QByteArray rtf = "{\\rtf1" + head;
    // A unit is added only while one more still leaves a byte for the closing brace, so the result
    // never exceeds MaxRtfBytes. For example, with a 20-byte cap, a 6-byte start and a 4-byte
    // unit, three units fit (18 bytes), a fourth would need 23, and the brace makes 19.
    while (rtf.size() + unit.size() + 1 <= MaxRtfBytes)
        rtf += unit;
    return rtf + '}';
}

} // namespace

void tst_frmHelp::showsDocument_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("heading");

    // A copy in a folder of its own stands for the program's folder.
    static QTemporaryDir dir;
    // The directory is static so it outlives this data function and lasts for every row. Any
    // earlier copy is removed first because QFile::copy does not overwrite an existing file.
    QFile::remove(dir.filePath(QStringLiteral("Tessaro.rtf")));
    QVERIFY(QFile::copy(QStringLiteral(TESSARO_HELP_DOCUMENT), dir.filePath("Tessaro.rtf")));
    const QString program = QStringLiteral(TESSARO_PROGRAM_FOLDER);
    QTest::newRow("copied beside a program") << dir.path() << QString() << "Tessaro Help"
                                             << "Typing a formula";
    QTest::newRow("folder given with a trailing slash")
        << dir.path() + u'/' << QString() << "Tessaro Help"
        << "Typing a formula";
    QTest::newRow("copy made by the build beside the program")
        << program << QString() << "Tessaro Help"
        << "Keyboard shortcuts";
    QTest::newRow("Czech guide made by the build beside the program")
        << program << "cs" << u"Nápověda k programu Tessaro"_qs << u"Klávesové zkratky"_qs;
    QTest::newRow("German guide made by the build beside the program")
        << program << "de"
        << "Tessaro-Hilfe" << u"Tastenkürzel"_qs;
}

void tst_frmHelp::showsDocument() {
    QFETCH(QString, folder);
    QFETCH(QString, language);
    QFETCH(QString, title);
    QFETCH(QString, heading);
    frmHelp help(QIcon(), nullptr, folder, language);
    QTextDocument* doc = Box(help)->document();
    QCOMPARE(doc->firstBlock().text(), title);
    const QTextCursor found = doc->find(heading, 0, QTextDocument::FindCaseSensitively);
    QVERIFY2(!found.isNull(), qPrintable(doc->toPlainText().left(200)));
    QCOMPARE(found.charFormat().fontWeight(), int(QFont::Bold));
    // The caret must start at position 0 so the reader begins at the top.
    QCOMPARE(Box(help)->textCursor().position(), 0);
    // Every escape was read: no fallback character of a \u escape, no control word as text.
    const QString text = doc->toPlainText();
    // The failure messages show context: the 80 characters ending at the first question mark, or
    // the 40 characters starting at the first backslash.
    QVERIFY2(!text.contains(u'?'), qPrintable(text.left(text.indexOf(u'?') + 1).right(80)));
    QVERIFY(!text.contains(QChar(QChar::ReplacementCharacter)));
    QVERIFY2(!text.contains(u'\\'), qPrintable(text.mid(text.indexOf(u'\\'), 40)));
}

void tst_frmHelp::choosesDocumentByLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("files"); // beside the program; "broken" ones are no RTF
    QTest::addColumn<QString>("shown");     // %1 stands for the program's folder
    // Appended to each expected error text. The two line breaks give the empty line the box shows
    // before the website note.
    const QString note = QStringLiteral("\n\n") + WebsiteNote;
    const QStringList all{"Tessaro.rtf", "Tessaro.cs.rtf", "Tessaro.de.rtf"};
    QTest::newRow("English") << QString() << all << "English";
    QTest::newRow("Czech") << "cs" << all << u"Čeština"_qs;
    QTest::newRow("German") << "de" << all << "Deutsch";
    QTest::newRow("German with only its own guide")
        << "de" << QStringList{"Tessaro.de.rtf"} << "Deutsch";
    QTest::newRow("German without its guide: the English one")
        << "de" << QStringList{"Tessaro.rtf", "Tessaro.cs.rtf"} << "English";
    QTest::newRow("English without its guide: not another language's")
        << QString() << QStringList{"Tessaro.cs.rtf", "Tessaro.de.rtf"}
        << "Help file: %1/Tessaro.rtf not found!" + note;
    QTest::newRow("Czech with neither guide: both named")
        << "cs" << QStringList{"Tessaro.de.rtf"}
        << "Help files: %1/Tessaro.cs.rtf and %1/Tessaro.rtf not found!" + note;
    QTest::newRow("German with no guide at all: both named")
        << "de" << QStringList()
        << "Help files: %1/Tessaro.de.rtf and %1/Tessaro.rtf not found!" + note;
    QTest::newRow("Czech guide broken: reported, not passed over")
        << "cs" << QStringList{"Tessaro.rtf", "broken Tessaro.cs.rtf"}
        << "Help file: %1/Tessaro.cs.rtf cannot be read: it is not a rich text (RTF) document." +
               note;
}

void tst_frmHelp::choosesDocumentByLanguage() {
    QFETCH(QString, language);
    QFETCH(QStringList, files);
    QFETCH(QString, shown);
    const QHash<QString, QByteArray> documents = {
        {QStringLiteral("Tessaro.rtf"), "{\\rtf1 English}"},
        {QStringLiteral("Tessaro.cs.rtf"), "{\\rtf1 \\u268?e\\u353?tina}"},
        {QStringLiteral("Tessaro.de.rtf"), "{\\rtf1 Deutsch}"}};
    QTemporaryDir dir;
    // name is taken by value so the "broken " prefix can be stripped before it names the file. A
    // broken file gets plain words instead of its RTF.
    for (QString name : files) {
        const bool broken = name.startsWith(QLatin1String("broken "));
        name.remove(QStringLiteral("broken "));
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(broken ? QByteArray("Plain words, no RTF.") : documents.value(name));
    }
    frmHelp help(QIcon(), nullptr, dir.path(), language);
    // %1 in the expected text becomes the temporary folder's path, which the messages name in
    // full.
    QCOMPARE(Box(help)->toPlainText(), shown.arg(dir.path()));
}

void tst_frmHelp::translatedGuideKeepsExamplesAndKeys_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("control"); // the Ctrl key's name as Qt shows it in the menus
    QTest::newRow("Czech") << "cs"
                           << "Ctrl";
    QTest::newRow("German") << "de"
                            << "Strg";
}

void tst_frmHelp::translatedGuideKeepsExamplesAndKeys() {
    // The guides beside the program as the build made them; the examples are input to the
    // program and the keys are the program's, so a translation changes neither.
    QFETCH(QString, language);
    QFETCH(QString, control);
    const QString program = QStringLiteral(TESSARO_PROGRAM_FOLDER);
    frmHelp english(QIcon(), nullptr, program);
    // Both dialogs read the same folder; the second only adds a language.
    frmHelp translated(QIcon(), nullptr, program, language);
    const QTextDocument& expected = *Box(english)->document();
    const QTextDocument& actual = *Box(translated)->document();
    // The translated text must differ, so a fallback to the English guide cannot pass the
    // comparisons below.
    QVERIFY(actual.toPlainText() != expected.toPlainText());
    // Lower bounds keep the equality checks from passing on empty or near-empty lists.
    QVERIFY(Examples(expected).size() > 30);
    QCOMPARE(Examples(actual), Examples(expected));
    QVERIFY(ShortcutKeys(expected).size() > 15);
    // Only the Ctrl+ prefix is renamed, to the language's name for the key. Every other key must
    // match exactly, in order.
    QCOMPARE(ShortcutKeys(actual).join(u'\n'),
             ShortcutKeys(expected).join(u'\n').replace(QStringLiteral("Ctrl+"), control + u'+'));
    QVERIFY(HeadingCount(expected) > 5);
    QCOMPARE(HeadingCount(actual), HeadingCount(expected));
}

void tst_frmHelp::reportsMissingOrUnreadableDocument_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("problem");
    // %1 takes the kind of file in words.
    const QString notRegular = QStringLiteral(" cannot be read: it is %1, not a regular file.");
    QTest::newRow("no file") << "none" << QByteArray() << " not found!";
    QTest::newRow("file that is not rich text")
        << "file" << QByteArray("Plain words, no RTF.")
        << " cannot be read: it is not a rich text (RTF) document.";
    // MaxRtfBytes letters plus eight bytes of wrapper, so the file is over the cap whatever the
    // cap's value.
    QTest::newRow("file over the size cap") << "file"
                                            << "{\\rtf1 " + QByteArray(MaxRtfBytes, 'a') + "}"
                                            << " cannot be read: it is larger than 64 KiB.";
    QTest::newRow("FIFO") << "fifo" << QByteArray() << notRegular.arg("a FIFO");
    QTest::newRow("link to /dev/zero")
        << "zero" << QByteArray() << notRegular.arg("a character device");
    QTest::newRow("folder") << "folder" << QByteArray() << notRegular.arg("a folder");
}

void tst_frmHelp::reportsMissingOrUnreadableDocument() {
    QFETCH(QString, kind);
    QFETCH(QByteArray, content);
    QFETCH(QString, problem);
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/Tessaro.rtf");
    // The path encoded as a local 8-bit file name, the form mkfifo and symlink take.
    const QByteArray name = QFile::encodeName(path);
    if (kind == QLatin1String("file")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    } else if (kind == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
    } else if (kind == QLatin1String("zero")) {
        // The expected message names a character device, so the link is followed to its target
        // before the kind is judged.
        QCOMPARE(::symlink("/dev/zero", name.constData()), 0);
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(path));
    }
    // For the "none" row nothing is created, so the file is simply missing.
    frmHelp help(QIcon(), nullptr, dir.path());
    // The CR LF pairs become paragraph breaks in the box: sentence, empty line, website note.
    QCOMPARE(Box(help)->toPlainText(),
             QStringLiteral("Help file: ") + path + problem + QStringLiteral("\n\n") + WebsiteNote);
}

void tst_frmHelp::largestDocumentIsShown() {
    // Every second character bold up to the size cap: each character is kept, in paragraphs of
    // the longest length, and the first format changes keep their formats.
    QByteArray rtf = "{\\rtf1 ";
    QString text;
    // Each unit "{\b x}y" is 7 bytes. Looping while eight more bytes fit leaves room for the
    // closing brace, so the file stays within the cap.
    while (rtf.size() + 8 <= MaxRtfBytes) {
        rtf += "{\\b x}y";
        text += QStringLiteral("xy");
    }
    rtf += '}';
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("Tessaro.rtf")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(rtf), rtf.size());
    file.close();
    frmHelp help(QIcon(), nullptr, dir.path());
    // Newlines are removed because long text is split into paragraphs; every character must still
    // be there, in order.
    QCOMPARE(Box(help)->toPlainText().remove(u'\n'), text);
    // A block's length counts its separator, so minus one gives the characters of the first
    // paragraph, which must be exactly MaxParagraphCharacters.
    QCOMPARE(Box(help)->document()->firstBlock().length() - 1, MaxParagraphCharacters);
    QTextCursor cursor(Box(help)->document());
    // Position 1 reports the format of the first character, the bold x; position 2 reports that of
    // the plain y.
    cursor.setPosition(1);
    QCOMPARE(cursor.charFormat().fontWeight(), int(QFont::Bold));
    cursor.setPosition(2);
    QCOMPARE(cursor.charFormat().fontWeight(), int(QFont::Normal));
}

void tst_frmHelp::hostileDocumentsOpen_data() {
    QTest::addColumn<QByteArray>("rtf");
    // \fs counts half-points, so \fs3276 is 1638 points and \fs800 is 400 points. 4000 copies of
    // "W " make 8000 bytes.
    QTest::newRow("4000 words at the largest size, 8 KB")
        << "{\\rtf1\\fs3276 " + QByteArray("W ").repeated(4000) + "}";
    QTest::newRow("32000 words at 400 points")
        << "{\\rtf1\\fs800 " + QByteArray("W ").repeated(32000) + "}";
    QTest::newRow("one word of large letters") << Filled("\\fs800 ", "W");
    // A backslash before a newline is an RTF paragraph mark; \line is a line break within a
    // paragraph.
    QTest::newRow("a large letter a paragraph") << Filled("\\fs800 ", "W\\\n");
    QTest::newRow("a large letter a line") << Filled("\\fs800 ", "W\\line ");
    QTest::newRow("indents wider than the box")
        << Filled("\\fs800\\li99999\\ri99999\\fi99999 ", "W");
    QTest::newRow("combining marks on one letter") << Filled(" a", "\\u769?");
    QTest::newRow("directions alternating") << Filled(" ", "a\\u1488?");
}

void tst_frmHelp::hostileDocumentsOpen() {
    QFETCH(QByteArray, rtf);
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("Tessaro.rtf")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(rtf), rtf.size());
    file.close();
    // The dialog is shown so that layout and painting really run on the document.
    frmHelp help(QIcon(), nullptr, dir.path());
    help.show();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    QVERIFY(!Box(help)->toPlainText().isEmpty());
    // Laid out to its end, the document stays far below the height where layout never ends.
    const qreal height = Box(help)->document()->documentLayout()->documentSize().height();
    // A quarter of that height is the limit, leaving a wide margin below the height where layout
    // never ends.
    QVERIFY2(height < EndlessLayoutHeight / 4, qPrintable(QString::number(height)));
}

void tst_frmHelp::window() {
    QPixmap picture(16, 16);
    picture.fill(Qt::red);
    const QIcon icon(picture);
    // The folder holds no guide, so the box shows an error message; the window checks need no
    // document.
    frmHelp help(icon, nullptr, QStringLiteral("/nonexistent"));
    help.show();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    QCOMPARE(help.windowTitle(), QStringLiteral("Tessaro Help..."));
    QCOMPARE(help.size(), QSize(TwipsToPixels(7110), TwipsToPixels(5640)));
    QCOMPARE(help.minimumSize(), help.maximumSize());
    QVERIFY(!(help.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    // The close button stays, though minimise and maximise are gone.
    QVERIFY(help.windowFlags() & Qt::WindowCloseButtonHint);
    QCOMPARE(help.windowIcon().pixmap(16).toImage().pixelColor(8, 8), QColor(Qt::red));
    QCOMPARE(help.focusWidget(), Box(help));
    // Arial at 8.25 points is the box's own font, which the document's runs may override.
    QCOMPARE(Box(help)->font().family(), QStringLiteral("Arial"));
    QCOMPARE(Box(help)->font().pointSizeF(), 8.25);
    QCOMPARE(help.findChild<QPushButton*>(QStringLiteral("cmdOK"))->geometry(),
             TwipsRect(5760, 5220, 1290, 390));
    QVERIFY(!help.findChild<QLabel*>(QStringLiteral("lblTitle"))->text().isEmpty());
    // With no parent, the dialog centres on the screen's available area, within a pixel.
    const QRect screen = help.screen()->availableGeometry();
    QVERIFY(qAbs(help.geometry().center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(help.geometry().center().y() - screen.center().y()) <= 1);
}

void tst_frmHelp::keysChangeNothing() {
    frmHelp help(QIcon(), nullptr, QStringLiteral("/nonexistent"));
    help.show();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    QTextEdit* box = Box(help);
    const QString before = box->toPlainText();
    // The clipboard holds text so a paste would have something to insert.
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    // All text is selected, so typing, deleting, Return, paste or cut would replace it if the box
    // accepted them.
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("typed"));
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(box->toPlainText(), before);
    QTest::keyClick(box, Qt::Key_Escape);
    QVERIFY2(help.isVisible(), "a key in the help box is discarded, not passed to the window");
}

void tst_frmHelp::keysRead_data() {
    QTest::addColumn<QList<QKeyCombination>>("keys");
    QTest::addColumn<QString>("scrolled"); // "top", "between" or "bottom"
    QTest::addColumn<bool>("selected");
    const QKeyCombination pageDown(Qt::Key_PageDown), pageUp(Qt::Key_PageUp), down(Qt::Key_Down);
    const QKeyCombination toEnd(Qt::ControlModifier, Qt::Key_End);
    const QKeyCombination toStart(Qt::ControlModifier, Qt::Key_Home);
    const QKeyCombination selectLine(Qt::ShiftModifier, Qt::Key_End);
    QTest::newRow("PgDn") << QList{pageDown} << "between" << false;
    QTest::newRow("PgDn, PgUp") << QList{pageDown, pageDown, pageUp, pageUp} << "top" << false;
    QTest::newRow("Ctrl+End") << QList{toEnd} << "bottom" << false;
    QTest::newRow("Ctrl+End, Ctrl+Home") << QList{toEnd, toStart} << "top" << false;
    // Eighty presses of Down must leave the view between the two ends.
    QTest::newRow("arrow down a screen") << QList<QKeyCombination>(80, down) << "between" << false;
    // Shift+End selects to the end of the line but must not scroll away from the top.
    QTest::newRow("Shift+End selects") << QList{selectLine} << "top" << true;
    QTest::newRow("keypad PgDn") << QList{QKeyCombination(Qt::KeypadModifier, Qt::Key_PageDown)}
                                 << "between" << false;
}

void tst_frmHelp::keysRead() {
    QFETCH(QList<QKeyCombination>, keys);
    QFETCH(QString, scrolled);
    QFETCH(bool, selected);
    // The folder of the build's help document, which holds its English guide.
    frmHelp help(QIcon(), nullptr, QFileInfo(QStringLiteral(TESSARO_HELP_DOCUMENT)).absolutePath());
    help.show();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    QTextEdit* box = Box(help);
    const QString before = box->toPlainText();
    const QScrollBar* bar = box->verticalScrollBar();
    QVERIFY2(bar->maximum() > bar->pageStep(), "the document is longer than two screens");
    for (const QKeyCombination key : keys)
        QTest::keyClick(box, key.key(), key.keyboardModifiers());
    // The caret is kept in view, not the page edge: the document margin either way still counts.
    const int slack = bar->pageStep() / 4;
    // slack is a quarter of a page. For example, with a page step of 400, values up to 100 count
    // as top and values from maximum minus 100 count as bottom.
    const QString where = bar->value() <= slack                    ? QStringLiteral("top")
                          : bar->value() >= bar->maximum() - slack ? QStringLiteral("bottom")
                                                                   : QStringLiteral("between");
    QCOMPARE(where, scrolled);
    QCOMPARE(box->textCursor().hasSelection(), selected);
    QCOMPARE(box->toPlainText(), before);
    QVERIFY(help.isVisible());
}

void tst_frmHelp::selectAllAndCopy() {
    frmHelp help(QIcon(), nullptr, QFileInfo(QStringLiteral(TESSARO_HELP_DOCUMENT)).absolutePath());
    help.show();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    QApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::keyClick(Box(help), Qt::Key_A, Qt::ControlModifier);
    // Ctrl+A selects all and Ctrl+C copies; the clipboard text must then be as long as the box's
    // plain text.
    QTest::keyClick(Box(help), Qt::Key_C, Qt::ControlModifier);
    const QString copied = QApplication::clipboard()->text();
    QVERIFY(copied.contains(QStringLiteral("Keyboard shortcuts")));
    QCOMPARE(copied.size(), Box(help)->toPlainText().size());
    // The selection is there to copy; a key that would replace it is still discarded.
    QTest::keyClick(Box(help), Qt::Key_X);
    QVERIFY(Box(help)->toPlainText().contains(QStringLiteral("Keyboard shortcuts")));
}

void tst_frmHelp::mouseSelects() {
    frmHelp help(QIcon(), nullptr, QStringLiteral("/nonexistent"));
    help.show();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    QWidget* viewport = Box(help)->viewport();
    // The rectangle of position 0 puts the press on the first character, so dragging 120 pixels
    // right selects from the start.
    const QPoint start = Box(help)->cursorRect(QTextCursor(Box(help)->document())).center();
    QTest::mousePress(viewport, Qt::LeftButton, {}, start);
    QTest::mouseMove(viewport, start + QPoint(120, 0));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, start + QPoint(120, 0));
    QVERIFY(Box(help)->textCursor().hasSelection());
    // The selection begins at the document's start, so it must be a prefix of the text.
    QVERIFY(Box(help)->toPlainText().startsWith(Box(help)->textCursor().selectedText()));
}

void tst_frmHelp::okCloses() {
    frmHelp help(QIcon(), nullptr, QStringLiteral("/nonexistent"));
    help.show();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    // Clicking OK must hide the dialog and leave its result as Accepted.
    QTest::mouseClick(help.findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
    QVERIFY(!help.isVisible());
    QCOMPARE(help.result(), int(QDialog::Accepted));
}

QTEST_MAIN(tst_frmHelp)
#include "tst_frmHelp.moc"
