// The keystroke cycle of the calculator window in automatic mode: the formula is written (by the
// table's write or by a paste over the whole text), the change handling formats it, the engine
// evaluates it and the result box shows it. The longest texts are the box's limit, in the
// common shape and in the shapes with the most format runs. The formula details window's update
// per keystroke of a typed formula is measured alone, painted, and with the calculator's cycle.

#include "calculator/FormatArmed.h"
#include "calculator/FormulaBox.h"
#include "calculator/frmDetails.h"
#include "calculator/frmTessaro.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTextCursor>
#include <benchmark/benchmark.h>

namespace {

tessaro::frmTessaro* calculator = nullptr;
tessaro::frmDetails* details = nullptr;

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

// A paste of the whole text over the selected old one, through the clipboard as the user does.
void PasteCycle(benchmark::State& state, const QString& formula) {
    auto* box = calculator->findChild<tessaro::FormulaBox*>(QStringLiteral("rtbVzorec"));
    QApplication::clipboard()->setText(formula);
    for (auto _ : state) {
        box->selectAll();
        box->paste();
    }
}

// One key at the end of a formula of the box's greatest length less one: a count after a
// letter, which the box first gives the letter's look.
void KeyCycle(benchmark::State& state, const QString& formula) {
    auto* box = calculator->findChild<tessaro::FormulaBox*>(QStringLiteral("rtbVzorec"));
    for (auto _ : state) {
        state.PauseTiming();
        calculator->SetFormulaText(formula);
        box->moveCursor(QTextCursor::End);
        state.ResumeTiming();
        QKeyEvent digit(QEvent::KeyPress, Qt::Key_2, Qt::NoModifier, QStringLiteral("2"));
        QApplication::sendEvent(box, &digit);
    }
}

void BM_KeyAt32766(benchmark::State& state) {
    KeyCycle(state, Repeated(QStringLiteral("CuSO4.5H2O"), 32765) + u'O');
}

// The same key at the end of the text with the most format runs.
void BM_KeyAtAlternating32766(benchmark::State& state) {
    KeyCycle(state, Repeated(QStringLiteral("H2"), 32765) + u'H');
}

void BM_TypedFormula60(benchmark::State& state) {
    RunCycle(state, Repeated(QStringLiteral("CuSO4.5H2O(NH4)2Fe(SO4)2"), 60));
}

void BM_PastedText32767(benchmark::State& state) {
    RunCycle(state, Repeated(QStringLiteral("CuSO4.5H2O"), 32767));
}

void BM_PasteOver32767(benchmark::State& state) {
    PasteCycle(state, Repeated(QStringLiteral("CuSO4.5H2O"), 32767));
}

// Every second character a lowered count: the most format runs a text can have.
void BM_PastedAlternating32767(benchmark::State& state) {
    RunCycle(state, Repeated(QStringLiteral("H2"), 32767));
}

void BM_PastedCoefficients32767(benchmark::State& state) {
    RunCycle(state, Repeated(QStringLiteral("H.2"), 32767));
}

void BM_PastedWithoutCounts32767(benchmark::State& state) {
    RunCycle(state, Repeated(QStringLiteral("NaCl"), 32767));
}

// A key at the end of the text with the most format runs, and the box drawn again after it, as
// the next frame shows it.
void BM_KeyAtAlternating32766Painted(benchmark::State& state) {
    auto* box = calculator->findChild<QAbstractScrollArea*>(QStringLiteral("rtbVzorec"));
    const QString formula = Repeated(QStringLiteral("H2"), 32765) + u'H';
    for (auto _ : state) {
        state.PauseTiming();
        calculator->SetFormulaText(formula);
        QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::NoModifier);
        QApplication::sendEvent(box, &end);
        box->viewport()->repaint();
        state.ResumeTiming();
        QKeyEvent digit(QEvent::KeyPress, Qt::Key_2, Qt::NoModifier, QStringLiteral("2"));
        QApplication::sendEvent(box, &digit);
        box->viewport()->repaint();
    }
}

// A formula whose counts run from 1 to 9999, pasted into a box that has measured nothing yet:
// every count is a shape not seen before.
void BM_PastedUnmeasured32767(benchmark::State& state) {
    QString formula;
    for (int count = 1; formula.size() < 32767; ++count)
        formula += QStringLiteral("C%1").arg(count);
    formula.truncate(32767);
    auto* box = calculator->findChild<QWidget*>(QStringLiteral("rtbVzorec"));
    const QFont font = box->font();
    QFont other = font;
    other.setPointSizeF(font.pointSizeF() + 1);
    for (auto _ : state) {
        state.PauseTiming();
        calculator->SetFormulaText(QString());
        box->setFont(other); // a new font forgets every measure
        box->setFont(font);
        state.ResumeTiming();
        calculator->SetFormulaText(formula);
    }
}

// The formula typed key by key: each iteration one more character, from 1 to 60 and again.
void DetailsKeystrokes(benchmark::State& state, bool paint) {
    const QString formula = Repeated(QStringLiteral("CuSO4.5H2O(NH4)2Fe(SO4)2"), 60);
    qsizetype typed = 0;
    for (auto _ : state) {
        typed = typed % formula.size() + 1;
        details->SetFormula(formula.left(typed));
        if (paint)
            QCoreApplication::sendPostedEvents(); // the layout requests, the paint of the changes
    }
}

void BM_DetailsKeystroke60(benchmark::State& state) {
    DetailsKeystrokes(state, false);
}

// The same with what the event loop does next: the layout requests and the paint of what
// changed.
void BM_DetailsKeystrokePainted60(benchmark::State& state) {
    DetailsKeystrokes(state, true);
}

// The calculator's cycle of BM_TypedFormula60 with the details window following it.
void BM_TypedFormula60WithDetails(benchmark::State& state) {
    const auto followed =
        QObject::connect(calculator, &tessaro::frmTessaro::formulaChanged, details,
                         [](const QString& formula) { details->SetFormula(formula); });
    RunCycle(state, Repeated(QStringLiteral("CuSO4.5H2O(NH4)2Fe(SO4)2"), 60));
    QObject::disconnect(followed);
}

BENCHMARK(BM_TypedFormula60)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DetailsKeystroke60)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DetailsKeystrokePainted60)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TypedFormula60WithDetails)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeyAt32766)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeyAtAlternating32766)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeyAtAlternating32766Painted)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PastedText32767)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PastedUnmeasured32767)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PasteOver32767)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PastedAlternating32767)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PastedCoefficients32767)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PastedWithoutCounts32767)->Unit(benchmark::kMillisecond);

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
    // The details window as the host opens it, grams typed, so the moles follow each keystroke.
    tessaro::frmDetails follower(&window);
    follower.show();
    follower.findChild<QLineEdit*>(QStringLiteral("txtMass"))->setText(QStringLiteral("10"));
    details = &follower;
    QCoreApplication::processEvents(); // both windows exposed, so that they paint
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
