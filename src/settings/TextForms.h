#pragma once

// The four text forms of stored values. Writers give the text the tool stores; readers give the
// value, or nothing when the text cannot be read in its form (the caller then uses the key's
// default). Pure functions: no store access.

#include <optional>

#include <QLocale>
#include <QString>
#include <QStringView>

namespace tessaro {

/// Place text: up to seven significant digits, no grouping, the locale's decimal separator.
QString PlaceText(float twips, const QLocale& locale = QLocale());
/// Place read in the locale's number format; nothing unless a finite number within int range.
std::optional<float> ParsePlace(QStringView text, const QLocale& locale = QLocale());

/// "True" or "False".
QString BoolText(bool value);
/// true for "True", false for "False", nothing for any other text.
std::optional<bool> ParseBool(QStringView text);

/// Decimal text with a leading minus sign when negative.
QString SmallIntText(qint16 value);
/// Leading number (point separator) rounded half to even; 0 when the text does not begin with a
/// number; nothing when the text is empty or the number lies beyond 16 bits.
std::optional<qint16> ParseSmallInt(QStringView text);

/// Decimal text of a colour as a 32-bit signed integer.
QString ColorText(qint32 value);
/// The whole text as a 32-bit signed integer; nothing for any other text.
std::optional<qint32> ParseColor(QStringView text);

} // namespace tessaro
