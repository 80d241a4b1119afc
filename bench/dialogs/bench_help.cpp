// How long the help window takes to open (read, lay out, show) on the largest help files the
// reader accepts: small groups ({\b x}{\i y} repeated), every second character bold ({\b x}y)
// and empty paragraphs (\par repeated).

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QTemporaryDir>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include "dialogs/RtfReader.h"
#include "dialogs/frmHelp.h"

namespace {

// A folder holding a Tessaro.rtf of at most bytes, made of unit repeated.
QString HelpFolder(QTemporaryDir& dir, const QByteArray& unit, qsizetype bytes) {
    QByteArray rtf = "{\\rtf1 ";
    rtf.reserve(bytes);
    while (rtf.size() + unit.size() + 1 <= bytes)
        rtf += unit;
    rtf += '}';
    QFile file(dir.filePath(QStringLiteral("Tessaro.rtf")));
    if (!file.open(QIODevice::WriteOnly) || file.write(rtf) != rtf.size())
        qFatal("cannot write the help file");
    return dir.path();
}

// Read, laid out and shown once per iteration.
void OpenHelp(benchmark::State& run, const QByteArray& unit) {
    QTemporaryDir dir;
    const qsizetype bytes = run.range(0);
    const QString folder = HelpFolder(dir, unit, bytes);
    for (auto _ : run) {
        tessaro::frmHelp help(QIcon(), nullptr, folder);
        help.show();
        QApplication::processEvents();
    }
    run.counters["bytes"] = double(bytes);
}

// The reader alone, into a document no view shows.
void ReadOnly(benchmark::State& run, const QByteArray& unit) {
    QByteArray rtf = "{\\rtf1 ";
    while (rtf.size() + unit.size() + 1 <= run.range(0))
        rtf += unit;
    rtf += '}';
    for (auto _ : run) {
        QTextDocument doc;
        benchmark::DoNotOptimize(tessaro::ReadRtf(rtf, &doc));
    }
}

void ReadSmallGroups(benchmark::State& run) {
    ReadOnly(run, "{\\b x}{\\i y}");
}

void SmallGroups(benchmark::State& run) {
    OpenHelp(run, "{\\b x}{\\i y}");
}

// The most format changes per byte: every second character bold.
void DenseRuns(benchmark::State& run) {
    OpenHelp(run, "{\\b x}y");
}

void EmptyParagraphs(benchmark::State& run) {
    OpenHelp(run, "\\par ");
}

// A quarter, half and all of the reader's limit.
void Sizes(benchmark::internal::Benchmark* bench) {
    for (const qsizetype bytes :
         {tessaro::MaxRtfBytes / 4, tessaro::MaxRtfBytes / 2, tessaro::MaxRtfBytes})
        bench->Arg(bytes);
    bench->Unit(benchmark::kMillisecond)->Iterations(3);
}
BENCHMARK(ReadSmallGroups)->Apply(Sizes);
BENCHMARK(SmallGroups)->Apply(Sizes);
BENCHMARK(DenseRuns)->Apply(Sizes);
BENCHMARK(EmptyParagraphs)->Apply(Sizes);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
