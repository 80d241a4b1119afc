// The floor for the start figures of desktop-bench.sh: the least a Qt Widgets program with a
// menu bar does before its window is managed, so that Tessaro's start is read against it.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Floor"));
    window.menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("About..."));
    window.resize(302, 94);
    window.show();
    return QApplication::exec();
}
