#pragma once

// A small reader of rich text (RTF) for the help document: groups, font and colour tables,
// character and paragraph formatting, code-page and Unicode escapes. Non-text destinations are
// skipped; any input, however broken, ends in bounded time with a sane document. ReadRtf is the
// whole interface: the reader and its code-page tables (CodePages.h) stay in this library.

#include <QByteArray>

class QTextDocument;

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

} // namespace tessaro
