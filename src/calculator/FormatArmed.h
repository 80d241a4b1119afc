#pragma once

namespace tessaro {

/// While false, changes of the formula box are ignored; FormatFormula clears it, the caller
/// re-arms it. False until the calculator window loads.
extern bool FormatArmed;

} // namespace tessaro
