// How long the table window takes to open: build, load (103 buttons, settings, scheme, info
// panel) and show, and how long a scheme change takes once it is open.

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
    int scheme = 1;
    for (auto _ : run) {
        window.ApplyColorScheme(scheme);
        scheme = scheme % 4 + 1;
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
