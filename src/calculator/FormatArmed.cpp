#include "calculator/FormatArmed.h"

namespace tessaro {

// Changes raised while the window's controls are being created must be ignored.
bool FormatArmed = false;

} // namespace tessaro
