#include "calculator/DetailsText.h"

#include "engine/Composition.h"
#include "engine/ResultText.h"
#include "resources/elements/ElementStrings.h"

#include <QCoreApplication>
#include <QHash>

namespace tessaro {
namespace {

// The word of the total row, in the user's language.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(tessaro::DetailsText)
};

// Record fields of the element data that hold the names.
constexpr int EnglishNameField = 0;
constexpr int CzechNameField = 1;

// Element index by symbol, built once: a formula names few elements, but every keystroke asks.
const QHash<QString, int>& SymbolIndex() {
    static const QHash<QString, int> index = [] {
        QHash<QString, int> symbols;
        for (int element = 0; element < ElementCount; ++element)
            symbols.insert(ElementString(SymbolKey(element)), element);
        return symbols;
    }();
    return index;
}

// The count and percent texts of one share, as the composition lines of the engine write them.
QStringList ShareFields(const basTestChem::ElementShare& share, const std::string& separator) {
    const QString line =
        QString::fromStdString(basTestChem::CompositionText({share}, separator)).chopped(1);
    return line.split(u'\t');
}

} // namespace

QString ElementName(QStringView symbol, const QString& language) {
    const auto found = SymbolIndex().constFind(symbol.toString());
    if (found == SymbolIndex().cend())
        return {};
    const int field = language == QLatin1String("cs") ? CzechNameField : EnglishNameField;
    return ElementString(RecordKey(*found)).section(u';', field, field);
}

FormulaDetails DetailsFor(QStringView formula, const QString& decimalSeparator,
                          const QString& language, basTestChem::WeightSet weights) {
    FormulaDetails details;
    if (formula.isEmpty())
        return details;
    const std::string bytes = EngineBytes(formula);
    const basTestChem::Analysis analysis = basTestChem::Analyse(bytes, weights);
    details.shown = CalculationOf(bytes, analysis, decimalSeparator, weights);
    const basTestChem::Evaluation& evaluation = analysis.evaluation;
    if (evaluation.failure != basTestChem::Failure::None || !(evaluation.weight > 0.0f))
        return details;
    details.mass = evaluation.weight;
    const std::string separator = decimalSeparator.toStdString();
    const double mass = evaluation.weight;
    float atoms = 0.0f;
    for (const basTestChem::ElementShare& share : analysis.shares) {
        const QStringList fields = ShareFields(share, separator);
        // The share gives the contribution back: percent × M / 100 is count × weight.
        const auto contribution = static_cast<float>(share.percent * mass / 100.0);
        const QString symbol = fields[0];
        details.rows.append(
            {symbol, ElementName(symbol, language), fields[1],
             QString::fromStdString(basTestChem::FormatMass(contribution, separator)), fields[2]});
        atoms += share.count;
    }
    // The total through the same writer: all the atoms and the whole of the mass.
    const QStringList total = ShareFields({"", atoms, 100.0}, separator);
    details.rows.append({QString(), Texts::tr("Total"), total[1], details.shown.result, total[2]});
    return details;
}

QString TabbedLines(const QList<QStringList>& lines) {
    const QString crLf = QStringLiteral("\r\n");
    QString text;
    for (const QStringList& fields : lines)
        text += fields.join(u'\t') + crLf;
    return text;
}

QString CompositionTsv(const QStringList& heading, const QList<CompositionRow>& rows) {
    QList<QStringList> lines{heading};
    for (const CompositionRow& row : rows)
        lines << row.Fields();
    return TabbedLines(lines);
}

} // namespace tessaro
