// Any bytes as the settings file: reading must not crash, and storing one key into anything that
// reads must work and keep every other readable value reading as the same text.

#include "settings/IniText.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

QString Folder() {
    static QTemporaryDir dir;
    if (!dir.isValid())
        std::abort();
    return dir.path();
}

// The keys the program writes, and texts of each form.
const char* const KeyPaths[] = {"profile/CLeft", "profile/auto", "profile/value", "colors/colD",
                                "profile/intable"};
const char* const Texts[] = {"600", "True", "-1200,5", "16777215", ""};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    static int argc = 1;
    static char name[] = "fuzz_settings";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    Folder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    // The first byte picks the key and the text; the rest is the file.
    const int pick = data[0];
    const QByteArray ini(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    const std::optional<QVariantMap> before = tessaro::ParseIniText(ini, Folder());
    if (!before)
        std::abort(); // a private copy in a folder with room always reads
    const QString keyPath = QString::fromLatin1(KeyPaths[pick % 5]);
    const QString text = QString::fromLatin1(Texts[(pick / 5) % 5]);
    const std::optional<QByteArray> written =
        tessaro::IniTextWithValues(ini, {{keyPath, text}}, Folder());
    if (!written)
        std::abort(); // a store that reads can always take one more value
    const std::optional<QVariantMap> after = tessaro::ParseIniText(*written, Folder());
    QVariantMap expected = *before;
    expected.insert(keyPath, text);
    if (!after)
        std::abort();
    // Lines that read as nothing before may read after the rewrite; nothing readable changes.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        if (tessaro::IniValueText(after->value(it.key())) != tessaro::IniValueText(*it))
            std::abort();
    }
    return 0;
}
