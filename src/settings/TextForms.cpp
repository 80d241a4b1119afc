#include "settings/TextForms.h"

#include <cmath>
#include <limits>

namespace tessaro {

namespace {

bool IsDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Index just past the run of ASCII digits starting at pos.
qsizetype SkipDigits(QStringView text, qsizetype pos) {
    while (pos < text.size() && IsDigit(text[pos]))
        ++pos;
    return pos;
}

// Length of the number at the start of text: sign, digits, point, digits, exponent.
qsizetype LeadingNumberLength(QStringView text) {
    qsizetype pos = 0;
    if (pos < text.size() && (text[pos] == QLatin1Char('+') || text[pos] == QLatin1Char('-')))
        ++pos;
    const qsizetype intStart = pos;
    pos = SkipDigits(text, pos);
    bool digits = pos > intStart;
    if (pos < text.size() && text[pos] == QLatin1Char('.')) {
        const qsizetype fracEnd = SkipDigits(text, pos + 1);
        digits = digits || fracEnd > pos + 1;
        pos = fracEnd;
    }
    if (!digits)
        return 0;
    // An exponent continues the number only when at least one digit follows it.
    if (pos < text.size() && (text[pos] == QLatin1Char('e') || text[pos] == QLatin1Char('E'))) {
        qsizetype exp = pos + 1;
        if (exp < text.size() && (text[exp] == QLatin1Char('+') || text[exp] == QLatin1Char('-')))
            ++exp;
        const qsizetype expEnd = SkipDigits(text, exp);
        if (expEnd > exp)
            pos = expEnd;
    }
    return pos;
}

double RoundHalfToEven(double x) {
    const double below = std::floor(x);
    const double fraction = x - below;
    if (fraction < 0.5)
        return below;
    if (fraction > 0.5)
        return below + 1.0;
    return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

} // namespace

QString PlaceText(float twips, const QLocale& locale) {
    // Digits and sign stay ASCII; only the decimal separator follows the user's format.
    QString text = QString::number(double(twips), 'g', 7);
    return text.replace(QLatin1Char('.'), locale.decimalPoint());
}

std::optional<float> ParsePlace(QStringView text, const QLocale& locale) {
    bool ok = false;
    const float value = locale.toFloat(text, &ok);
    // A window edge becomes an int of twips; anything else could not be applied safely.
    constexpr float intLimit = 2147483648.0f;
    if (!ok || !std::isfinite(value) || !(std::fabs(value) < intLimit))
        return std::nullopt;
    return value;
}

QString BoolText(bool value) {
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

std::optional<bool> ParseBool(QStringView text) {
    if (text == u"True")
        return true;
    if (text == u"False")
        return false;
    return std::nullopt;
}

QString SmallIntText(qint16 value) {
    return QString::number(value);
}

std::optional<qint16> ParseSmallInt(QStringView text) {
    const QStringView trimmed = text.trimmed();
    // An empty value reads as absent: a hand-edited "value=" keeps the key's default.
    if (trimmed.isEmpty())
        return std::nullopt;
    const qsizetype length = LeadingNumberLength(trimmed);
    if (length == 0)
        return qint16(0);
    bool ok = false;
    const double number = trimmed.first(length).toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return std::nullopt;
    const double whole = RoundHalfToEven(number);
    if (whole < std::numeric_limits<qint16>::min() || whole > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return qint16(whole);
}

QString ColorText(qint32 value) {
    return QString::number(value);
}

std::optional<qint32> ParseColor(QStringView text) {
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

} // namespace tessaro
