/*
 * Reads RTF bytes into a QTextDocument in one pass. Parse sends each '{' and '}' to OpenGroup and
 * CloseGroup, each backslash to ReadControl, and other bytes to Byte. Each group starts as a copy
 * of its parent's State, so formatting and destination set inside a group end at its '}'. Text
 * characters gather in pending_ under pendingProps_, and Flush inserts them at cursor_ as one run,
 * formatted from the font and colour tables that the table destinations filled in earlier.
 * Paragraph ends insert blocks, and the limits of RtfReader.h bound runs, paragraph length and
 * paragraph count.
 */
#include "RtfReader.h"

#include "CodePages.h"
#include "platform/Twips.h"

#include <QColor>
#include <QHash>
#include <QSet>
#include <QString>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <vector>

namespace tessaro {
namespace {

// Deeper nesting is counted but shares the innermost state, so the stack stays small.
constexpr int MaxDepth = 256;
// A longer control word becomes "?", which matches no known word.
constexpr int MaxWordLength = 32;
// Digit parameters saturate here, so value * 10 never overflows qint64, and both signs still fit
// the int cast in ReadControl.
constexpr qint64 MaxParam = 1'000'000'000;
// Caps the font and colour tables; \cf indices are clamped to it as well.
constexpr int MaxTableEntries = 4096;
constexpr int MaxFontNameLength = 256;

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Returns -1 for a non-hex character, which ends a \' escape early.
int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Destinations whose content is never shown.
bool IsSkippedDestination(const QByteArray& word) {
    // Built once, on first use, from one space-separated list.
    static const QSet<QByteArray> skipped = [] {
        const QList<QByteArray> words =
            QByteArray("pict info stylesheet header headerl headerr headerf footer footerl footerr "
                       "footerf footnote fldinst object listtable listoverridetable rsidtbl "
                       "themedata colorschememapping latentstyles datastore xmlnstbl filetbl "
                       "revtbl generator annotation bkmkstart bkmkend xe tc txe private userprops "
                       "nonshppict")
                .split(' ');
        return QSet<QByteArray>(words.begin(), words.end());
    }();
    return skipped.contains(word);
}

// Control words that stand for one character.
QChar SpecialCharacter(const QByteArray& word) {
    // An unknown word yields 0, a null QChar, which ControlWord takes as "not a special
    // character".
    static const QHash<QByteArray, char16_t> characters = {
        {"tab", u'\t'},           {"cell", u'\t'},       {"line", u'\u2028'},
        {"emdash", u'\u2014'},    {"endash", u'\u2013'}, {"bullet", u'\u2022'},
        {"lquote", u'\u2018'},    {"rquote", u'\u2019'}, {"ldblquote", u'\u201C'},
        {"rdblquote", u'\u201D'}, {"emspace", u' '},     {"enspace", u' '},
        {"qmspace", u' '}};
    return QChar(characters.value(word, 0));
}

// Characters that QTextDocument reserves for its own structure are not taken from a document.
QChar Sanitised(QChar c) {
    const char16_t u = c.unicode();
    if (u == 0xFDD0 || u == 0xFDD1 || u == 0xFFFC || u == 0xFFFE || u == 0xFFFF)
        return QChar(QChar::ReplacementCharacter);
    // A paragraph separator inside text would split the block, so it only breaks the line.
    if (u == 0x2029)
        return QChar(QChar::LineSeparator);
    return c;
}

// std::clamp needs low <= high; ApplyBlockFormat keeps that because left always lies in [0,
// MaxLeftIndentTwips].
int Clamp(int value, int low, int high) {
    return std::clamp(value, low, high);
}

// One reading of one document: a stack of group states over the bytes, text gathered into runs
// of one format before it goes into the document.
class RtfReader {
public:
    explicit RtfReader(QTextDocument* doc);

    /// Reads rtf into the document; false (document untouched) when rtf is not RTF or too big.
    bool Read(const QByteArray& rtf);

private:
    // Text emits characters, FontTable and ColorTable collect them into tables, and Skip drops
    // everything, control words included, until its group closes.
    enum class Destination { Text, FontTable, ColorTable, Skip };

    // Compared with == to decide where one run of text ends and the next begins.
    struct CharProps {
        bool bold = false;
        bool italic = false;
        bool underline = false;
        bool strike = false;
        int halfPoints = 0; // 0: the document's default size
        int color = 0;      // colour table index; 0 is the automatic colour
        int font = -1;
        bool operator==(const CharProps&) const = default;
    };

    // Raw values as the document gives them; ApplyBlockFormat clamps them again when they are
    // used.
    struct ParaProps {
        Qt::Alignment alignment = Qt::AlignLeft;
        int leftTwips = 0;
        int rightTwips = 0;
        int firstTwips = 0;
    };

    struct State {
        CharProps chars;
        ParaProps para;
        Destination destination = Destination::Text;
        int unicodeSkip = 1;
    };

    struct Font {
        QString name;
        int codePage = 0; // 0: the document's code page
    };

    void Parse();
    void ReadControl();
    void OpenGroup();
    void CloseGroup();
    void ControlWord(const QByteArray& word, bool hasParam, int param);
    bool CharacterWord(const QByteArray& word, bool hasParam, int param);
    void ParagraphWord(const QByteArray& word, int param);
    void ControlSymbol(char symbol);
    void Byte(unsigned char byte);
    void Character(QChar c);
    void EmitText(QChar c);
    void EndParagraph();
    void StartParagraph();
    void Flush();
    void ApplyBlockFormat();
    bool SkippingFallback();
    int CodePage() const;
    QTextCharFormat CharFormat(const CharProps& props) const;
    // Needs a non-empty stack; Parse and ReadControl only pass on input after the first '{'.
    State& Current() { return stack_.back(); }

    QTextDocument* doc_;
    QTextCursor cursor_;
    QByteArray in_;
    qsizetype pos_ = 0;
    bool done_ = false;
    // Empty until the first '{' arrives; bytes before it are ignored.
    std::vector<State> stack_;
    int overflowDepth_ = 0; // groups opened past the nesting cap, still counted for balance
    int pendingSkip_ = 0;   // fallback characters still to drop after a \u escape
    int codePage_ = DefaultCodePage;
    int defaultFont_ = -1;
    QHash<int, Font> fonts_;
    // The font number now being defined in the font table; -1 after its closing ';'.
    int definingFont_ = -1;
    std::vector<QColor> colors_;
    // Colour components of the entry being read; -1 means that component was not given.
    int red_ = -1, green_ = -1, blue_ = -1;
    QString pending_;
    CharProps pendingProps_;
    int runsInParagraph_ = 0;  // format runs inserted into the current paragraph
    int charsInParagraph_ = 0; // characters taken into the current paragraph
    int paragraphs_ = 1;       // paragraphs of the document so far, the current one included
    // The format of the last run inserted. Once a paragraph reaches MaxRunsPerParagraph, later
    // text reuses it.
    CharProps lastRunProps_;
    // A high surrogate held back until the next character shows whether it completes a pair.
    QChar highSurrogate_;
};

} // namespace

bool ReadRtf(const QByteArray& rtf, QTextDocument* doc) {
    // A null document is refused before any reading.
    if (!doc)
        return false;
    return RtfReader(doc).Read(rtf);
}

RtfReader::RtfReader(QTextDocument* doc) : doc_(doc) {}

bool RtfReader::Read(const QByteArray& rtf) {
    // Both checks come before clear(), so refused input leaves the document as it was.
    if (rtf.size() > MaxRtfBytes || !rtf.startsWith("{\\rtf"))
        return false;
    in_ = rtf;
    doc_->clear();
    // Reading is no step to undo; recording each insertion would double its cost.
    const bool undo = doc_->isUndoRedoEnabled();
    doc_->setUndoRedoEnabled(false);
    cursor_ = QTextCursor(doc_);
    cursor_.beginEditBlock();
    Parse();
    // Inserts text that is still pending when the input ends without closing its groups.
    Flush();
    cursor_.endEditBlock();
    doc_->setUndoRedoEnabled(undo);
    return true;
}

void RtfReader::Parse() {
    // Stops as soon as the outermost group closes, so bytes after its '}' are never read.
    while (!done_ && pos_ < in_.size()) {
        const char c = in_.at(pos_++);
        switch (c) {
        case '{':
            OpenGroup();
            break;
        case '}':
            CloseGroup();
            break;
        case '\\':
            ReadControl();
            break;
        case '\r':
        case '\n':
            break;
        default:
            if (!stack_.empty())
                Byte(static_cast<unsigned char>(c));
            break;
        }
    }
}

// pos_ points just past the backslash. A backslash at the very end of the input yields nothing.
void RtfReader::ReadControl() {
    if (pos_ >= in_.size())
        return;
    const char first = in_.at(pos_);
    if (!IsLetter(first)) {
        ++pos_;
        // \'hh needs exactly two hex digits: "\'e9" passes byte 0xE9 to Byte. With "\'e" nothing
        // is emitted, and the character after it is read as plain text.
        if (first == '\'') {
            int value = 0;
            int digits = 0;
            while (digits < 2 && pos_ < in_.size() && HexValue(in_.at(pos_)) >= 0) {
                value = value * 16 + HexValue(in_.at(pos_++));
                ++digits;
            }
            if (digits == 2)
                Byte(static_cast<unsigned char>(value));
            return; // a broken escape yields nothing
        }
        // A backslash before a line break counts as \par.
        if (first == '\r' || first == '\n') {
            ControlWord("par", false, 0);
            return;
        }
        ControlSymbol(first);
        return;
    }
    QByteArray word;
    while (pos_ < in_.size() && IsLetter(in_.at(pos_))) {
        word.append(in_.at(pos_++));
        if (word.size() > MaxWordLength)
            word = "?"; // too long to be a word we know; keep consuming its letters
    }
    bool negative = false;
    // A minus counts only before a digit, so in "\li-x" the '-' and 'x' stay text.
    if (pos_ + 1 < in_.size() && in_.at(pos_) == '-' && IsDigit(in_.at(pos_ + 1))) {
        negative = true;
        ++pos_;
    }
    bool hasParam = false;
    qint64 value = 0;
    while (pos_ < in_.size() && IsDigit(in_.at(pos_))) {
        hasParam = true;
        // For example, "\fs99999999999" gives 1,000,000,000.
        value = std::min(value * 10 + (in_.at(pos_++) - '0'), MaxParam);
    }
    // One space ends a control word and belongs to it.
    if (pos_ < in_.size() && in_.at(pos_) == ' ')
        ++pos_;
    const int param = static_cast<int>(negative ? -value : value);
    if (word == "bin") {
        // Binary data has no text; step over it whole.
        pos_ += std::min<qint64>(std::max(param, 0), in_.size() - pos_);
        return;
    }
    if (!stack_.empty())
        ControlWord(word, hasParam, param);
}

void RtfReader::OpenGroup() {
    // Text before the group is inserted first, so it keeps the formatting it was written with.
    Flush();
    pendingSkip_ = 0;
    if (stack_.empty()) {
        stack_.push_back(State{});
        return;
    }
    if (stack_.size() >= MaxDepth) {
        ++overflowDepth_;
        return;
    }
    // The child copies its parent's state, Skip included, so groups nested in a skipped
    // destination stay skipped.
    stack_.push_back(stack_.back());
}

void RtfReader::CloseGroup() {
    pendingSkip_ = 0;
    if (stack_.empty())
        return;
    // Closings match the counted overflow openings first; the innermost real state is popped only
    // after all of those have closed.
    if (overflowDepth_ > 0) {
        --overflowDepth_;
        return;
    }
    if (Current().destination == Destination::Text)
        Flush(); // the run ends with its group's formatting
    if (Current().destination == Destination::ColorTable &&
        (red_ >= 0 || green_ >= 0 || blue_ >= 0))
        Character(u';'); // a last entry without its ';'
    stack_.pop_back();
    if (stack_.empty())
        done_ = true; // the document's outermost group has closed
}

void RtfReader::ControlWord(const QByteArray& word, bool hasParam, int param) {
    State& state = Current();
    if (SkippingFallback())
        return;
    if (state.destination == Destination::Skip)
        return;
    // Changes only the current group's destination; its closing brace restores the parent's.
    if (word == "fonttbl") {
        state.destination = Destination::FontTable;
    } else if (word == "colortbl") {
        state.destination = Destination::ColorTable;
        red_ = green_ = blue_ = -1;
    } else if (IsSkippedDestination(word)) {
        Flush();
        state.destination = Destination::Skip;
    } else if (state.destination == Destination::FontTable) {
        // A new font entry is made only below the cap, unless the number is already in the table.
        // Character only fills entries that exist.
        if (word == "f") {
            definingFont_ = param;
            if (fonts_.size() < MaxTableEntries || fonts_.contains(param))
                fonts_[param] = Font{};
        } else if (word == "fcharset" && fonts_.contains(definingFont_)) {
            fonts_[definingFont_].codePage = CodePageForCharset(param);
        }
    } else if (state.destination == Destination::ColorTable) {
        // For example, \red300 gives 255 and \red-5 gives 0.
        const int component = Clamp(param, 0, 255);
        if (word == "red")
            red_ = component;
        else if (word == "green")
            green_ = component;
        else if (word == "blue")
            blue_ = component;
    } else if (word == "ansicpg") {
        // Taken as given; DecodeCodePageByte reads any page other than 1250 and 1252 as 1252.
        codePage_ = param;
    } else if (word == "deff") {
        // The default font is also the font that \plain returns to.
        defaultFont_ = param;
        state.chars.font = param;
    } else if (word == "u") {
        const int code = param < 0 ? param + 65536 : param;
        Character(code >= 0 && code <= 0xFFFF ? QChar(char16_t(code))
                                              : QChar(QChar::ReplacementCharacter));
        pendingSkip_ = state.unicodeSkip;
    } else if (word == "uc") {
        state.unicodeSkip = Clamp(param, 0, 16);
    } else if (word == "par" || word == "sect" || word == "page" || word == "row") {
        EndParagraph();
    } else if (const QChar special = SpecialCharacter(word); !special.isNull()) {
        Character(special);
    } else if (!CharacterWord(word, hasParam, param)) {
        ParagraphWord(word, param);
    }
}

bool RtfReader::CharacterWord(const QByteArray& word, bool hasParam, int param) {
    CharProps& chars = Current().chars;
    // "\b" and "\b1" turn bold on; "\b0" turns it off.
    const bool on = !hasParam || param != 0;
    if (word == "b")
        chars.bold = on;
    else if (word == "i")
        chars.italic = on;
    else if (word == "ul" || word == "uld" || word == "uldb" || word == "ulw" || word == "uldash")
        chars.underline = on;
    else if (word == "ulnone")
        chars.underline = false;
    else if (word == "strike")
        chars.strike = on;
    else if (word == "fs")
        chars.halfPoints =
            hasParam && param > 0 ? Clamp(param, MinFontHalfPoints, MaxFontHalfPoints) : 24;
    else if (word == "cf")
        chars.color = Clamp(param, 0, MaxTableEntries);
    else if (word == "f")
        chars.font = param;
    else if (word == "plain")
        chars = CharProps{.font = defaultFont_};
    else
        return false;
    return true;
}

void RtfReader::ParagraphWord(const QByteArray& word, int param) {
    ParaProps& para = Current().para;
    // Kept within the indents' range here; ApplyBlockFormat limits them together.
    const int twips = Clamp(param, -MaxLeftIndentTwips, MaxLeftIndentTwips);
    if (word == "pard")
        para = ParaProps{};
    else if (word == "ql")
        para.alignment = Qt::AlignLeft;
    else if (word == "qc")
        para.alignment = Qt::AlignHCenter;
    else if (word == "qr")
        para.alignment = Qt::AlignRight;
    else if (word == "qj")
        para.alignment = Qt::AlignJustify;
    else if (word == "li")
        para.leftTwips = twips;
    else if (word == "ri")
        para.rightTwips = twips;
    else if (word == "fi")
        para.firstTwips = twips;
}

void RtfReader::ControlSymbol(char symbol) {
    if (SkippingFallback())
        return;
    switch (symbol) {
    case '\\':
    case '{':
    case '}':
        // Escaped braces and backslashes go through Byte, so they are decoded and counted like
        // plain text bytes.
        Byte(static_cast<unsigned char>(symbol));
        break;
    case '~':
        Character(QChar(QChar::Nbsp));
        break;
    case '_':
        Character(QChar(u'\u2011'));
        break;
    // \* marks an ignorable destination, so the rest of the group is skipped whatever word
    // follows.
    case '*':
        Flush();
        Current().destination = Destination::Skip;
        break;
    default:
        break; // optional hyphens, index marks and unknown symbols show nothing
    }
}

void RtfReader::Byte(unsigned char byte) {
    if (SkippingFallback())
        return;
    // Decoded with the code page of the current font, or the document's own.
    Character(DecodeCodePageByte(CodePage(), byte));
}

// Each call that returns true uses up one fallback character.
bool RtfReader::SkippingFallback() {
    if (pendingSkip_ <= 0)
        return false;
    --pendingSkip_;
    return true;
}

void RtfReader::Character(QChar c) {
    State& state = Current();
    switch (state.destination) {
    case Destination::Skip:
        return;
    case Destination::FontTable:
        // A ';' ends a font's name; other characters extend the name up to MaxFontNameLength.
        if (c == u';')
            definingFont_ = -1;
        else if (fonts_.contains(definingFont_) &&
                 fonts_[definingFont_].name.size() < MaxFontNameLength)
            fonts_[definingFont_].name.append(c);
        return;
    case Destination::ColorTable:
        // A ';' completes an entry. With no components given it is the automatic colour; missing
        // components read as 0, so "\red255;" gives (255, 0, 0).
        if (c == u';') {
            if (colors_.size() < MaxTableEntries)
                colors_.push_back(
                    red_ < 0 && green_ < 0 && blue_ < 0
                        ? QColor() // the automatic colour
                        : QColor(std::max(red_, 0), std::max(green_, 0), std::max(blue_, 0)));
            red_ = green_ = blue_ = -1;
        }
        return;
    case Destination::Text:
        break;
    }
    // Control characters are dropped, except the tab that \tab and \cell give.
    if (c.unicode() < 0x20 && c != u'\t')
        return;
    EmitText(Sanitised(c));
}

void RtfReader::EmitText(QChar c) {
    // A full paragraph goes on in a new one, never between the halves of a surrogate pair.
    if (highSurrogate_.isNull() && charsInParagraph_ >= MaxParagraphCharacters)
        StartParagraph();
    // A change of character properties ends the pending run.
    if (!pending_.isEmpty() && !(pendingProps_ == Current().chars))
        Flush();
    pendingProps_ = Current().chars;
    // Surrogates arrive one \u escape at a time; only a whole pair is kept.
    if (!highSurrogate_.isNull()) {
        const QChar high = highSurrogate_;
        highSurrogate_ = QChar();
        ++charsInParagraph_;
        if (c.isLowSurrogate()) {
            pending_.append(high);
            pending_.append(c);
            return;
        }
        // A high surrogate with no low one after it becomes the replacement character, and c is
        // then handled on its own.
        pending_.append(QChar(QChar::ReplacementCharacter));
    }
    if (c.isHighSurrogate()) {
        highSurrogate_ = c;
        return;
    }
    // A low surrogate on its own is replaced.
    pending_.append(c.isLowSurrogate() ? QChar(QChar::ReplacementCharacter) : c);
    ++charsInParagraph_;
}

void RtfReader::EndParagraph() {
    if (Current().destination != Destination::Text)
        return;
    // Past MaxParagraphs, a paragraph end only breaks the line inside the current block.
    if (paragraphs_ < MaxParagraphs)
        StartParagraph();
    else
        EmitText(QChar(QChar::LineSeparator));
}

void RtfReader::StartParagraph() {
    // The finished block takes the current paragraph format; insertBlock gives the new block the
    // cursor's current block format.
    Flush();
    ApplyBlockFormat();
    cursor_.insertBlock();
    ++paragraphs_;
    runsInParagraph_ = 0;
    charsInParagraph_ = 0;
}

void RtfReader::Flush() {
    // A high surrogate still waiting for its pair can no longer be completed.
    if (!highSurrogate_.isNull()) {
        pending_.append(QChar(QChar::ReplacementCharacter));
        highSurrogate_ = QChar();
    }
    if (pending_.isEmpty())
        return;
    // ApplyBlockFormat reads Current(), which needs a state on the stack.
    if (!stack_.empty())
        ApplyBlockFormat();
    // At the run cap lastRunProps_ stays fixed, so the 257th distinct run of a paragraph is
    // inserted with the 256th run's format.
    if (runsInParagraph_ == 0 || !(pendingProps_ == lastRunProps_)) {
        if (runsInParagraph_ < MaxRunsPerParagraph) {
            ++runsInParagraph_;
            lastRunProps_ = pendingProps_;
        }
    }
    cursor_.insertText(pending_, CharFormat(lastRunProps_));
    pending_.clear();
}

void RtfReader::ApplyBlockFormat() {
    const ParaProps& para = Current().para;
    // The first line's indent counts from the left indent; both lines start within the limit.
    const int left = Clamp(para.leftTwips, 0, MaxLeftIndentTwips);
    const int first = Clamp(para.firstTwips, -left, MaxLeftIndentTwips - left);
    const int right = Clamp(para.rightTwips, 0, MaxRightIndentTwips);
    QTextBlockFormat format;
    format.setAlignment(para.alignment);
    format.setLeftMargin(TwipsToPixels(left));
    format.setRightMargin(TwipsToPixels(right));
    format.setTextIndent(TwipsToPixels(first));
    cursor_.setBlockFormat(format);
}

// The current font's charset code page takes precedence; otherwise \ansicpg, or the default page,
// applies.
int RtfReader::CodePage() const {
    const auto font = fonts_.constFind(stack_.back().chars.font);
    if (font != fonts_.constEnd() && font->codePage != 0)
        return font->codePage;
    return codePage_;
}

QTextCharFormat RtfReader::CharFormat(const CharProps& props) const {
    QTextCharFormat format;
    // Weight, italic, underline and strike are always set; size, colour and family only when the
    // document gives them.
    format.setFontWeight(props.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(props.italic);
    format.setFontUnderline(props.underline);
    format.setFontStrikeOut(props.strike);
    if (props.halfPoints > 0)
        format.setFontPointSize(props.halfPoints / 2.0);
    // Index 0, the automatic colour, and entries without components leave the default foreground.
    if (props.color > 0 && props.color < static_cast<int>(colors_.size()) &&
        colors_[props.color].isValid())
        format.setForeground(colors_[props.color]);
    const auto font = fonts_.constFind(props.font);
    if (font != fonts_.constEnd() && !font->name.trimmed().isEmpty())
        format.setFontFamilies({font->name.trimmed()});
    return format;
}

} // namespace tessaro
