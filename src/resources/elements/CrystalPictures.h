#pragma once

// The crystal-structure pictures: key 1000 + c holds the 16 x 16 picture of crystal code c
// (1000 blank, 1001 face-centred cubic, ... 1009 monoclinic).

#include <QImage>

namespace tessaro {

/// Key of the picture of crystal code 0; code c is at this key + c.
inline constexpr int KeyCrystalPicture = 1000;
/// Number of crystal pictures, codes 0 to 9.
inline constexpr int CrystalPictureCount = 10;

/// The 16 x 16 picture under key 1000 to 1009; a null image for any other key.
QImage CrystalPicture(int key);

} // namespace tessaro
