#pragma once

// The program icon's flask drawn from its outlines (tessaro.svg). The build draws it once at
// every size the icon holds (FlaskPixelsWriter.cpp writes the pixels into the program), so the
// program shows these pictures without drawing them at each start.

#include <QImage>

namespace tessaro {

/// The flask of tessaro.svg drawn smoothly on a transparent size x size image, premultiplied.
QImage DrawnFlask(int size);

} // namespace tessaro
