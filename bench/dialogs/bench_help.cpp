// How long the help window takes to open (read, lay out to the end, show) on the largest help
// files the reader accepts: small groups ({\b x}{\i y} repeated), every second character bold
// ({\b x}y) and empty paragraphs (\par repeated); and on the files that cost the layout most: the
// largest letters one to a paragraph or a line, one long word, narrow lines, combining marks,
// mixed directions. The "height" counter is the laid-out height in pixels, which must stay far
// below the 8,388,607 pixels past which Qt's text layout never ends.

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>

#include <benchmark/benchmark.h>

#include "dialogs/frmHelp.h"
#include "rtf/RtfReader.h"

namespace {

// A document of head followed by unit as often as fits in bytes.
QByteArray Filled(const QByteArray& head, const QByteArray& unit, qsizetype bytes) {
    QByteArray rtf = "{\\rtf1" + head;
    rtf.reserve(bytes);
    while (rtf.size() + unit.size() + 1 <= bytes)
        rtf += unit;
    return rtf + '}';
}

// A folder holding rtf as its Tessaro.rtf.
QString HelpFolder(QTemporaryDir& dir, const QByteArray& rtf) {
    QFile file(dir.filePath(QStringLiteral("Tessaro.rtf")));
    if (!file.open(QIODevice::WriteOnly) || file.write(rtf) != rtf.size())
        qFatal("cannot write the help file");
    return dir.path();
}

// Read, shown and laid out to the end once per iteration.
void OpenHelp(benchmark::State& run, const QByteArray& rtf) {
    QTemporaryDir dir;
    const QString folder = HelpFolder(dir, rtf);
    qreal height = 0;
    for (auto _ : run) {
        tessaro::frmHelp help(QIcon(), nullptr, folder);
        help.show();
        QApplication::processEvents();
        const QTextEdit* box = help.findChild<QTextEdit*>(QStringLiteral("rtbHelp"));
        height = box->document()->documentLayout()->documentSize().height();
    }
    run.counters["bytes"] = double(rtf.size());
    run.counters["height"] = height;
}

// The reader alone, into a document no view shows.
void ReadOnly(benchmark::State& run, const QByteArray& unit) {
    const QByteArray rtf = Filled(" ", unit, run.range(0));
    for (auto _ : run) {
        QTextDocument doc;
        benchmark::DoNotOptimize(tessaro::ReadRtf(rtf, &doc));
    }
}

void ReadSmallGroups(benchmark::State& run) {
    ReadOnly(run, "{\\b x}{\\i y}");
}

void SmallGroups(benchmark::State& run) {
    OpenHelp(run, Filled(" ", "{\\b x}{\\i y}", run.range(0)));
}

// The most format changes per byte: every second character bold.
void DenseRuns(benchmark::State& run) {
    OpenHelp(run, Filled(" ", "{\\b x}y", run.range(0)));
}

void EmptyParagraphs(benchmark::State& run) {
    OpenHelp(run, Filled(" ", "\\par ", run.range(0)));
}

// Asking for the largest font size there is: 4000 words in 8 KB.
void HugeFontWords(benchmark::State& run) {
    OpenHelp(run, "{\\rtf1\\fs3276 " + QByteArray("W ").repeated(4000) + "}");
}

// The tallest document per byte: a letter of the largest size a paragraph.
void LargeLetterParagraphs(benchmark::State& run) {
    OpenHelp(run, Filled("\\fs3276 ", "W\\\n", tessaro::MaxRtfBytes));
}

void LargeLetterLines(benchmark::State& run) {
    OpenHelp(run, Filled("\\fs3276 ", "W\\line ", tessaro::MaxRtfBytes));
}

// No break opportunity: the layout breaks the word anywhere.
void LongWord(benchmark::State& run) {
    OpenHelp(run, Filled("\\fs3276 ", "W", tessaro::MaxRtfBytes));
}

// Indents asked wider than the box, so the lines are as narrow as they get.
void NarrowLines(benchmark::State& run) {
    OpenHelp(run, Filled("\\fs3276\\li99999\\ri99999\\fi99999 ", "W", tessaro::MaxRtfBytes));
}

void CombiningMarks(benchmark::State& run) {
    OpenHelp(run, Filled(" a", "\\u769?", tessaro::MaxRtfBytes));
}

// Latin and Hebrew letters alternating: a change of direction at every character.
void MixedDirections(benchmark::State& run) {
    OpenHelp(run, Filled(" ", "a\\u1488?", tessaro::MaxRtfBytes));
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

void Once(benchmark::internal::Benchmark* bench) {
    bench->Unit(benchmark::kMillisecond)->Iterations(3);
}
BENCHMARK(HugeFontWords)->Apply(Once);
BENCHMARK(LargeLetterParagraphs)->Apply(Once);
BENCHMARK(LargeLetterLines)->Apply(Once);
BENCHMARK(LongWord)->Apply(Once);
BENCHMARK(NarrowLines)->Apply(Once);
BENCHMARK(CombiningMarks)->Apply(Once);
BENCHMARK(MixedDirections)->Apply(Once);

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
