/*
 * Turns the engine's isotope pattern for a formula into the plain texts the isotope section shows.
 * IsotopeDetailsFor passes the formula to the engine as bytes and records NoPatternReason's
 * sentence. Only when the engine reports no failure and at least one peak does it write the masses
 * and one PeakRow per peak. Each PeakRow keeps its numbers for the plot beside its texts,
 * formatted with FixedText. NoPatternReason turns each failure kind into a translated sentence,
 * naming the element where one is given.
 */
#include "calculator/IsotopeText.h"

#include "calculator/FormulaText.h"
#include "engine/ResultText.h"

#include <QCoreApplication>

namespace tessaro {
namespace {

// The reasons for a missing pattern, in the user's language.
struct Texts {
    // Gives tr a translation context for these sentences without a QObject.
    Q_DECLARE_TR_FUNCTIONS(tessaro::IsotopeText)
};

} // namespace

QString FixedText(double value, int decimals, const QString& decimalSeparator) {
    std::string text;
    // The separator passes to the engine as UTF-8, and the result is read back the same way.
    basTestChem::AppendFixed(text, value, decimals, decimalSeparator.toStdString());
    return QString::fromStdString(text);
}

QString NoPatternReason(const basTestChem::IsotopePattern& pattern) {
    // Read with an explicit length, so the symbol need not be null-terminated.
    const QString symbol =
        QString::fromLatin1(pattern.symbol.data(), qsizetype(pattern.symbol.size()));
    switch (pattern.failure) {
    case basTestChem::PatternFailure::None:
        return {};
    case basTestChem::PatternFailure::InputError:
        return Texts::tr("No isotope pattern: the formula cannot be read.");
    case basTestChem::PatternFailure::NoNaturalIsotopes:
        return Texts::tr("No isotope pattern: %1 has no natural isotopic composition.").arg(symbol);
    case basTestChem::PatternFailure::FractionalCount:
        return Texts::tr("No isotope pattern: the count of %1 is not a whole number.").arg(symbol);
    case basTestChem::PatternFailure::TooManyAtoms:
        return Texts::tr("No isotope pattern: the formula has too many atoms.");
    }
    // Reached only for a failure value outside the listed cases.
    return {};
}

IsotopeDetails IsotopeDetailsFor(QStringView formula, const QString& decimalSeparator, bool fine) {
    IsotopeDetails details;
    // The engine is not called: no masses, no peaks and no reason.
    if (formula.isEmpty())
        return details;
    basTestChem::PatternOptions options;
    options.fine = fine;
    const basTestChem::IsotopePattern pattern = basTestChem::Pattern(EngineBytes(formula), options);
    // Set before the check, so a failed pattern still shows its reason while its masses stay
    // empty.
    details.reason = NoPatternReason(pattern);
    // No peaks without a failure also returns empty details, with an empty reason.
    if (pattern.failure != basTestChem::PatternFailure::None || pattern.peaks.empty())
        return details;
    details.monoisotopic =
        FixedText(pattern.monoisotopic, basTestChem::PeakMassDecimals, decimalSeparator);
    details.nominal = QString::number(pattern.nominal);
    // Kept in the engine's order. IsotopePlot reads the first and last peaks as the lowest and
    // highest mass.
    for (const basTestChem::Peak& peak : pattern.peaks)
        details.peaks.append(
            {peak.mass, peak.intensity,
             FixedText(peak.mass, basTestChem::PeakMassDecimals, decimalSeparator),
             FixedText(peak.intensity, basTestChem::PeakIntensityDecimals, decimalSeparator)});
    return details;
}

} // namespace tessaro
