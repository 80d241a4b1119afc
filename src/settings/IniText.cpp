#include "settings/IniText.h"

#include <cerrno>
#include <cstdint>
#include <cstring>

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QSettings>
#include <QTemporaryFile>

namespace tessaro {

namespace {

void Fail(QString* failure, const QString& why) {
    if (failure)
        *failure = why;
}

// An anonymous file in memory holding an INI text, named for QSettings by its descriptor's path.
// QSettings caches a file by name, size and modification time, and a closed copy's descriptor
// number comes back for the next copy, so each copy gets a modification time of its own.
class MemoryCopy {
public:
    explicit MemoryCopy(const QByteArray& ini) {
        fd_ = ::memfd_create("tessaro-settings", MFD_CLOEXEC);
        if (fd_ < 0) {
            failure_ = QStringLiteral("no copy of it can be made in memory (%1)")
                           .arg(QString::fromLocal8Bit(std::strerror(errno)));
            return;
        }
        qsizetype written = 0;
        while (written < ini.size()) {
            const ssize_t done =
                ::write(fd_, ini.constData() + written, size_t(ini.size() - written));
            if (done < 0 && errno == EINTR)
                continue;
            if (done <= 0) {
                failure_ = QStringLiteral("its copy in memory cannot be written (%1)")
                               .arg(QString::fromLocal8Bit(std::strerror(errno)));
                return;
            }
            written += done;
        }
        static std::int64_t copies = 0;
        const timespec times[2] = {{0, UTIME_OMIT}, {time_t(++copies), 0}};
        ::futimens(fd_, times);
    }
    ~MemoryCopy() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    MemoryCopy(const MemoryCopy&) = delete;
    MemoryCopy& operator=(const MemoryCopy&) = delete;

    /// Why the copy cannot be read; empty when it can.
    const QString& Failure() const { return failure_; }
    QString Path() const { return QStringLiteral("/proc/self/fd/%1").arg(fd_); }

private:
    int fd_ = -1;
    QString failure_;
};

// Opens a fresh temporary file in folder holding ini; its unique name keeps QSettings' cache
// out of play.
bool FillTemporary(QTemporaryFile& file, const QByteArray& ini, const QString& folder,
                   QString* failure) {
    file.setFileTemplate(folder + QStringLiteral("/new-XXXXXX.ini"));
    if (!file.open()) {
        Fail(failure, QStringLiteral("no temporary file can be made in %1: %2")
                          .arg(QDir::toNativeSeparators(folder), file.errorString()));
        return false;
    }
    if (file.write(ini) != ini.size() || !file.flush()) {
        Fail(failure, QStringLiteral("the temporary file %1 cannot be written: %2")
                          .arg(QDir::toNativeSeparators(file.fileName()), file.errorString()));
        return false;
    }
    return true;
}

// Every value that can be read back by its key path; a key under a broken section header
// ("[" alone gives "/key") is listed but reads nothing, and QSettings moves it when it rewrites.
QVariantMap AllValues(const QSettings& settings) {
    QVariantMap values;
    for (const QString& keyPath : settings.allKeys()) {
        // A line such as "=x" lists an empty key, which QSettings refuses to look up.
        if (keyPath.isEmpty())
            continue;
        const QVariant value = settings.value(keyPath);
        if (value.isValid())
            values.insert(keyPath, value);
    }
    return values;
}

// Whether every value of expected reads as the same text in actual; actual may hold more.
bool KeepsEvery(const QVariantMap& expected, const QVariantMap& actual) {
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        const auto found = actual.constFind(it.key());
        if (found == actual.cend() || IniValueText(*found) != IniValueText(*it))
            return false;
    }
    return true;
}

// Whole content of a file by name; QSettings may have renamed a new file over the open one.
std::optional<QByteArray> ReadWhole(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

} // namespace

std::optional<QString> IniValueText(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::QString:
        return value.toString();
    case QMetaType::QStringList:
        return value.toStringList().join(QLatin1Char(','));
    case QMetaType::QVariantList: {
        QStringList texts;
        for (const QVariant& item : value.toList()) {
            if (item.typeId() != QMetaType::QString)
                return std::nullopt;
            texts.append(item.toString());
        }
        return texts.join(QLatin1Char(','));
    }
    default:
        return std::nullopt;
    }
}

std::optional<QVariantMap> ParseIniText(const QByteArray& ini, QString* failure) {
    if (ini.isEmpty())
        return QVariantMap();
    const MemoryCopy copy(ini);
    if (!copy.Failure().isEmpty()) {
        Fail(failure, copy.Failure());
        return std::nullopt;
    }
    const QSettings settings(copy.Path(), QSettings::IniFormat);
    // A FormatError still leaves every well-formed line readable.
    if (settings.status() == QSettings::AccessError) {
        Fail(failure, QStringLiteral("its copy in memory cannot be read back"));
        return std::nullopt;
    }
    return AllValues(settings);
}

std::optional<QByteArray> IniTextWithValues(const QByteArray& ini, const QList<IniValue>& values,
                                            const QString& folder, QString* failure) {
    std::optional<QVariantMap> expected = ParseIniText(ini, failure);
    if (!expected)
        return std::nullopt;
    for (const IniValue& value : values)
        expected->insert(value.first, value.second);

    QTemporaryFile file;
    if (!FillTemporary(file, ini, folder, failure))
        return std::nullopt;
    {
        QSettings settings(file.fileName(), QSettings::IniFormat);
        for (const IniValue& value : values)
            settings.setValue(value.first, value.second);
        settings.sync();
        if (settings.status() == QSettings::AccessError) {
            Fail(failure, QStringLiteral("the new text cannot be written to a temporary file in %1")
                              .arg(QDir::toNativeSeparators(folder)));
            return std::nullopt;
        }
    }
    // QSettings can report success for a truncated file, so the result must parse back whole.
    const std::optional<QByteArray> written = ReadWhole(file.fileName());
    const std::optional<QVariantMap> readBack = written ? ParseIniText(*written) : std::nullopt;
    if (!readBack || !KeepsEvery(*expected, *readBack)) {
        Fail(failure,
             QStringLiteral("the new text cannot be written whole to a temporary file in %1")
                 .arg(QDir::toNativeSeparators(folder)));
        return std::nullopt;
    }
    return written;
}

} // namespace tessaro
