#pragma once

// What assistive technology reads of the formula box: an editable one-line text. The box is a
// rich-text control underneath, which would report itself multi-line; this interface reads and
// edits its plain text and leaves the formatting to the box's own change handling.

namespace tessaro {

/// Makes every FormulaBox report itself through the one-line text interface; call once
/// before the first box is read (further calls do nothing).
void InstallFormulaBoxAccessible();

} // namespace tessaro
