/*
 * Builds the calculator window's icon and button faces from the included XPM arrays and from the
 * flask pixel tables in DrawnFlaskPixels. Each call makes new pixmaps from that data, and nothing
 * is kept between calls. ProgramIcon gathers the two XPM sizes and every drawn flask size into one
 * QIcon, which then offers the size nearest to the one asked for.
 */
#include "resources/calculator/CalculatorArt.h"

// Each file holds one picture with its description in a comment at the top.
#include "resources/calculator/calc_command1_hover.xpm"
#include "resources/calculator/calc_command1_initial.xpm"
#include "resources/calculator/calc_command1_resting.xpm"
#include "resources/calculator/calc_command2_hover.xpm"
#include "resources/calculator/calc_command2_initial.xpm"
#include "resources/calculator/calc_command2_resting.xpm"
#include "resources/calculator/calc_icon16.xpm"
#include "resources/calculator/calc_icon32.xpm"
#include "resources/calculator/calc_ikona.xpm"

#include "resources/calculator/FlaskPixels.h"

namespace tessaro {

QIcon ProgramIcon() {
    QIcon icon;
    // An XPM array's header gives its own size and colours, so none is passed.
    icon.addPixmap(QPixmap(calc_icon16));
    icon.addPixmap(QPixmap(calc_icon32));
    // The flask as the build drew it; wrapped, not copied, until the pixmap takes it.
    for (int k = 0; k < DrawnFlaskPixelsCount; ++k) {
        const FlaskPixels& drawn = DrawnFlaskPixels[k];
        // Each line is size * 4 bytes, one 32-bit pixel per column; the 24-pixel flask has 96-byte
        // lines. The tables hold premultiplied ARGB words, so the format matches them.
        const QImage image(reinterpret_cast<const uchar*>(drawn.pixels), drawn.size, drawn.size,
                           drawn.size * qsizetype(sizeof(std::uint32_t)),
                           QImage::Format_ARGB32_Premultiplied);
        // The image exists only inside this loop body, so the pixmap must be made from it here.
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

QPixmap Icon501() {
    // The same 32 x 32 XPM that ProgramIcon uses, returned alone as a pixmap.
    return QPixmap(calc_icon32);
}

QPixmap ButtonPicture(CalculatorButton button, ButtonFace face) {
    // Calculate takes the command1 pictures; any other button falls through to the command2 set.
    if (button == CalculatorButton::Calculate) {
        switch (face) {
        case ButtonFace::Initial:
            return QPixmap(calc_command1_initial);
        case ButtonFace::Resting:
            return QPixmap(calc_command1_resting);
        case ButtonFace::Hover:
            return QPixmap(calc_command1_hover);
        }
    }
    switch (face) {
    case ButtonFace::Initial:
        return QPixmap(calc_command2_initial);
    case ButtonFace::Resting:
        return QPixmap(calc_command2_resting);
    case ButtonFace::Hover:
        return QPixmap(calc_command2_hover);
    }
    // Reached only for a face value outside the three enumerators; it gives a null pixmap.
    return {};
}

QPixmap IkonaPicture() {
    return QPixmap(calc_ikona);
}

} // namespace tessaro
