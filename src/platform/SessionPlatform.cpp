#include "platform/SessionPlatform.h"

#include "platform/CommandLineText.h"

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

// The line without a display: %1 and %2 say what DISPLAY and WAYLAND_DISPLAY hold.
constexpr CommandLineText NoDisplay{"tessaro: no display could be opened (%1, %2)",
                                    "tessaro: nepodařilo se otevřít žádný displej (%1, %2)",
                                    "tessaro: es konnte kein Display geöffnet werden (%1, %2)"};
// The same with the platform chosen (%1) first.
constexpr CommandLineText NoDisplayOnPlatform{
    "tessaro: no display could be opened (platform %1, %2, %3)",
    "tessaro: nepodařilo se otevřít žádný displej (platforma %1, %2, %3)",
    "tessaro: es konnte kein Display geöffnet werden (Plattform %1, %2, %3)"};
// %1 an environment variable's name.
constexpr CommandLineText NotSet{"%1 not set", "%1 není nastavena", "%1 nicht gesetzt"};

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

std::string NoDisplayLine(const SessionFacts& facts, std::string_view language) {
    const auto setting = [language](const char* name, const QByteArray& value) {
        return value.isEmpty() ? Filled(NotSet.In(language), {name})
                               : std::string(name) + " " + value.toStdString();
    };
    const std::string display = setting("DISPLAY", facts.display);
    const std::string waylandDisplay = setting("WAYLAND_DISPLAY", facts.waylandDisplay);
    // A platform on the command line wins over the environment's, as Qt has it.
    const QByteArray named = NamedPlatform(facts.arguments);
    const QByteArray platform = named.isNull() ? facts.qpaPlatform : named;
    if (platform.isEmpty())
        return Filled(NoDisplay.In(language), {display, waylandDisplay}) + '\n';
    return Filled(NoDisplayOnPlatform.In(language),
                  {platform.toStdString(), display, waylandDisplay}) +
           '\n';
}

bool WindowPlacesKnown() {
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace tessaro
