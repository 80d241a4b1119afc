#include "app/RegisterFonts.h"
#include "app/TableHost.h"
#include "app/basAPI.h"
#include "calculator/frmTessaro.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    tessaro::RegisterFonts();
    tessaro::frmTessaro calculator;
    tessaro::TableHost table(calculator);
    calculator.Load();
    tessaro::basAPI::ShowAtCorner(&calculator);
    // The program ends when the calculator window is gone.
    return QApplication::exec();
}
