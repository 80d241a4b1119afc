#pragma once

// The table's colour type and the one place where it meets QColor. A ColorValue is stored in the
// settings as its decimal text (settings/TextForms).

#include <QColor>

namespace tessaro {

/// A colour laid out 0x00BBGGRR, red in the low byte.
using ColorValue = qint32;

/// The colour of a ColorValue; bits above the low 24 are ignored.
QColor ToQColor(ColorValue value);
/// The ColorValue of a colour's red, green and blue.
ColorValue ToColorValue(const QColor& color);

} // namespace tessaro
