#pragma once

// Saving printed pages as a PDF file without ever leaving a partial file: the pages go to a
// temporary file beside the target, which replaces the target only once it is complete.

#include <functional>

#include <QString>

class QPrinter;

namespace tessaro {

/// Prints the pages through print on a PDF printer writing a temporary file beside path, checks
/// the file is complete and on the disk, and renames it to path. On failure nothing is left
/// behind, an earlier file at path is kept, and *failure says what went wrong.
bool SavePdfFile(const QString& path, const std::function<bool(QPrinter&)>& print,
                 QString* failure);

} // namespace tessaro
