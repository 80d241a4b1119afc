#include "printing/PrintLibrary.h"

#include <QDir>
#include <QLibrary>

namespace tessaro {

const PrintFunctions* LoadPrintLibrary(const QString& folder, QString* failure) {
    // A relative name would be looked up along the library path or from the current folder.
    if (!QDir::isAbsolutePath(folder)) {
        *failure = QStringLiteral("%1: not an absolute folder").arg(folder);
        return nullptr;
    }
    const QString path = QDir(folder).filePath(QString::fromLatin1(PrintLibraryFile));
    QLibrary library(path);
    // Nothing of it runs before the version is checked; loaded once, it stays for the program.
    library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    if (!library.load()) {
        *failure = library.errorString();
        return nullptr;
    }
    const auto entry = reinterpret_cast<PrintEntry>(library.resolve(PrintEntryName));
    if (!entry) {
        *failure =
            QStringLiteral("%1: no function %2").arg(path, QString::fromLatin1(PrintEntryName));
        return nullptr;
    }
    const PrintFunctions* functions = entry();
    if (!functions || functions->version != PrintInterfaceVersion) {
        *failure = QStringLiteral("%1: version %2, expected %3")
                       .arg(path)
                       .arg(functions ? functions->version : 0)
                       .arg(PrintInterfaceVersion);
        return nullptr;
    }
    return functions;
}

} // namespace tessaro
