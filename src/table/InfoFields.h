#pragma once

// Taking an element record apart for the info panel: fields come off the front one at a time,
// and the crystal code is the leading number of the crystal field's caption.

#include <QString>

namespace tessaro {

/// The text before the first ";" of record, which loses it and the ";"; the empty text and
/// record unchanged when there is no ";".
QString NextField(QString& record);
/// The whole number at the start of text (leading spaces skipped), 0 when none; saturates
/// rather than overflowing.
int LeadingNumber(const QString& text);

} // namespace tessaro
