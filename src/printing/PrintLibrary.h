#pragma once

// Finding the printing library at the moment the user prints. Only the program's own folder is
// searched, never a path from the environment or the current folder.

#include "printing/PrintFunctions.h"

#include <QString>

namespace tessaro {

/// The functions of the printing library PrintLibraryFile under folder (an absolute path, the
/// program's own folder), loaded on first use and kept loaded. nullptr when the library is
/// missing, unreadable or of another version; *failure then says which file and why.
const PrintFunctions* LoadPrintLibrary(const QString& folder, QString* failure);

} // namespace tessaro
