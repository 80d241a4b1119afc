// Any bytes as the settings file: reading must not crash; storing one key either is refused or
// keeps every other readable value reading as the same text; and the same values as this program
// writes them always take one more key.

#include "settings/IniText.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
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

namespace {

// A key path of the kind this program writes: a key of letters, digits and '_', in a section of
// the same (QSettings rewrites other keys in its own way, "/auto" as "auto").
bool PlainKeyPath(const QString& keyPath) {
    static const QRegularExpression plain(QStringLiteral("^(\\w+/)?\\w+$"));
    for (const QChar c : keyPath) {
        if (c.unicode() > 0x7f)
            return false;
    }
    return plain.match(keyPath).hasMatch();
}

// Whether every value of before reads as the same text in after, and keyPath reads as text.
bool Kept(const QVariantMap& before, const QVariantMap& after, const QString& keyPath,
          const QString& text) {
    QVariantMap expected = before;
    expected.insert(keyPath, text);
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        if (tessaro::IniValueText(after.value(it.key())) != tessaro::IniValueText(*it))
            return false;
    }
    return true;
}

// Stores one value: refused (the file kept) or done with every other value kept.
bool StoreOne(const QByteArray& ini, const QVariantMap& before, const QString& keyPath,
              const QString& text, bool mustStore) {
    const std::optional<QByteArray> written =
        tessaro::IniTextWithValues(ini, {{keyPath, text}}, Folder());
    if (!written)
        return !mustStore;
    const std::optional<QVariantMap> after = tessaro::ParseIniText(*written);
    return after && Kept(before, *after, keyPath, text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    // The first byte picks the key and the text; the rest is the file.
    const int pick = data[0];
    const QByteArray ini(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    const std::optional<QVariantMap> before = tessaro::ParseIniText(ini);
    if (!before)
        std::abort(); // a copy in memory always reads
    const QString keyPath = QString::fromLatin1(KeyPaths[pick % 5]);
    const QString text = QString::fromLatin1(Texts[(pick / 5) % 5]);
    // Hand-made lines QSettings cannot write back as they read (a key twice, a broken section
    // header) make the store refuse the write; it never loses a value.
    if (!StoreOne(ini, *before, keyPath, text, false))
        std::abort();
    // The same values as this program writes them always take one more value.
    QList<tessaro::IniValue> texts;
    QVariantMap readable;
    for (auto it = before->cbegin(); it != before->cend(); ++it) {
        if (!PlainKeyPath(it.key()))
            continue;
        if (const std::optional<QString> value = tessaro::IniValueText(*it)) {
            texts.append({it.key(), *value});
            readable.insert(it.key(), *value);
        }
    }
    const std::optional<QByteArray> written = tessaro::IniTextWithValues({}, texts, Folder());
    if (!written || !StoreOne(*written, readable, keyPath, text, true))
        std::abort();
    return 0;
}
