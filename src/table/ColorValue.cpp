/*
 * Converts between the 0x00BBGGRR integer and QColor by byte shifts; 0x0080FF gives red 255, green
 * 128, blue 0.
 */
#include "table/ColorValue.h"

namespace tessaro {

QColor ToQColor(ColorValue value) {
    const auto bits = static_cast<quint32>(value);
    return QColor(int(bits & 0xFFu), int((bits >> 8) & 0xFFu), int((bits >> 16) & 0xFFu));
}

ColorValue ToColorValue(const QColor& color) {
    const QColor rgb = color.toRgb();
    return ColorValue(rgb.red() | (rgb.green() << 8) | (rgb.blue() << 16));
}

} // namespace tessaro
