#include "platform/SessionPlatform.h"

#include <QGuiApplication>

namespace tessaro {

namespace {

// Qt reads "-platform NAME", also spelt with two dashes.
bool NamesPlatform(const QByteArrayList& arguments) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QByteArray& argument = arguments[i];
        if (argument == "-platform" || argument == "--platform")
            return true;
    }
    return false;
}

} // namespace

QByteArray PlatformFor(const SessionFacts& facts) {
    const bool wayland = facts.sessionType == "wayland" || !facts.waylandDisplay.isEmpty();
    if (!wayland || facts.display.isEmpty())
        return {};
    if (!facts.qpaPlatform.isEmpty() || NamesPlatform(facts.arguments))
        return {};
    return QByteArrayLiteral("xcb");
}

void ChoosePlatform(int argc, char** argv) {
    SessionFacts facts{qgetenv("XDG_SESSION_TYPE"),
                       qgetenv("WAYLAND_DISPLAY"),
                       qgetenv("DISPLAY"),
                       qgetenv("QT_QPA_PLATFORM"),
                       {}};
    for (int i = 0; i < argc; ++i)
        facts.arguments.append(QByteArray(argv[i]));
    const QByteArray platform = PlatformFor(facts);
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
}

bool WindowPlacesKnown() {
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace tessaro
