#pragma once

// What the formula details window shows and copies, as plain texts: the molar mass as the result
// box shows it, one composition row per element with a total row, and the tab-separated copy.

#include "calculator/FormulaText.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace tessaro {

/// One line of the composition table, each field as shown and copied.
struct CompositionRow {
    QString symbol;  // the weight table's spelling; empty on the total row
    QString name;    // the element's name in the user's language; "Total" on the total row
    QString count;   // count after all multipliers, written like a result
    QString mass;    // mass contribution in g/mol, written like a result
    QString percent; // share of the molar mass in percent, two decimals

    /// The five fields in column order.
    QStringList Fields() const { return {symbol, name, count, mass, percent}; }
    bool operator==(const CompositionRow&) const = default;
};

/// Everything the details window shows for one formula.
struct FormulaDetails {
    Calculation shown;          // the result box's text and tool tip
    float mass = 0.0f;          // the molar mass; 0 when the formula gives none
    QList<CompositionRow> rows; // the elements in the order of first appearance, then the total
};

/// The details of the formula from one evaluation with the weight table given, numbers written
/// with the given decimal separator and names in language ("cs" Czech, anything else English).
/// An empty formula gives nothing; a formula that gives "input error" gives that text, its reason
/// and no rows. The total row holds the summed count, the molar mass and 100 %.
FormulaDetails DetailsFor(QStringView formula, const QString& decimalSeparator,
                          const QString& language,
                          basTestChem::WeightSet weights = basTestChem::WeightSet::Classic);

/// The name of the element written symbol in the built-in element data: the Czech name for "cs",
/// the English one for any other language; empty for a symbol the data does not hold.
QString ElementName(QStringView symbol, const QString& language);

/// Lines of fields as the window copies them: fields separated by TAB, every line ended by CR LF,
/// as the program's other exports end theirs.
QString TabbedLines(const QList<QStringList>& lines);

/// The copied composition: the heading line, then one line per row, fields separated by TAB and
/// every line ended by CR LF, as the program's other exports end theirs.
QString CompositionTsv(const QStringList& heading, const QList<CompositionRow>& rows);

} // namespace tessaro
