#include "platform/SessionPlatform.h"

#include <QGuiApplication>

namespace tessaro {

namespace {

// Qt reads "-platform NAME", also spelt with two dashes; a null array when there is none, an
// empty one when the name is missing.
QByteArray NamedPlatform(const QByteArrayList& arguments) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QByteArray& argument = arguments[i];
        if (argument == "-platform" || argument == "--platform")
            return i + 1 < arguments.size() ? arguments[i + 1] : QByteArray("");
    }
    return {};
}

bool NamesPlatform(const QByteArrayList& arguments) {
    return !NamedPlatform(arguments).isNull();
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

SessionFacts CurrentSessionFacts(int argc, char** argv) {
    SessionFacts facts{qgetenv("XDG_SESSION_TYPE"),
                       qgetenv("WAYLAND_DISPLAY"),
                       qgetenv("DISPLAY"),
                       qgetenv("QT_QPA_PLATFORM"),
                       {}};
    for (int i = 0; i < argc; ++i)
        facts.arguments.append(QByteArray(argv[i]));
    return facts;
}

void ChoosePlatform(int argc, char** argv) {
    const QByteArray platform = PlatformFor(CurrentSessionFacts(argc, argv));
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
}

std::string NoDisplayLine(const SessionFacts& facts) {
    const auto setting = [](const char* name, const QByteArray& value) {
        return value.isEmpty() ? std::string(name) + " not set"
                               : std::string(name) + " " + value.toStdString();
    };
    // A platform on the command line wins over the environment's, as Qt has it.
    const QByteArray named = NamedPlatform(facts.arguments);
    const QByteArray platform = named.isNull() ? facts.qpaPlatform : named;
    std::string line = "tessaro: no display could be opened (";
    if (!platform.isEmpty())
        line += "platform " + platform.toStdString() + ", ";
    line += setting("DISPLAY", facts.display) + ", " +
            setting("WAYLAND_DISPLAY", facts.waylandDisplay) + ")\n";
    return line;
}

bool WindowPlacesKnown() {
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace tessaro
