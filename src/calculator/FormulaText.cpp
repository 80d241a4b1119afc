#include "calculator/FormulaText.h"

#include "engine/basTestChem.h"

namespace tessaro {

std::string EngineBytes(QStringView formula) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(formula.size()));
    for (const QChar c : formula)
        bytes.push_back(c.unicode() < 0x80 ? static_cast<char>(c.unicode()) : '\x80');
    return bytes;
}

QString ResultFor(QStringView formula, const QString& decimalSeparator) {
    return QString::fromStdString(
        basTestChem::ResultText(EngineBytes(formula), decimalSeparator.toStdString()));
}

namespace {

QString TipFor(const basTestChem::Evaluation& evaluation) {
    if (evaluation.failure == basTestChem::Failure::None)
        return {};
    const QString why = QString::fromUtf8(basTestChem::FailureText(evaluation.failure));
    if (evaluation.position <= 0)
        return why;
    return QStringLiteral("%1 at position %2").arg(why).arg(evaluation.position);
}

} // namespace

QString FailureTip(QStringView formula) {
    if (formula.isEmpty())
        return {};
    return TipFor(basTestChem::Evaluate(EngineBytes(formula)));
}

Calculation CalculationFor(QStringView formula, const QString& decimalSeparator) {
    if (formula.isEmpty())
        return {};
    const basTestChem::Evaluation evaluation = basTestChem::Evaluate(EngineBytes(formula));
    // The same reading as ResultText, whose mass is this evaluation's weight.
    const bool readable =
        evaluation.failure == basTestChem::Failure::None && evaluation.weight > 0.0f;
    const QString result = readable ? QString::fromStdString(basTestChem::FormatMass(
                                          evaluation.weight, decimalSeparator.toStdString()))
                                    : QStringLiteral("input error");
    return {result, TipFor(evaluation)};
}

} // namespace tessaro
