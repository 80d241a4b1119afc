/*
 * Draws the program's flask with QPainter on a transparent image of any size; the build's pixel
 * writer calls it for each icon size.
 */
#include "resources/calculator/FlaskPicture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace tessaro {

// The flask of tessaro.svg on its 32 x 32 grid: glass, liquid, stopper and foot.
QImage DrawnFlask(int size) {
    // Premultiplied, so the writer can dump the pixels just as ProgramIcon reads them back.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage's memory is not cleared, and the corners around the flask must stay
    // transparent.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Maps the 32-unit grid onto size pixels: at 128, each unit covers 4 pixels.
    painter.scale(size / 32.0, size / 32.0);
    const QColor outline(0x1C, 0x2A, 0x6C);

    QPainterPath glass;
    glass.moveTo(12.5, 4);
    glass.lineTo(19.5, 4);
    glass.lineTo(19.5, 13);
    glass.lineTo(29.5, 29.5);
    glass.lineTo(2.5, 29.5);
    glass.lineTo(12.5, 13);
    glass.closeSubpath();
    // The glass is filled first, so the liquid is painted over its lower part.
    painter.fillPath(glass, QColor(0xF2, 0xF8, 0xFF));

    QPainterPath liquid;
    liquid.moveTo(9.4, 18);
    liquid.lineTo(22.6, 18);
    liquid.lineTo(29.5, 29.5);
    liquid.lineTo(2.5, 29.5);
    liquid.closeSubpath();
    // The gradient runs left to right across x 2 to 30, so the shade changes across the flask and
    // not down it.
    QLinearGradient shades(2, 0, 30, 0);
    shades.setColorAt(0, QColor(0x7F, 0xD8, 0xF8));
    shades.setColorAt(0.35, QColor(0x3F, 0xA8, 0xEC));
    shades.setColorAt(0.65, QColor(0x1F, 0x78, 0xD0));
    shades.setColorAt(1, QColor(0x14, 0x50, 0xA0));
    painter.fillPath(liquid, shades);

    // The outline comes after both fills, so it covers their edges; its width of 1 unit is 4
    // pixels at size 128.
    painter.setPen(QPen(outline, 1, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    painter.drawPath(glass);
    // Two solid bars: one across the top at y 2 to 4, and one along the bottom at y 29 to 30.5.
    painter.fillRect(QRectF(11, 2, 10, 2), outline);
    painter.fillRect(QRectF(1, 29, 30, 1.5), outline);
    return image;
}

} // namespace tessaro
