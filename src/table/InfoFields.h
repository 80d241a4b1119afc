#pragma once

// Taking an element record apart for the info panel: fields come off the front one at a time,
// and the crystal code is the leading number of the crystal field's caption. InfoValueTexts
// gives the twelve texts the panel shows for an element.

#include <QString>
#include <QStringList>

namespace tessaro {

/// The text before the first ";" of record, which loses it and the ";"; the empty text and
/// record unchanged when there is no ";".
QString NextField(QString& record);
/// The whole number at the start of text (leading spaces skipped), 0 when none; saturates
/// rather than overflowing.
int LeadingNumber(const QString& text);
/// The panel's twelve value texts of element (0 to 103), record field k followed by its unit;
/// for any other number only the units, as there is no record.
QStringList InfoValueTexts(int element);

} // namespace tessaro
