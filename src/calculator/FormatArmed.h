#pragma once

namespace tessaro {

/// While false, changes of the formula box are ignored. False until the calculator window loads.
extern bool FormatArmed;

} // namespace tessaro
