#include "app/DetailsHost.h"
#include "app/StartOptions.h"
#include "app/TableHost.h"
#include "calculator/frmTessaro.h"
#include "platform/DeferredIconStyle.h"
#include "platform/DisplayGate.h"
#include "platform/RegisterFonts.h"
#include "platform/SessionPlatform.h"
#include "platform/TerminationSignals.h"
#include "platform/Translations.h"
#include "platform/UiLanguage.h"
#include "platform/basAPI.h"

#include <QApplication>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// Exit codes of main itself; 1, no display, comes from the DisplayGate.
constexpr int ExitUnknownOption = 2;
constexpr int ExitOutputError = 3;

// Writes the answer to --help or --version; the exit code.
int Answer(tessaro::StartRequest request, const std::string& language) {
    const std::string text = tessaro::RequestText(request, language);
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() ||
        std::fflush(stdout) != 0) {
        const int error = errno;
        // The system's reason in the user's language where libc has it, as Qt would set it.
        std::setlocale(LC_ALL, "");
        std::fputs(tessaro::OutputErrorText(std::strerror(error), language).c_str(), stderr);
        return ExitOutputError;
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    // The command-line texts follow the user's language, read before Qt runs.
    const std::string language = tessaro::UiLanguage();
    // Help and version need no display, so they are answered before any is opened.
    if (const auto request = tessaro::ReadStartRequest(argc, argv);
        request != tessaro::StartRequest::Windows)
        return Answer(request, language);
    tessaro::ChoosePlatform(argc, argv);
    std::unique_ptr<QApplication> app;
    {
        const tessaro::DisplayGate gate(
            tessaro::NoDisplayLine(tessaro::CurrentSessionFacts(argc, argv), language));
        app = std::make_unique<QApplication>(argc, argv);
    }
    // Qt has taken its own options out of the command line; what is left is unknown.
    if (const std::string option = tessaro::UnknownOption(argc, argv); !option.empty()) {
        std::fputs(tessaro::UnknownOptionText(option, language).c_str(), stderr);
        return ExitUnknownOption;
    }
    // The user's language for every text, Qt's dialogs included; English when it has none.
    if (!tessaro::InstallTranslations(*app, QString::fromStdString(language),
                                      QCoreApplication::applicationDirPath()))
        std::fprintf(stderr,
                     "tessaro: no translation into \"%s\" was found; the texts stay English\n",
                     language.c_str());
    // Links the windows to the desktop entry of the same name (the Wayland app id, the launcher).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Tessaro"));
    // The same style as chosen by Qt, with the hidden menu bar arrow loaded only when shown.
    QApplication::setStyle(new tessaro::DeferredIconStyle(QApplication::style()->name()));
    tessaro::RegisterFonts();
    tessaro::frmTessaro calculator;
    tessaro::TableHost table(calculator);
    tessaro::DetailsHost details(calculator);
    calculator.Load();
    // SIGTERM, SIGHUP and SIGINT close the calculator, and with it the table, as any close does.
    tessaro::CloseOnTermination(&calculator);
    tessaro::basAPI::ShowAtCorner(&calculator);
    // The program ends when the calculator window is gone.
    return QApplication::exec();
}
