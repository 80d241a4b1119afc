/*
 * Tests the settings store: one INI file whose keys the key table describes, read and written
 * through typed readers and writers. initTestCase points XDG_CONFIG_HOME at a temporary folder,
 * and init empties that folder and sets an English locale before each test, so every test starts
 * with no store. Helpers write and read the file bytes, pick out one section's lines and list
 * every entry in the folder. The tests cover defaults for missing, damaged or unusable stores,
 * exact stored lines, whole-file replacement through temporary files beside the store, batched
 * writes, the lock file, removal of leftovers from killed runs, and where the store is placed.
 */
#include <cstring>

#include <sys/inotify.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <pwd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "platform/RegularFile.h"
#include "settings/KeyTable.h"
#include "settings/SettingsStore.h"
#include "settings/StorePlace.h"
#include "settings/TypedSettings.h"
#include "support/FileSizeLimit.h"

using namespace tessaro;

namespace {

// Any stored value as a number, read through the typed reader of its key's form.
double ReadAsNumber(const QString& section, const QString& key) {
    // Looks the key up in the key table. The assert makes a row naming an unknown key a test error
    // rather than a default.
    const SettingKey* row = FindSettingKey(section, key);
    Q_ASSERT(row);
    // Booleans come back as 1 or 0 so that every form compares as a double. A form outside the
    // switch gives 0.
    switch (row->form) {
    case SettingForm::Place:
        return ReadPlace(section, key);
    case SettingForm::Boolean:
        return ReadBool(section, key) ? 1 : 0;
    case SettingForm::SmallInteger:
        return ReadSmallInt(section, key);
    case SettingForm::Colour:
        return ReadColor(section, key);
    }
    return 0;
}

// Stores a number through the typed writer of the key's form.
void WriteAsNumber(const QString& section, const QString& key, double value) {
    // Narrows the double to the writer's type: float for places, qint16 for small integers and
    // qint32 for colours; any non-zero value means true.
    switch (FindSettingKey(section, key)->form) {
    case SettingForm::Place:
        return WritePlace(section, key, float(value));
    case SettingForm::Boolean:
        return WriteBool(section, key, value != 0);
    case SettingForm::SmallInteger:
        return WriteSmallInt(section, key, qint16(value));
    case SettingForm::Colour:
        return WriteColor(section, key, qint32(value));
    }
}

// A good store holding every key of the table with a non-default value.
const QByteArray GoodStore = "[colors]\ncolD=3\ncolF=4\ncolGas=6\ncolLiquid=7\ncolMetal=9\n"
                             "colP=2\ncolS=1\ncolSolid=8\ncolSynth=5\n\n"
                             "[profile]\nCLeft=600\nCTop=700\nTLeft=800\nTTop=900\nauto=True\n"
                             "crystal=True\nelements=False\nintable=1\nvalue=5\n";

// Leaves a UNIX socket at path, as a program listening there would.
bool BindSocket(const QByteArray& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path plus its terminating NUL must fit in sun_path, so a path as long as sun_path or
    // longer is refused.
    if (size_t(path.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound =
        fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    // Closing the descriptor leaves the socket's file in place, which is all the tests need.
    if (fd >= 0)
        ::close(fd);
    return bound;
}

// Files made, renamed into or changed in one folder while it lives.
class FolderChanges {
public:
    // Non-blocking, so First returns at once when no event is queued.
    explicit FolderChanges(const QString& folder)
        : watch_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        // Watches creation, renames into the folder and content changes. Deletions are not
        // watched.
        active_ = watch_ >= 0 && ::inotify_add_watch(watch_, QFile::encodeName(folder).constData(),
                                                     IN_CREATE | IN_MOVED_TO | IN_MODIFY) >= 0;
    }
    ~FolderChanges() {
        if (watch_ >= 0)
            ::close(watch_);
    }
    FolderChanges(const FolderChanges&) = delete;
    FolderChanges& operator=(const FolderChanges&) = delete;

    /// Whether the folder is watched.
    bool Active() const { return active_; }
    /// The name of the first file made or changed so far; empty when there is none.
    QString First() const {
        alignas(inotify_event) char events[4096];
        // Reads whatever events are queued, which takes them off the queue, and names only the
        // first one. With nothing queued the non-blocking read fails instead of waiting, giving an
        // empty name.
        const ssize_t got = ::read(watch_, events, sizeof events);
        if (got <= 0)
            return {};
        const auto* event = reinterpret_cast<const inotify_event*>(events);
        // An event with no name concerns the watched folder itself.
        return event->len > 0 ? QFile::decodeName(event->name) : QStringLiteral("(the folder)");
    }

private:
    int watch_;
    bool active_ = false;
};

} // namespace

class SettingsStoreTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void storeIsOneIniFileInTheConfigFolder();
    void emptyStoreGivesDefaults_data();
    void emptyStoreGivesDefaults();
    void typedValuesRoundTripAsExactLines_data();
    void typedValuesRoundTripAsExactLines();
    void commaLocalePlaceRoundTrips();
    void handEditedCommaReadsAsText();
    void damagedValueGivesDefault_data();
    void damagedValueGivesDefault();
    void storedBoolOrNothing_data();
    void storedBoolOrNothing();
    void unusableStoreGivesDefaults_data();
    void unusableStoreGivesDefaults();
    void failedWriteKeepsOldFile();
    void writeReplacesTheFileWhole();
    void fullTemporaryFolderStillStores();
    void specialStoreGivesDefaultsUntouched_data();
    void specialStoreGivesDefaultsUntouched();
    void brokenSectionHeaderStillStores();
    void nulInListStillStores();
    void batchIsOneReplacement();
    void failedBatchKeepsOldFile();
    void readOnlyFolderReadsAndKeepsFile();
    void readMakesNoFile();
    void emptyBatchTouchesNoFile_data();
    void emptyBatchTouchesNoFile();
    void storeOfExactly1MiBIsRead();
    void regularFileOutcomes_data();
    void regularFileOutcomes();
    void unchangedTextKeepsAnotherCopysValue_data();
    void unchangedTextKeepsAnotherCopysValue();
    void heldLockKeepsStoreIntact();
    void leftoversOfKilledRunsAreRemoved();
    void storePlaceFollowsEnvironment_data();
    void storePlaceFollowsEnvironment();

private:
    // The store is one file with a fixed name directly in the configuration folder.
    QString storePath() const { return config_ + QStringLiteral("/Ostrin Tessaro.ini"); }
    void writeStore(const QByteArray& content) const;
    QByteArray storeContent() const;
    QStringList sectionLines(const QString& section) const;
    QStringList folderEntries() const;

    // Holds every file of the run and is removed with the test object.
    QTemporaryDir root_;
    QString config_;
};

void SettingsStoreTest::initTestCase() {
    QVERIFY(root_.isValid());
    config_ = root_.filePath(QStringLiteral("config"));
    // Must happen before QSettings first resolves the user's configuration folder.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_));
}

void SettingsStoreTest::init() {
    // An English locale gives a dot as the decimal separator, which the exact-line rows expect.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // A test may leave config_ as a regular file, so it is removed as a file before being removed
    // as a folder.
    QFile::remove(config_);
    QDir(config_).removeRecursively();
    QVERIFY(QDir().mkpath(config_));
}

void SettingsStoreTest::cleanup() {
    // Tests that switch to a German locale are undone here, even when they fail.
    QLocale::setDefault(QLocale::system());
}

void SettingsStoreTest::writeStore(const QByteArray& content) const {
    // Truncates any existing store and fails the test unless every byte was written.
    QFile file(storePath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
}

QByteArray SettingsStoreTest::storeContent() const {
    QFile file(storePath());
    // A missing or unreadable store gives an empty array, the same as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList SettingsStoreTest::sectionLines(const QString& section) const {
    QStringList lines;
    QString current;
    // Any line starting with [ changes the current section, even a broken header. Lines of the
    // wanted section are kept in file order, with blank lines left out.
    for (const QString& line : QString::fromUtf8(storeContent()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1Char('[')))
            current = line;
        else if (current == QLatin1Char('[') + section + QLatin1Char(']') && !line.isEmpty())
            lines << line;
    }
    return lines;
}

QStringList SettingsStoreTest::folderEntries() const {
    // Hidden and system entries are listed too, so dot-named temporary files, lock files, FIFOs
    // and sockets all show.
    return QDir(config_).entryList(QDir::AllEntries | QDir::System | QDir::Hidden |
                                   QDir::NoDotAndDotDot);
}

void SettingsStoreTest::storeIsOneIniFileInTheConfigFolder() {
    QCOMPARE(SettingsFilePath(), storePath());
    WriteSetting(SectionProfile, KeyCLeft, QStringLiteral("510"));
    // After a write the visible files are the store alone: no temporary file or lock file is left.
    QCOMPARE(QDir(config_).entryList(QDir::Files), QStringList{"Ostrin Tessaro.ini"});
}

// The default of every key in the key table, as the number ReadAsNumber gives; booleans are 1 or
// 0.
void SettingsStoreTest::emptyStoreGivesDefaults_data() {
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<double>("value");
    QTest::newRow("CLeft") << "profile"
                           << "CLeft" << 510.0;
    QTest::newRow("CTop") << "profile"
                          << "CTop" << 510.0;
    QTest::newRow("auto") << "profile"
                          << "auto" << 0.0;
    QTest::newRow("standard") << "profile"
                              << "standard" << 0.0;
    QTest::newRow("TLeft") << "profile"
                           << "TLeft" << 510.0;
    QTest::newRow("TTop") << "profile"
                          << "TTop" << 510.0;
    QTest::newRow("value") << "profile"
                           << "value" << 1.0;
    QTest::newRow("elements") << "profile"
                              << "elements" << 1.0;
    QTest::newRow("crystal") << "profile"
                             << "crystal" << 0.0;
    QTest::newRow("intable") << "profile"
                             << "intable" << 0.0;
    QTest::newRow("colS") << "colors"
                          << "colS" << double(0xDFDFDF);
    QTest::newRow("colP") << "colors"
                          << "colP" << double(0xAFAFAF);
    QTest::newRow("colD") << "colors"
                          << "colD" << double(0x8F8F8F);
    QTest::newRow("colF") << "colors"
                          << "colF" << double(0x6F6F6F);
    QTest::newRow("colSynth") << "colors"
                              << "colSynth" << double(0xFFFFFF);
    QTest::newRow("colGas") << "colors"
                            << "colGas" << double(0x008000);
    QTest::newRow("colLiquid") << "colors"
                               << "colLiquid" << double(0xA00000);
    QTest::newRow("colSolid") << "colors"
                              << "colSolid" << double(0x000000);
    QTest::newRow("colMetal") << "colors"
                              << "colMetal" << double(0x804000);
}

void SettingsStoreTest::emptyStoreGivesDefaults() {
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(double, value);
    // Fails first if the key table lacks the row, so a missing key is not mistaken for a wrong
    // default.
    QVERIFY2(FindSettingKey(section, key), "key missing from the key table");
    QCOMPARE(ReadAsNumber(section, key), value);
    // Reading a default must not create the file.
    QVERIFY2(!QFile::exists(storePath()), "reading created the store");
}

// Each row gives the exact line the value must appear as: whole places without a decimal part,
// booleans as True or False, colours in decimal (0x804000 is 8404992), and negative values kept.
void SettingsStoreTest::typedValuesRoundTripAsExactLines_data() {
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("line");
    QTest::newRow("whole place") << "profile"
                                 << "CLeft" << 510.0 << "CLeft=510";
    QTest::newRow("fractional place") << "profile"
                                      << "CTop" << 512.25 << "CTop=512.25";
    QTest::newRow("negative place") << "profile"
                                    << "TLeft" << -1200.0 << "TLeft=-1200";
    QTest::newRow("lower-case key auto") << "profile"
                                         << "auto" << 1.0 << "auto=True";
    QTest::newRow("false boolean") << "profile"
                                   << "elements" << 0.0 << "elements=False";
    QTest::newRow("negative small integer") << "profile"
                                            << "intable" << -1.0 << "intable=-1";
    QTest::newRow("scheme beyond five") << "profile"
                                        << "value" << 7.0 << "value=7";
    QTest::newRow("mixed-case colour key") << "colors"
                                           << "colMetal" << double(0x804000) << "colMetal=8404992";
    QTest::newRow("negative colour") << "colors"
                                     << "colSynth" << -1.0 << "colSynth=-1";
}

void SettingsStoreTest::typedValuesRoundTripAsExactLines() {
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(double, value);
    QFETCH(QString, line);
    // A neighbour key must survive the rewrite of the file.
    WriteSetting(SectionProfile, KeyCrystal, QStringLiteral("True"));
    // The write rewrites the file, and the neighbour written first must still be there afterwards.
    WriteAsNumber(section, key, value);
    QCOMPARE(ReadAsNumber(section, key), value);
    QVERIFY2(sectionLines(section).contains(line), storeContent().constData());
    QVERIFY(sectionLines(QStringLiteral("profile")).contains(QStringLiteral("crystal=True")));
}

void SettingsStoreTest::commaLocalePlaceRoundTrips() {
    // Under a German locale the place is written with the locale's comma and read back through the
    // same locale.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    WritePlace(SectionProfile, KeyTLeft, 510.5f);
    QCOMPARE(ReadSetting(SectionProfile, KeyTLeft, QString()), QStringLiteral("510,5"));
    QCOMPARE(ReadPlace(SectionProfile, KeyTLeft), 510.5f);
    // Quoted, so that the INI reader does not split the text at the comma.
    QVERIFY2(sectionLines(QStringLiteral("profile")).contains(QStringLiteral("TLeft=\"510,5\"")),
             storeContent().constData());
}

void SettingsStoreTest::handEditedCommaReadsAsText() {
    writeStore("[profile]\nCLeft=1,5\n");
    // An unquoted comma is read back as the text 1,5, and under a German locale ReadPlace parses
    // it as 1.5.
    QCOMPARE(ReadSetting(SectionProfile, KeyCLeft, QString()), QStringLiteral("1,5"));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(ReadPlace(SectionProfile, KeyCLeft), 1.5f);
    // Rewriting the file for another key keeps the hand-edited text readable as before.
    WriteSetting(SectionProfile, KeyAuto, QStringLiteral("True"));
    QCOMPARE(ReadSetting(SectionProfile, KeyCLeft, QString()), QStringLiteral("1,5"));
}

// Each row stores one bad text and the value the typed reader must give. Most rows give the key's
// default, but some convert: a small integer without digits reads as 0, and 3.5 rounds half to
// even, to 4.
void SettingsStoreTest::damagedValueGivesDefault_data() {
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<double>("value");
    QTest::newRow("place not a number") << "profile"
                                        << "CLeft" << QByteArray("left") << 510.0;
    QTest::newRow("place empty") << "profile"
                                 << "CTop" << QByteArray("") << 510.0;
    // 1e39 exceeds the largest float, so it is rejected rather than turned into infinity.
    QTest::newRow("place beyond float") << "profile"
                                        << "TLeft" << QByteArray("1e39") << 510.0;
    QTest::newRow("place not finite") << "profile"
                                      << "TTop" << QByteArray("nan") << 510.0;
    // Only True and False count as booleans; "yes" and "1" fall back to the defaults, 1 and 0.
    QTest::newRow("boolean other word") << "profile"
                                        << "elements" << QByteArray("yes") << 1.0;
    QTest::newRow("boolean number") << "profile"
                                    << "crystal" << QByteArray("1") << 0.0;
    QTest::newRow("boolean empty") << "profile"
                                   << "elements" << QByteArray("") << 1.0;
    QTest::newRow("small integer huge") << "profile"
                                        << "value" << QByteArray("99999999") << 1.0;
    QTest::newRow("small integer empty") << "profile"
                                         << "value" << QByteArray("") << 1.0;
    QTest::newRow("small integer without number reads 0") << "profile"
                                                          << "value" << QByteArray("abc") << 0.0;
    QTest::newRow("small integer half to even") << "profile"
                                                << "value" << QByteArray("3.5") << 4.0;
    QTest::newRow("colour beyond 32 bits")
        << "colors"
        << "colS" << QByteArray("99999999999") << double(0xDFDFDF);
    QTest::newRow("colour not a number") << "colors"
                                         << "colP" << QByteArray("blue") << double(0xAFAFAF);
    QTest::newRow("colour empty") << "colors"
                                  << "colD" << QByteArray("") << double(0x8F8F8F);
    // Unlike small integers, a colour with a fraction is rejected.
    QTest::newRow("colour fraction") << "colors"
                                     << "colF" << QByteArray("1.5") << double(0x6F6F6F);
    // Texts in the QSettings @Type(...) form that give no string fall back to the default.
    QTest::newRow("invalid variant") << "colors"
                                     << "colSynth" << QByteArray("@Invalid()") << double(0xFFFFFF);
    QTest::newRow("byte array variant")
        << "colors"
        << "colGas" << QByteArray("@ByteArray(12)") << double(0x008000);
}

void SettingsStoreTest::damagedValueGivesDefault() {
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QByteArray, stored);
    QFETCH(double, value);
    // Garbage lines, an unclosed section and binary bytes around the damaged value.
    writeStore("garbage without equals\n[broken\n=\n\x01\x02\xff\xfe\n[" + section.toLatin1() +
               "]\n" + key.toLatin1() + '=' + stored + "\n[colors\nx y z\n");
    QCOMPARE(ReadAsNumber(section, key), value);
}

void SettingsStoreTest::storedBoolOrNothing_data() {
    QTest::addColumn<QByteArray>("store");
    // An empty store column writes no file at all.
    QTest::addColumn<int>("value"); // 1 true, 0 false, -1 nothing
    QTest::newRow("no store") << QByteArray() << -1;
    QTest::newRow("key absent") << QByteArray("[profile]\nauto=True\n") << -1;
    QTest::newRow("true") << QByteArray("[profile]\nstandard=True\n") << 1;
    QTest::newRow("false") << QByteArray("[profile]\nstandard=False\n") << 0;
    QTest::newRow("other word") << QByteArray("[profile]\nstandard=yes\n") << -1;
    QTest::newRow("other section") << QByteArray("[colors]\nstandard=True\n") << -1;
}

void SettingsStoreTest::storedBoolOrNothing() {
    QFETCH(QByteArray, store);
    QFETCH(int, value);
    if (!store.isEmpty())
        writeStore(store);
    // ReadStoredBool gives no value for a missing store or key, for a word other than True or
    // False, or for the key under another section.
    const std::optional<bool> stored = ReadStoredBool(SectionProfile, KeyStandard);
    QCOMPARE(stored.has_value(), value >= 0);
    if (stored)
        QCOMPARE(*stored, value == 1);
}

void SettingsStoreTest::unusableStoreGivesDefaults_data() {
    QTest::addColumn<bool>("folderIsFile");
    QTest::newRow("configuration folder is a regular file") << true;
    QTest::newRow("store file is a folder") << false;
}

void SettingsStoreTest::unusableStoreGivesDefaults() {
    QFETCH(bool, folderIsFile);
    // Either config_ is a regular file, so no store can be made inside it, or the store path is a
    // folder. Reads give defaults, and the write warns and stores nothing, not even for later
    // reads.
    if (folderIsFile) {
        QVERIFY(QDir(config_).removeRecursively());
        QFile blocker(config_);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    } else {
        QVERIFY(QDir().mkpath(storePath()));
    }
    QCOMPARE(ReadPlace(SectionProfile, KeyCLeft), 510.0f);
    QCOMPARE(ReadBool(SectionProfile, KeyElements), true);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot be written")));
    WriteSetting(SectionProfile, KeyCLeft, QStringLiteral("600"));
    QCOMPARE(ReadPlace(SectionProfile, KeyCLeft), 510.0f);
    // The blocker stays what it was.
    QCOMPARE(QFileInfo(folderIsFile ? config_ : storePath()).isDir(), !folderIsFile);
}

void SettingsStoreTest::failedWriteKeepsOldFile() {
    writeStore(GoodStore);
    // A file-size limit below the new content makes writing fail as on a full disk.
    {
        // RLIMIT_FSIZE is set to the old file's size, and CLeft=600000 makes the new content
        // longer than that, so writing it fails.
        const testing::FileSizeLimit limit(rlim_t(GoodStore.size()));
        QVERIFY(limit.Active());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot be written")));
        WriteSetting(SectionProfile, KeyCLeft, QStringLiteral("600000"));
    }
    QCOMPARE(storeContent(), GoodStore);
    // Reads still give the value on disk, 600, not the failed 600000, and no temporary file
    // remains.
    QCOMPARE(ReadPlace(SectionProfile, KeyCLeft), 600.0f);
    QCOMPARE(QDir(config_).entryList(QDir::Files), QStringList{"Ostrin Tessaro.ini"});
}

void SettingsStoreTest::writeReplacesTheFileWhole() {
    writeStore(GoodStore);
    QFile before(storePath());
    QVERIFY(before.open(QIODevice::ReadOnly));
    WriteSetting(SectionProfile, KeyCLeft, QStringLiteral("650"));
    // The handle still sees the old text: the new file was renamed over it, not rewritten.
    QCOMPARE(before.readAll(), GoodStore);
    QVERIFY(sectionLines(QStringLiteral("profile")).contains(QStringLiteral("CLeft=650")));
    // colMetal=9 shows that keys not written survive the rewrite.
    QCOMPARE(ReadColor(SectionColors, KeyColMetal), 9);
}

void SettingsStoreTest::fullTemporaryFolderStillStores() {
    writeStore(GoodStore);
    // TMPDIR is saved, including whether it was set at all, and restored before any check, so a
    // failing check cannot leak the changed value into later tests.
    const bool hadTmpdir = qEnvironmentVariableIsSet("TMPDIR");
    const QByteArray tmpdir = qgetenv("TMPDIR");
    // A regular file used as TMPDIR makes any temporary file placed under it fail.
    const QString blocker = root_.filePath(QStringLiteral("tmp-is-a-file"));
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    qputenv("TMPDIR", QFile::encodeName(blocker));
    const float left = ReadPlace(SectionProfile, KeyCLeft);
    WriteSetting(SectionProfile, KeyCLeft, QStringLiteral("650"));
    if (hadTmpdir)
        qputenv("TMPDIR", tmpdir);
    else
        qunsetenv("TMPDIR");
    // Every temporary file lives beside the store, so an unusable TMPDIR changes nothing.
    QCOMPARE(left, 600.0f);
    QVERIFY(sectionLines(QStringLiteral("profile")).contains(QStringLiteral("CLeft=650")));
    QCOMPARE(ReadColor(SectionColors, KeyColMetal), 9);
    // Listing hidden files as well shows that no temporary file was left behind.
    QCOMPARE(QDir(config_).entryList(QDir::Files | QDir::Hidden),
             QStringList{"Ostrin Tessaro.ini"});
}

void SettingsStoreTest::specialStoreGivesDefaultsUntouched_data() {
    // Each kind leaves something other than a usable regular file at the store path. failure is
    // the reason both warnings must give.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("failure");
    QTest::newRow("FIFO") << "fifo"
                          << "it is a FIFO, not a regular file";
    QTest::newRow("link to /dev/zero") << "zero"
                                       << "it is a character device, not a regular file";
    QTest::newRow("socket") << "socket"
                            << "it is a socket, not a regular file";
    QTest::newRow("one byte over 1 MiB") << "big"
                                         << "it is larger than 1 MiB";
}

void SettingsStoreTest::specialStoreGivesDefaultsUntouched() {
    QFETCH(QString, kind);
    QFETCH(QString, failure);
    const QByteArray path = QFile::encodeName(storePath());
    // A store that reads well up to the limit: every line but the padding is a good value.
    QByteArray big = GoodStore + "; padding ";
    // big ends up exactly MaxStoreBytes + 1 bytes long: the padding line is an INI comment filled
    // with x up to one byte short, then a line feed.
    big += QByteArray(MaxStoreBytes + 1 - big.size() - 1, 'x') + '\n';
    // mkfifo, symlink and BindSocket each make the entry directly at the store path.
    if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(path.constData(), 0600), 0);
    else if (kind == QLatin1String("zero"))
        QCOMPARE(::symlink("/dev/zero", path.constData()), 0);
    else if (kind == QLatin1String("socket"))
        QVERIFY(BindSocket(path));
    else
        writeStore(big);

    const QRegularExpression readWarning(QStringLiteral("cannot be read: ") +
                                         QRegularExpression::escape(failure));
    QTest::ignoreMessage(QtWarningMsg, readWarning);
    // Reads give the defaults 510 and true, never the values inside big.
    QCOMPARE(ReadPlace(SectionProfile, KeyCLeft), 510.0f);
    // Once is enough: the second read of the same store is silent.
    QCOMPARE(ReadBool(SectionProfile, KeyElements), true);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot be written: ") +
                                                          QRegularExpression::escape(failure)));
    // The write must warn with the same reason and leave the entry as it was.
    WriteSetting(SectionProfile, KeyCLeft, QStringLiteral("600"));

    const QFileInfo info(storePath());
    // lstat, not stat, so the FIFO or socket itself is examined. For the link, its target must
    // still be /dev/zero.
    if (kind == QLatin1String("fifo") || kind == QLatin1String("socket")) {
        struct stat st {};
        QCOMPARE(::lstat(path.constData(), &st), 0);
        QVERIFY(kind == QLatin1String("fifo") ? S_ISFIFO(st.st_mode) : S_ISSOCK(st.st_mode));
    } else if (kind == QLatin1String("zero")) {
        QCOMPARE(info.symLinkTarget(), QStringLiteral("/dev/zero"));
    } else {
        QCOMPARE(storeContent(), big);
    }
    // Nothing else may appear in the folder: no temporary, lock or replacement file.
    QCOMPARE(QDir(config_).entryList(QDir::AllEntries | QDir::System | QDir::Hidden |
                                     QDir::NoDotAndDotDot),
             QStringList{"Ostrin Tessaro.ini"});
}

void SettingsStoreTest::brokenSectionHeaderStillStores() {
    // "[" alone lists its keys as "/Cp", which read nothing and come back under [General].
    // "=x" before any section lists an empty key, which must not be looked up.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("Empty key")));
    // The file opens with a line holding only "=x", before any section, and ends with a bare [
    // header.
    writeStore("=x\n" + GoodStore + "[\nCp=700\n");
    // A text this run has not stored before: one it stored and gives again changes nothing.
    WriteSetting(SectionProfile, KeyCLeft, QStringLiteral("660"));
    QVERIFY2(sectionLines(QStringLiteral("profile")).contains(QStringLiteral("CLeft=660")),
             storeContent().constData());
    // Keys around the broken lines keep their stored values.
    QCOMPARE(ReadPlace(SectionProfile, KeyCLeft), 660.0f);
    QCOMPARE(ReadPlace(SectionProfile, KeyTTop), 900.0f);
    QCOMPARE(ReadColor(SectionColors, KeyColMetal), 9);
}

void SettingsStoreTest::nulInListStillStores() {
    // A text with a NUL is rewritten as "@String(...)" and comes back as a list of variants.
    const QByteArray line("[extra]\nk=\"a\0b\", c\n", 19);
    writeStore(GoodStore + line);
    const QString before = ReadSetting(QStringLiteral("extra"), QStringLiteral("k"), QString());
    // The quoted text and c come back joined by a comma with no space: five characters, counting
    // the NUL.
    QCOMPARE(before, QString::fromUtf8("a\0b,c", 5));
    WriteSetting(SectionProfile, KeyCLeft, QStringLiteral("650"));
    QVERIFY2(sectionLines(QStringLiteral("profile")).contains(QStringLiteral("CLeft=650")),
             storeContent().constData());
    // After the rewrite for CLeft, the untouched extra key must give back the same text.
    QCOMPARE(ReadSetting(QStringLiteral("extra"), QStringLiteral("k"), QString()), before);
    QCOMPARE(ReadPlace(SectionProfile, KeyCLeft), 650.0f);
}

void SettingsStoreTest::batchIsOneReplacement() {
    writeStore(GoodStore);
    {
        // While the batch lives, writes only change what reads see. When it is destroyed the file
        // is replaced once, with the last value of each key.
        SettingsBatch batch;
        WritePlace(SectionProfile, KeyCLeft, 1200);
        WriteBool(SectionProfile, KeyAuto, false);
        // The second write to CLeft replaces the first one inside the batch.
        WritePlace(SectionProfile, KeyCLeft, 1300);
        // Nothing reaches the file before the batch ends, yet reads see the new values.
        QCOMPARE(storeContent(), GoodStore);
        QCOMPARE(ReadPlace(SectionProfile, KeyCLeft), 1300.0f);
        QCOMPARE(ReadBool(SectionProfile, KeyAuto), false);
    }
    const QStringList profile = sectionLines(QStringLiteral("profile"));
    QVERIFY(profile.contains(QStringLiteral("CLeft=1300")));
    QVERIFY(profile.contains(QStringLiteral("auto=False")));
    QVERIFY(profile.contains(QStringLiteral("TTop=900")));
    QCOMPARE(ReadColor(SectionColors, KeyColMetal), 9);
}

void SettingsStoreTest::failedBatchKeepsOldFile() {
    writeStore(GoodStore);
    // The single warning names every key the failed batch held, in the order they were written.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral(
                             "cannot be written: .*; "
                             "profile/CLeft, profile/CTop keep their earlier values")));
    {
        // The batch ends, and writes, while the limit still holds.
        const testing::FileSizeLimit limit(rlim_t(GoodStore.size()));
        QVERIFY(limit.Active());
        // Declared after limit, so it is destroyed first and writes while the limit is still in
        // force.
        SettingsBatch batch;
        WritePlace(SectionProfile, KeyCLeft, 1200000);
        WritePlace(SectionProfile, KeyCTop, 1200000);
    }
    // Neither key reaches the file, and no hidden temporary file is left.
    QCOMPARE(storeContent(), GoodStore);
    QCOMPARE(QDir(config_).entryList(QDir::Files | QDir::Hidden),
             QStringList{"Ostrin Tessaro.ini"});
}

void SettingsStoreTest::readOnlyFolderReadsAndKeepsFile() {
    writeStore(GoodStore);
    // Permissions do not stop root, so the folder is made immutable where that is allowed.
    const bool immutable =
        QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), config_}) == 0;
    if (!immutable)
        QVERIFY(QFile::setPermissions(config_, QFile::ReadOwner | QFile::ExeOwner));
    // Plain permissions would not stop root, so a root run without chattr cannot make the write
    // fail and is skipped.
    if (!immutable && ::geteuid() == 0)
        QSKIP("root ignores folder permissions and chattr is not allowed here");
    const float left = ReadPlace(SectionProfile, KeyCLeft);
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral(
                             "cannot be written: no temporary file can be made in .*config")));
    // No temporary file can be made in the folder, so the write warns and the file stays as it
    // was.
    WriteSetting(SectionProfile, KeyCLeft, QStringLiteral("650"));
    // The folder is made writable again so that init can empty it for the next test.
    if (immutable)
        QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), config_});
    else
        QFile::setPermissions(config_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(left, 600.0f);
    QCOMPARE(storeContent(), GoodStore);
}

void SettingsStoreTest::readMakesNoFile() {
    writeStore(GoodStore);
    // Created after writeStore, so only changes made by the reads below are seen.
    const FolderChanges changes(config_);
    QVERIFY(changes.Active());
    const float left = ReadPlace(SectionProfile, KeyCLeft);
    const qint32 metal = ReadColor(SectionColors, KeyColMetal);
    QCOMPARE(left, 600.0f);
    QCOMPARE(metal, 9);
    // Reading may not create, rename in or modify any file, not even a lock file.
    QCOMPARE(changes.First(), QString());
}

void SettingsStoreTest::emptyBatchTouchesNoFile_data() {
    QTest::addColumn<QString>("store");
    QTest::newRow("good store") << "good";
    QTest::newRow("no store yet") << "none";
    QTest::newRow("store is a folder") << "folder";
}

void SettingsStoreTest::emptyBatchTouchesNoFile() {
    // The rows are a good store, no store, and a folder where the store should be, where any write
    // would warn.
    QFETCH(QString, store);
    if (store == QLatin1String("good"))
        writeStore(GoodStore);
    else if (store == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(storePath()));
    const QStringList before = folderEntries();
    // Any warning at all fails the test.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    const FolderChanges changes(config_);
    QVERIFY(changes.Active());
    {
        // A close that changed nothing, with the table's close inside it.
        const SettingsBatch outer;
        const SettingsBatch inner;
    }
    // Ending nested batches that wrote nothing must create, rename or change no file and leave the
    // folder listing as it was.
    QCOMPARE(changes.First(), QString());
    QCOMPARE(folderEntries(), before);
    if (store == QLatin1String("good"))
        QCOMPARE(storeContent(), GoodStore);
}

void SettingsStoreTest::storeOfExactly1MiBIsRead() {
    QByteArray store = GoodStore + "; padding ";
    // GoodStore plus an INI comment padded with x to exactly 1048576 bytes, ending in a line feed.
    store += QByteArray(1048576 - store.size() - 1, 'x') + '\n';
    QCOMPARE(store.size(), 1048576);
    writeStore(store);
    // A store of exactly 1048576 bytes must be read without the warning that one byte more brings.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("cannot be read")));
    QCOMPARE(ReadPlace(SectionProfile, KeyCLeft), 600.0f);
    QCOMPARE(ReadColor(SectionColors, KeyColMetal), 9);
}

void SettingsStoreTest::regularFileOutcomes_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<qint64>("limit");
    // Tests ReadRegularFile directly: its outcome, its failure text and its bytes.
    QTest::addColumn<RegularFileBytes::Outcome>("outcome");
    QTest::addColumn<QString>("failure");
    // The kernel gives the size of such a file as 0, yet it holds far more than 64 bytes.
    QTest::newRow("proc file beyond the limit")
        << "/proc/self/status" << qint64(64) << RegularFileBytes::Outcome::Unreadable
        << "it is larger than 64 bytes";
    // A path that goes through a regular file as if it were a folder counts as Missing, with no
    // failure text.
    QTest::newRow("a file for a folder")
        << "/etc/passwd/x" << qint64(64) << RegularFileBytes::Outcome::Missing << "";
}

void SettingsStoreTest::regularFileOutcomes() {
    QFETCH(QString, path);
    QFETCH(qint64, limit);
    QFETCH(RegularFileBytes::Outcome, outcome);
    QFETCH(QString, failure);
    const RegularFileBytes file = ReadRegularFile(path, limit);
    QCOMPARE(file.outcome, outcome);
    QCOMPARE(file.failure, failure);
    // No bytes are returned when the read does not succeed.
    QVERIFY(file.bytes.isEmpty());
}

void SettingsStoreTest::unchangedTextKeepsAnotherCopysValue_data() {
    // A write that gives the text this run last read for the key does not overwrite a different
    // value that another copy stored since. A changed text, or a key that is now missing or
    // unreadable in the store, is written.
    QTest::addColumn<QByteArray>("meanwhile");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("stored");
    // This run read CLeft=600 from GoodStore; "meanwhile" is the store another copy left.
    QTest::newRow("another copy moved the window") << QByteArray("[profile]\nCLeft=700\n") << "600"
                                                   << "700";
    QTest::newRow("this run moved it too") << QByteArray("[profile]\nCLeft=700\n") << "650"
                                           << "650";
    QTest::newRow("the key is gone from the store") << QByteArray("[profile]\nCTop=700\n") << "600"
                                                    << "600";
    QTest::newRow("the store is gone") << QByteArray() << "600"
                                       << "600";
    QTest::newRow("a damaged value there") << QByteArray("[profile]\nCLeft=@Invalid()\n") << "600"
                                           << "600";
}

void SettingsStoreTest::unchangedTextKeepsAnotherCopysValue() {
    QFETCH(QByteArray, meanwhile);
    QFETCH(QString, written);
    QFETCH(QString, stored);
    writeStore(GoodStore);
    // These reads record what this run saw, 600 and True, before the store is replaced behind its
    // back.
    QCOMPARE(ReadSetting(SectionProfile, KeyCLeft, QString()), QStringLiteral("600"));
    QCOMPARE(ReadSetting(SectionProfile, KeyAuto, QString()), QStringLiteral("True"));
    if (meanwhile.isEmpty())
        QVERIFY(QFile::remove(storePath()));
    else
        writeStore(meanwhile);
    {
        SettingsBatch batch;
        WriteSetting(SectionProfile, KeyCLeft, written);
        // auto changes from True to False in every row, so the file is always rewritten.
        WriteSetting(SectionProfile, KeyAuto, QStringLiteral("False"));
    }
    QVERIFY2(sectionLines(QStringLiteral("profile")).contains(QStringLiteral("CLeft=") + stored),
             storeContent().constData());
    QVERIFY2(sectionLines(QStringLiteral("profile")).contains(QStringLiteral("auto=False")),
             storeContent().constData());
}

void SettingsStoreTest::heldLockKeepsStoreIntact() {
    writeStore(GoodStore);
    // Another copy in the middle of its write holds the lock beside the store.
    QLockFile other(storePath() + QStringLiteral(".lock"));
    // tryLock(0) takes the lock without waiting. The holder's process is alive, so the lock is not
    // stale.
    QVERIFY(other.tryLock(0));
    // The warning names the holding process and the seconds waited, and says that CLeft keeps its
    // earlier value.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral(
                             "cannot be written: process \\d+ .* held its lock file .*"
                             "Ostrin Tessaro.ini.lock for longer than \\d+ s; profile/CLeft keeps "
                             "its earlier value")));
    WriteSetting(SectionProfile, KeyCLeft, QStringLiteral("650"));
    QCOMPARE(storeContent(), GoodStore);
    // The refused write does not change what reads give: still 600.
    QCOMPARE(ReadPlace(SectionProfile, KeyCLeft), 600.0f);
    other.unlock();
    WriteSetting(SectionProfile, KeyCLeft, QStringLiteral("650"));
    QVERIFY2(sectionLines(QStringLiteral("profile")).contains(QStringLiteral("CLeft=650")),
             storeContent().constData());
    QCOMPARE(ReadPlace(SectionProfile, KeyCLeft), 650.0f);
    // After the successful write no lock file remains, only the store.
    QCOMPARE(folderEntries(), QStringList{"Ostrin Tessaro.ini"});
}

void SettingsStoreTest::leftoversOfKilledRunsAreRemoved() {
    writeStore(GoodStore);
    // A process that has ended took the store's lock and never gave it back; killed runs left
    // work folders and temporary files.
    const QString lockPath = storePath() + QStringLiteral(".lock");
    // The child takes the lock and leaves through _exit, which skips the QLockFile destructor, so
    // the lock file stays behind with the pid of a process that has ended.
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        QLockFile lock(lockPath);
        ::_exit(lock.tryLock(0) ? 0 : 1);
    }
    int status = 0;
    // Reaping the child makes sure that no running process has its pid when the write looks at the
    // lock.
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    QVERIFY(QFile::exists(lockPath));

    const QDir folder(config_);
    // Makes a small file and sets its modification time ageSeconds into the past.
    const auto make = [&folder](const QString& name, int ageSeconds) {
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[profile]\nCLeft=1\n");
        file.flush();
        file.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds),
                         QFileDevice::FileModificationTime);
    };
    // The dead child's pid names a work folder with files inside it.
    const QString gone = QString::number(child);
    QVERIFY(folder.mkpath(QStringLiteral(".tessaro-settings-%1-aB3dE9").arg(gone)));
    make(QStringLiteral(".tessaro-settings-%1-aB3dE9/new-Xy12Zw.ini").arg(gone), 0);
    make(QStringLiteral(".tessaro-settings-%1-aB3dE9/new-Xy12Zw.ini.lock").arg(gone), 0);
    // This folder is named after the parent process, which is still running, and it is expected to
    // be gone too.
    QVERIFY(folder.mkpath(QStringLiteral(".tessaro-settings-%1-Qw7rTy").arg(::getppid())));
    // Temporary files of an earlier version, 120 seconds old, and a fresh one of age 0 that must
    // be kept.
    make(QStringLiteral(".tessaro-settings-AbCdEf.ini"), 120);
    make(QStringLiteral(".tessaro-settings-AbCdEf.ini.lock"), 120);
    make(QStringLiteral(".tessaro-settings-GhIjKl.ini"), 0);
    // Copies named after the store with an extra suffix, one old and one fresh; both are expected
    // to be removed.
    make(QStringLiteral("Ostrin Tessaro.ini.MnOpQr"), 120);
    make(QStringLiteral("Ostrin Tessaro.ini.StUvWx"), 0);
    // Entries that do not match the leftover names are kept, whatever their age.
    make(QStringLiteral(".tessaro-settings-notes"), 120);
    make(QStringLiteral("other.ini"), 120);

    WriteSetting(SectionProfile, KeyCLeft, QStringLiteral("655"));
    QVERIFY2(sectionLines(QStringLiteral("profile")).contains(QStringLiteral("CLeft=655")),
             storeContent().constData());
    QCOMPARE(ReadPlace(SectionProfile, KeyCLeft), 655.0f);
    // Everything but an earlier version's fresh copy is made under the lock this write held.
    QStringList kept = folderEntries();
    kept.sort();
    QStringList expected{".tessaro-settings-GhIjKl.ini", ".tessaro-settings-notes",
                         "Ostrin Tessaro.ini", "other.ini"};
    expected.sort();
    // Sorted and joined so that the whole folder compares at once. Everything else, including the
    // stale lock, must be gone.
    QCOMPARE(kept.join(' '), expected.join(' '));
}

void SettingsStoreTest::storePlaceFollowsEnvironment_data() {
    // An empty configHome or home means that variable is unset for the row.
    QTest::addColumn<QByteArray>("configHome");
    QTest::addColumn<QByteArray>("home");
    QTest::addColumn<QString>("path");
    // The password database gives the home used when HOME is unset.
    const passwd* user = ::getpwuid(::getuid());
    QVERIFY(user && user->pw_dir);
    const QString passwordHome = QFile::decodeName(user->pw_dir);
    // A doubled slash and a trailing slash are cleaned out of the path.
    QTest::newRow("configuration home")
        << QByteArray("/srv/conf//x/") << QByteArray("/home/u") << "/srv/conf/x/Ostrin Tessaro.ini";
    // A relative configuration home is resolved against the current folder.
    QTest::newRow("configuration home relative")
        << QByteArray("conf") << QByteArray("/home/u")
        << QDir::current().filePath(QStringLiteral("conf/Ostrin Tessaro.ini"));
    QTest::newRow("home") << QByteArray() << QByteArray("/home/u")
                          << "/home/u/.config/Ostrin Tessaro.ini";
    QTest::newRow("no HOME: the password database's home")
        << QByteArray() << QByteArray()
        << QDir::cleanPath(passwordHome + QStringLiteral("/.config/Ostrin Tessaro.ini"));
    // XDG_CONFIG_HOME is used even when HOME is unset.
    QTest::newRow("no HOME, configuration home")
        << QByteArray("/srv/conf") << QByteArray() << "/srv/conf/Ostrin Tessaro.ini";
}

void SettingsStoreTest::storePlaceFollowsEnvironment() {
    QFETCH(QByteArray, configHome);
    QFETCH(QByteArray, home);
    QFETCH(QString, path);
    // Both variables are restored right after LocateStore, so the remaining tests keep the test
    // folder.
    const QByteArray savedConfigHome = qgetenv("XDG_CONFIG_HOME");
    const QByteArray savedHome = qgetenv("HOME");
    const auto set = [](const char* name, const QByteArray& value) {
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, value);
    };
    set("XDG_CONFIG_HOME", configHome);
    set("HOME", home);
    const StorePlace place = LocateStore();
    set("XDG_CONFIG_HOME", savedConfigHome);
    set("HOME", savedHome);
    QCOMPARE(place.path, path);
    // Every row must locate a store without a failure.
    QVERIFY(place.failure.isEmpty());
}

QTEST_GUILESS_MAIN(SettingsStoreTest)
#include "tst_SettingsStore.moc"
