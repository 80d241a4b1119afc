#pragma once

// The calculator window's pictures, kept as XPM text beside this file: the program icon (also
// icon resource 501 for the About window), the faces of the calculate and clear buttons, and the
// decorative picture. Needs a running QGuiApplication.

#include <QIcon>
#include <QPixmap>

namespace tessaro {

/// The two picture buttons of the calculator window.
enum class CalculatorButton { Calculate, Clear };
/// The three faces of a picture button.
enum class ButtonFace { Initial, Resting, Hover };

/// Sizes of the program icon drawn from the flask's outlines (tessaro.svg, FlaskPicture.h) for
/// large and scaled screens; 16 and 32 are the pixel pictures.
inline constexpr int ProgramIconDrawnSizes[] = {24, 48, 64, 128, 256};

/// The program icon: a 16 x 16 image in 16 colours, a 32 x 32 image in 256 colours, and the
/// flask drawn smoothly at the larger sizes.
QIcon ProgramIcon();
/// Icon resource 501: the program icon as one 32 x 32 image.
QPixmap Icon501();
/// One face of a picture button: 16 x 16 for Calculate, 14 x 12 for Clear.
QPixmap ButtonPicture(CalculatorButton button, ButtonFace face);
/// The calculator's 32 x 32 decorative picture.
QPixmap IkonaPicture();

} // namespace tessaro
