#pragma once

#include "engine/Composition.h"
#include "engine/FormulaInput.h"
#include "engine/WeightEntries.h"

#include <QString>
#include <QStringView>
#include <string>

namespace tessaro {

/// The formula as the engine reads it: one byte per character, ASCII kept and anything else
/// 0x80, so that positions and the length limit count characters.
std::string EngineBytes(QStringView formula);

/// Text typed, pasted or dropped into the box as the engine reads it: subscript digits, the
/// dots and the multiplication sign that people copy become digits and group marks, and the
/// spaces around a copied dot go; with lineBreaks false, CR and LF are dropped too, since the
/// box is one line.
QString PlainFormulaText(const QString& text, bool lineBreaks = true);

/// Text going in at the caret, converted as PlainFormulaText converts it, and how many of the
/// spaces in front of the caret go with it.
struct PlainInsertion {
    QString text;
    qsizetype dropBefore = 0;
};

/// PlainFormulaText read on by reader from the pieces before it, so that a formula typed key by
/// key reads as it does pasted whole; spacesBefore counts the spaces in front of the caret.
PlainInsertion PlainInsertText(const QString& text, qsizetype spacesBefore,
                               basTestChem::PlainFormulaReader& reader, bool lineBreaks = true);

/// What a calculation shows: the result box's text and its tool tip, which for a readable
/// formula is its composition, one element a line ("Cu 1 25.45 %"), after a first line naming
/// the standard atomic weights when they were used, and for any other why and where it failed.
struct Calculation {
    QString result;
    QString tip;
};

/// What the result box shows for the formula, with the given decimal separator and weight table:
/// the mass, or "input error", or nothing for an empty formula; one evaluation gives the result
/// and the tip.
Calculation CalculationFor(QStringView formula, const QString& decimalSeparator,
                           basTestChem::WeightSet weights = basTestChem::WeightSet::Classic);

/// What the result box shows for a non-empty formula already analysed: bytes as EngineBytes
/// gave them and the engine's Analyse of them with the weight table named, so that a caller
/// needing the composition too evaluates once.
Calculation CalculationOf(std::string_view bytes, const basTestChem::Analysis& analysis,
                          const QString& decimalSeparator,
                          basTestChem::WeightSet weights = basTestChem::WeightSet::Classic);

} // namespace tessaro
