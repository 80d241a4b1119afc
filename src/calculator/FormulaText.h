#pragma once

#include <QString>
#include <QStringView>
#include <string>

namespace tessaro {

/// The formula as the engine reads it: one byte per character, ASCII kept and anything else
/// 0x80, so that positions and the length limit count characters.
std::string EngineBytes(QStringView formula);

/// What the result box shows for the formula, with the given decimal separator.
QString ResultFor(QStringView formula, const QString& decimalSeparator);

/// Why and where the formula failed ("unknown symbol at position 3"); empty when it did not.
QString FailureTip(QStringView formula);

/// What a calculation shows: the result box's text and its tool tip.
struct Calculation {
    QString result;
    QString tip;
};

/// ResultFor and FailureTip of the formula from one evaluation.
Calculation CalculationFor(QStringView formula, const QString& decimalSeparator);

} // namespace tessaro
