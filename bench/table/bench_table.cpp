// How long the table window takes to open: build, load (103 buttons, settings, scheme, info
// panel) and show, and how long a scheme change takes once it is open.

#include <QAction>
#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "table/frmPerTable.h"

using tessaro::frmPerTable;
using tessaro::TableState;

namespace {

void LoadAndShowTable(benchmark::State& run) {
    TableState state;
    for (auto _ : run) {
        auto* window = new frmPerTable(state);
        window->Load();
        window->show();
        QApplication::processEvents();
        run.PauseTiming();
        delete window;
        run.ResumeTiming();
    }
}
BENCHMARK(LoadAndShowTable)->Unit(benchmark::kMillisecond);

void ApplySchemeToOpenTable(benchmark::State& run) {
    TableState state;
    frmPerTable window(state);
    window.Load();
    window.show();
    // Colors menu items 12 to 15 apply the schemes 1 to 4.
    QList<QAction*> schemes;
    for (int item = 12; item <= 15; ++item)
        schemes.append(window.findChild<QAction*>(QStringLiteral("mnuBarva(%1)").arg(item)));
    qsizetype next = 0;
    for (auto _ : run) {
        schemes[next]->trigger();
        next = (next + 1) % schemes.size();
        QApplication::processEvents();
    }
}
BENCHMARK(ApplySchemeToOpenTable)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
