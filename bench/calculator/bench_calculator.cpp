// The keystroke cycle of the calculator window in automatic mode: the formula is written, the
// change handling formats it, the engine evaluates it and the result box shows it.

#include "calculator/FormatArmed.h"
#include "calculator/frmTessaro.h"

#include <QAction>
#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

tessaro::frmTessaro* calculator = nullptr;

QString Repeated(const QString& unit, qsizetype length) {
    QString text;
    while (text.size() < length)
        text += unit;
    text.truncate(length);
    return text;
}

void RunCycle(benchmark::State& state, const QString& formula) {
    const QString other = formula.left(formula.size() - 1); // a different text each time
    bool flip = false;
    for (auto _ : state) {
        calculator->SetFormulaText(flip ? other : formula);
        flip = !flip;
    }
}

void BM_TypedFormula60(benchmark::State& state) {
    RunCycle(state, Repeated(QStringLiteral("CuSO4.5H2O(NH4)2Fe(SO4)2"), 60));
}

void BM_PastedText32767(benchmark::State& state) {
    RunCycle(state, Repeated(QStringLiteral("CuSO4.5H2O"), 32767));
}

BENCHMARK(BM_TypedFormula60)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PastedText32767)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tessaro::frmTessaro window;
    tessaro::FormatArmed = true; // as the load does, without touching the settings store
    window.findChild<QAction*>(QStringLiteral("mnuAutoCalc"))->trigger();
    window.show();
    calculator = &window;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
