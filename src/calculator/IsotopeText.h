#pragma once

// What the isotope section of the formula details window shows and copies, as plain texts: the
// monoisotopic and nominal masses, one row per peak, and why a formula has no pattern.

#include "engine/IsotopePattern.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace tessaro {

/// One peak of the pattern: its numbers for the plot and its texts for the table and the copy.
struct PeakRow {
    double mass = 0.0;      // in daltons
    double intensity = 0.0; // relative to the largest peak, 100
    QString massText;       // five decimals
    QString intensityText;  // two decimals

    /// The two fields in column order.
    QStringList Fields() const { return {massText, intensityText}; }
    bool operator==(const PeakRow&) const = default;
};

/// Everything the isotope section shows for one formula.
struct IsotopeDetails {
    QString monoisotopic; // five decimals; empty without a pattern
    QString nominal;      // a whole number; empty without a pattern
    QString reason;       // why there is no pattern, in the user's language; empty with one
    QList<PeakRow> peaks; // in order of mass
};

/// The isotope pattern of formula (the calculator's text), numbers written with the given decimal
/// separator, at unit resolution or as the fine structure. An empty formula gives nothing.
IsotopeDetails IsotopeDetailsFor(QStringView formula, const QString& decimalSeparator,
                                 bool fine = false);

/// Why pattern has none, as one translated sentence naming the element; empty when it has one.
QString NoPatternReason(const basTestChem::IsotopePattern& pattern);

/// A number with the given decimals and decimal separator, as the peaks are written.
QString FixedText(double value, int decimals, const QString& decimalSeparator);

} // namespace tessaro
