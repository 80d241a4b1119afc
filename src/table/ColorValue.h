#pragma once

// The one place where a ColorValue (0x00BBGGRR, red in the low byte) meets QColor.

#include <QColor>

#include "settings/TextForms.h"

namespace tessaro {

/// The colour of a ColorValue; bits above the low 24 are ignored.
QColor ToQColor(ColorValue value);
/// The ColorValue of a colour's red, green and blue.
ColorValue ToColorValue(const QColor& color);

} // namespace tessaro
