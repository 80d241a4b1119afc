#pragma once

#include "calculator/FormulaLine.h"

class QMimeData;

namespace tessaro {

/// A stretch of the formula as a copy or a drag carries it: plain text, and rich text (HTML,
/// Markdown, OpenDocument) with each character in the look it shows, so that a word processor
/// receives the counts as subscripts, in the formats and order of Qt's text boxes.
QMimeData* FormulaMimeData(const FormulaLine& line, const QFont& boxFont, qsizetype start,
                           qsizetype end);

} // namespace tessaro
