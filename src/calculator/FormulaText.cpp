/*
 * Converts box text into what the engine reads, and turns an engine analysis into the result box's
 * text and tip. EngineBytes maps each character to one byte. PlainInsertText and PlainFormulaText
 * pass text through the engine's plain reader. CalculationFor makes the bytes, analyses them once
 * and hands the analysis to CalculationOf. CalculationOf formats either the mass with composition
 * lines, or "input error" with FailureTip's reason and position.
 */
#include "calculator/FormulaText.h"

#include "engine/Composition.h"
#include "engine/FormulaInput.h"
#include "engine/basTestChem.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

namespace tessaro {
namespace {

// Why and where the formula failed, in the user's language.
QString FailureTip(std::string_view formula, const basTestChem::Evaluation& evaluation) {
    const QString reason = QCoreApplication::translate(
        "tessaro::basTestChem", basTestChem::FailureText(formula, evaluation));
    // With no failure, or no positive position, the tip is the reason alone.
    if (evaluation.failure == basTestChem::Failure::None || evaluation.position <= 0)
        return reason;
    return QCoreApplication::translate("tessaro::Calculation", "%1 at position %2")
        .arg(reason)
        .arg(evaluation.position);
}

} // namespace

std::string EngineBytes(QStringView formula) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(formula.size()));
    for (const QChar c : formula)
        bytes.push_back(c.unicode() < 0x80 ? static_cast<char>(c.unicode()) : '\x80');
    return bytes;
}

PlainInsertion PlainInsertText(const QString& text, qsizetype spacesBefore,
                               basTestChem::PlainFormulaReader& reader, bool lineBreaks) {
    QString plain = text;
    if (!lineBreaks) {
        plain.remove(u'\r');
        plain.remove(u'\n');
    }
    // When the reader reports Idle and every character is ASCII, the text goes in unchanged and
    // drops no spaces, and Read is not called.
    if (reader.Idle() &&
        std::all_of(plain.begin(), plain.end(), [](QChar c) { return c.unicode() < 0x80; }))
        return {plain, 0};
    // toStdString gives UTF-8, so subscripts and other non-ASCII characters reach the reader as
    // multibyte sequences.
    const basTestChem::PlainPiece piece =
        reader.Read(plain.toStdString(), static_cast<std::size_t>(spacesBefore));
    return {QString::fromStdString(piece.text), static_cast<qsizetype>(piece.dropBefore)};
}

QString PlainFormulaText(const QString& text, bool lineBreaks) {
    // A fresh reader per call, so nothing carries over from earlier text.
    basTestChem::PlainFormulaReader reader;
    return PlainInsertText(text, 0, reader, lineBreaks).text;
}

Calculation CalculationFor(QStringView formula, const QString& decimalSeparator,
                           basTestChem::WeightSet weights) {
    // An empty formula gives an empty result and tip without calling the engine.
    if (formula.isEmpty())
        return {};
    // One evaluation gives the mass, the failure and the composition.
    const std::string bytes = EngineBytes(formula);
    return CalculationOf(bytes, basTestChem::Analyse(bytes, weights), decimalSeparator, weights);
}

Calculation CalculationOf(std::string_view bytes, const basTestChem::Analysis& analysis,
                          const QString& decimalSeparator, basTestChem::WeightSet weights) {
    const basTestChem::Evaluation& evaluation = analysis.evaluation;
    // The same reading as ResultText, whose mass is this evaluation's weight.
    const bool readable =
        evaluation.failure == basTestChem::Failure::None && evaluation.weight > 0.0f;
    if (!readable)
        return {QCoreApplication::translate("tessaro::Calculation", "input error"),
                FailureTip(bytes, evaluation)};
    const std::string separator = decimalSeparator.toStdString();
    QStringList lines;
    // The classic table is the one the tip has always meant; only the other one is named.
    if (weights == basTestChem::WeightSet::Standard)
        lines << QCoreApplication::translate("tessaro::Calculation",
                                             "standard atomic weights (IUPAC 2021)");
    const QString composition =
        QString::fromStdString(basTestChem::CompositionText(analysis.shares, separator));
    // Each non-empty composition line has its tabs turned into spaces and " %" appended, so
    // "Cu\t1\t25.45" becomes "Cu 1 25.45 %".
    for (const QString& line : composition.split(u'\n', Qt::SkipEmptyParts))
        lines << line.split(u'\t').join(u' ') + QStringLiteral(" %");
    // The mass is formatted by the engine with the same separator, and the tip's lines are joined
    // with newlines.
    return {QString::fromStdString(basTestChem::FormatMass(evaluation.weight, separator)),
            lines.join(u'\n')};
}

} // namespace tessaro
