#include "settings/SettingsStore.h"

#include <cerrno>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QPointer>
#include <QSaveFile>
#include <QSettings>
#include <QStringList>
#include <QThread>
#include <QtDebug>

#include "settings/IniText.h"

namespace tessaro {

namespace {

QString KeyPath(const QString& section, const QString& key) {
    return section + QLatin1Char('/') + key;
}

QString StoreFolder(const QString& path) {
    return QFileInfo(path).absolutePath();
}

QString ErrnoText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// What a file that is not a regular file is, for the warning.
QString KindOf(mode_t mode) {
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    if (S_ISFIFO(mode))
        return QStringLiteral("a FIFO");
    if (S_ISCHR(mode))
        return QStringLiteral("a character device");
    if (S_ISBLK(mode))
        return QStringLiteral("a block device");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    return QStringLiteral("a special file");
}

// The store's bytes (empty when there is no store yet), or why it cannot be read.
struct StoreBytes {
    std::optional<QByteArray> bytes;
    QString failure;
};

// Opens without blocking (a FIFO or a device never stalls the start) and reads a regular file of
// at most MaxStoreBytes; anything else is unreadable.
StoreBytes ReadStore(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR)
            return {QByteArray(), {}};
        return {std::nullopt, QStringLiteral("it cannot be opened (%1)").arg(ErrnoText(error))};
    }
    StoreBytes result;
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        result.failure = QStringLiteral("it cannot be examined (%1)").arg(ErrnoText(errno));
    } else if (!S_ISREG(info.st_mode)) {
        result.failure = QStringLiteral("it is %1, not a regular file").arg(KindOf(info.st_mode));
    } else if (info.st_size > MaxStoreBytes) {
        result.failure = QStringLiteral("it is larger than 1 MiB");
    } else {
        // One byte past the limit tells a file that grew since fstat.
        QByteArray bytes(MaxStoreBytes + 1, Qt::Uninitialized);
        qint64 filled = 0;
        while (filled < bytes.size()) {
            const ssize_t got = ::read(fd, bytes.data() + filled, size_t(bytes.size() - filled));
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0) {
                result.failure = QStringLiteral("reading it failed (%1)").arg(ErrnoText(errno));
                break;
            }
            if (got == 0)
                break;
            filled += got;
        }
        if (result.failure.isEmpty() && filled > MaxStoreBytes)
            result.failure = QStringLiteral("it is larger than 1 MiB");
        if (result.failure.isEmpty()) {
            bytes.truncate(filled);
            result.bytes = bytes;
        }
    }
    ::close(fd);
    return result;
}

// Replaces the store whole through a temporary file beside it; flushing before the commit
// catches write errors before the rename.
bool ReplaceStore(const QString& path, const QByteArray& ini, QString* failure) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *failure =
            QStringLiteral("no temporary file can be made beside it (%1)").arg(file.errorString());
        return false;
    }
    if (file.write(ini) != ini.size() || !file.flush()) {
        *failure = QStringLiteral("writing the new file failed (%1)").arg(file.errorString());
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        *failure = QStringLiteral("the new file cannot replace it (%1)").arg(file.errorString());
        return false;
    }
    return true;
}

// The stored text, or nothing when the value is absent or is not a text this tool could write.
std::optional<QString> StoredText(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::QString:
        return value.toString();
    case QMetaType::QStringList:
        // An unquoted comma (a hand-edited "1,5") makes the INI reader split the text.
        return value.toStringList().join(QLatin1Char(','));
    default:
        return std::nullopt;
    }
}

// Warns about an unreadable store once until it reads again or fails another way.
void WarnUnreadable(const QString& path, const QString& failure) {
    static QString lastWarned;
    if (failure.isEmpty()) {
        lastWarned.clear();
        return;
    }
    const QString warning = path + QLatin1Char('\n') + failure;
    if (warning == lastWarned)
        return;
    lastWarned = warning;
    qWarning("Settings store %s cannot be read: %s; using defaults",
             qPrintable(QDir::toNativeSeparators(path)), qPrintable(failure));
}

// Every value of the store; nothing (after one warning) when it cannot be read.
std::optional<QVariantMap> StoredValues(const QString& path) {
    const StoreBytes store = ReadStore(path);
    QString failure = store.failure;
    std::optional<QVariantMap> values;
    if (store.bytes) {
        values = ParseIniText(*store.bytes, StoreFolder(path), &failure);
        // Where no private copy can be made (a read-only folder), the checked file is read in
        // place.
        if (!values)
            values = ParseIniFile(path);
    }
    WarnUnreadable(path, values ? QString() : failure);
    return values;
}

// Stores every value in one replacement of the file; the earlier file stays when any part fails.
bool StoreValues(const QList<IniValue>& values) {
    const QString path = SettingsFilePath();
    const StoreBytes store = ReadStore(path);
    QString failure = store.failure;
    std::optional<QByteArray> updated;
    if (store.bytes && !QDir().mkpath(StoreFolder(path)))
        failure = QStringLiteral("its folder cannot be made");
    else if (store.bytes)
        updated = IniTextWithValues(*store.bytes, values, StoreFolder(path), &failure);
    if (updated && ReplaceStore(path, *updated, &failure))
        return true;
    QStringList keys;
    for (const IniValue& value : values)
        keys << value.first;
    qWarning("Settings store %s cannot be written: %s; %s keep%s earlier value%s",
             qPrintable(QDir::toNativeSeparators(path)), qPrintable(failure),
             qPrintable(keys.join(QStringLiteral(", "))), keys.size() == 1 ? "s its" : " their",
             keys.size() == 1 ? "" : "s");
    return false;
}

// Writes gathered by the open batches, in the order they were made.
struct Batch {
    int depth = 0;
    QList<IniValue> writes;
};

Batch& OpenBatch() {
    static Batch batch;
    return batch;
}

// Makes every close event one batch: the close is delivered again inside a batch, so the table
// closing within the calculator's close joins it, and the file is replaced once afterwards.
class CloseBatches : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Close || delivering_)
            return QObject::eventFilter(watched, event);
        delivering_ = true;
        {
            SettingsBatch batch;
            QCoreApplication::sendEvent(watched, event);
        }
        delivering_ = false;
        return true;
    }

private:
    bool delivering_ = false;
};

// Installs the close batching once per application object, from its own thread.
void WatchCloses() {
    static QPointer<CloseBatches> watcher;
    QCoreApplication* app = QCoreApplication::instance();
    if (watcher || !app || QThread::currentThread() != app->thread())
        return;
    watcher = new CloseBatches(app);
    app->installEventFilter(watcher);
}

} // namespace

SettingsBatch::SettingsBatch() {
    ++OpenBatch().depth;
}

SettingsBatch::~SettingsBatch() {
    if (OpenBatch().depth == 1)
        Commit();
    --OpenBatch().depth;
}

bool SettingsBatch::Commit() {
    const QList<IniValue> writes = std::exchange(OpenBatch().writes, {});
    return writes.isEmpty() || StoreValues(writes);
}

QString SettingsFilePath() {
    // Organization only, no application name: "<config>/Ostrin Tessaro.ini", fixed for the run.
    static const QString path =
        QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Ostrin Tessaro"))
            .fileName();
    return path;
}

QString ReadSetting(const QString& section, const QString& key, const QString& defaultText) {
    WatchCloses();
    const QString keyPath = KeyPath(section, key);
    // A write not yet stored is what the next read must see.
    const QList<IniValue>& pending = OpenBatch().writes;
    for (auto it = pending.crbegin(); it != pending.crend(); ++it) {
        if (it->first == keyPath)
            return it->second;
    }
    const std::optional<QVariantMap> values = StoredValues(SettingsFilePath());
    if (!values)
        return defaultText;
    return StoredText(values->value(keyPath)).value_or(defaultText);
}

bool StoreSetting(const QString& section, const QString& key, const QString& text) {
    WatchCloses();
    const IniValue value{KeyPath(section, key), text};
    if (OpenBatch().depth > 0) {
        OpenBatch().writes.append(value);
        return true;
    }
    return StoreValues({value});
}

void WriteSetting(const QString& section, const QString& key, const QString& text) {
    StoreSetting(section, key, text);
}

} // namespace tessaro
