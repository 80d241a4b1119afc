#pragma once

// What assistive technology reads of the result box: a read-only one-line text whose characters
// are told where the box draws them, right-aligned as they are. Qt's own interface for a line
// edit places them as if the text began at the box's left edge.

namespace tessaro {

/// Makes every read-only QLineEdit (the result box) report itself through this interface; call
/// once before the first box is read (further calls do nothing).
void InstallResultBoxAccessible();

} // namespace tessaro
