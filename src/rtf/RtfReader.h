#pragma once

// A small reader of rich text (RTF) for the help document: groups, font and colour tables,
// character and paragraph formatting, code-page and Unicode escapes. Non-text destinations are
// skipped; any input, however broken, ends in bounded time with a sane document.

#include "CodePages.h"

#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QString>
#include <QTextCursor>

#include <vector>

class QTextDocument;
class QTextCharFormat;

namespace tessaro {

// Together these limits keep any accepted file quick to lay out, and its laid-out height far below
// the 8,388,607 pixels past which Qt's text layout never finishes.

/// Largest input ReadRtf accepts; bigger input is refused rather than read in part. Ten times
/// the help document, and small enough that any accepted file is laid out well within a second.
inline constexpr qsizetype MaxRtfBytes = 64 * 1024;
/// Format changes kept in one paragraph; later text of the paragraph keeps the last format, as
/// laying out a paragraph takes time growing with the square of its format changes.
inline constexpr int MaxRunsPerParagraph = 256;
/// Characters in one paragraph; a longer one goes on in a new paragraph of the same format, as
/// laying out a long word, a long combining sequence or a long mix of directions takes time
/// growing with the square of the paragraph.
inline constexpr int MaxParagraphCharacters = 2048;
/// Paragraphs in one document; later paragraph ends only break the line, as a paragraph costs the
/// layout many times what a line costs.
inline constexpr int MaxParagraphs = 4096;
/// Font sizes, in half points, kept between these (1 to 24 points): larger than any heading a
/// help text needs, and small enough that no line is tall.
inline constexpr int MinFontHalfPoints = 2;
inline constexpr int MaxFontHalfPoints = 48;
/// Indents, in twips: every line starts between the left edge and two inches from it and ends at
/// most an inch before the right edge, so no line of the help window is too narrow for a word.
inline constexpr int MaxLeftIndentTwips = 2880;
inline constexpr int MaxRightIndentTwips = 1440;

/// Replaces doc's content with the rich text rtf; false when rtf is not RTF or is too big.
bool ReadRtf(const QByteArray& rtf, QTextDocument* doc);

class RtfReader {
public:
    explicit RtfReader(QTextDocument* doc);

    /// Reads rtf into the document; false (document untouched) when rtf is not RTF or too big.
    bool Read(const QByteArray& rtf);

private:
    enum class Destination { Text, FontTable, ColorTable, Skip };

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
    State& Current() { return stack_.back(); }

    QTextDocument* doc_;
    QTextCursor cursor_;
    QByteArray in_;
    qsizetype pos_ = 0;
    bool done_ = false;
    std::vector<State> stack_;
    int overflowDepth_ = 0; // groups opened past the nesting cap, still counted for balance
    int pendingSkip_ = 0;   // fallback characters still to drop after a \u escape
    int codePage_ = DefaultCodePage;
    int defaultFont_ = -1;
    QHash<int, Font> fonts_;
    int definingFont_ = -1;
    std::vector<QColor> colors_;
    int red_ = -1, green_ = -1, blue_ = -1;
    QString pending_;
    CharProps pendingProps_;
    int runsInParagraph_ = 0;  // format runs inserted into the current paragraph
    int charsInParagraph_ = 0; // characters taken into the current paragraph
    int paragraphs_ = 1;       // paragraphs of the document so far, the current one included
    CharProps lastRunProps_;
    QChar highSurrogate_;
};

} // namespace tessaro
