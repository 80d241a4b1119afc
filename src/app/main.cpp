#include "app/TableHost.h"
#include "calculator/frmTessaro.h"
#include "platform/EndDialogs.h"
#include "platform/RegisterFonts.h"
#include "platform/SessionPlatform.h"
#include "platform/basAPI.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    tessaro::ChoosePlatform(argc, argv);
    QApplication app(argc, argv);
    // Links the windows to the desktop entry of the same name (the Wayland app id, the launcher).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Tessaro"));
    tessaro::RegisterFonts();
    tessaro::frmTessaro calculator;
    tessaro::TableHost table(calculator);
    calculator.Load();
    // A dialog open at that moment is ended first: the table frees its dialogs when it closes.
    tessaro::CloseOnTermination(&calculator, [&calculator] {
        tessaro::EndDialogsThen(&calculator, [&calculator] { calculator.close(); });
    });
    tessaro::basAPI::ShowAtCorner(&calculator);
    // The program ends when the calculator window is gone.
    return QApplication::exec();
}
