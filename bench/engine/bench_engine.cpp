// Evaluation speed: common formulas (mass under either table, result text, composition), formulas
// copied as Unicode, long worst cases, and a bare scan over the same bytes as the floor that no
// evaluation can beat. Then isotope patterns, whose case names isotopes-vs-peer/ reads.

#include "engine/basTestChem.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace basTestChem = tessaro::basTestChem;

namespace {

// With their lengths, as every caller has them: the time of a C string's strlen is not the
// engine's.
constexpr std::array<std::string_view, 10> CommonFormulas{
    "H2O",       "NaCl",    "CuSO4.5H2O", "Ca(OH)2", "K4[Fe(CN)6]",
    "Fe2(SO4)3", "C6H12O6", "2H2O.NaCl",  "H2,5O",   "CuSO4 5H2O"};

std::string Repeat(const std::string& piece, std::size_t length) {
    std::string text;
    while (text.size() + piece.size() <= length)
        text += piece;
    return text;
}

// One third of the length opening brackets, an atom each, then the closings with multipliers.
std::string DeepNesting(std::size_t length) {
    const std::size_t levels = length / 5;
    std::string text;
    for (std::size_t i = 0; i < levels; ++i)
        text += "(H";
    for (std::size_t i = 0; i < levels && text.size() + 3 <= length; ++i)
        text += ")2";
    return text;
}

// Nesting whose multipliers barely change a count, so every level really multiplies every atom.
std::string SlowMultipliers(std::size_t length) {
    const std::size_t levels = length / 16;
    std::string text(levels, '(');
    text += std::string(length - levels * 9, 'H');
    for (std::size_t i = 0; i < levels; ++i)
        text += ")1,00001";
    return text;
}

// As above, but every atom has a count of its own, so no two atoms can share their work.
std::string SlowMultipliersDistinctCounts(std::size_t length) {
    const std::size_t levels = length / 24;
    std::string atoms;
    for (int count = 1; atoms.size() + levels * 9 + 8 < length; ++count) {
        atoms += 'H';
        atoms += std::to_string(count);
    }
    return std::string(levels, '(') + atoms + [&] {
        std::string closings;
        for (std::size_t i = 0; i < levels; ++i)
            closings += ")1,00001";
        return closings;
    }();
}

enum class Shape { Nesting, Pairs, Groups, SlowMultipliers, DistinctCounts };

std::string WorstCase(Shape shape, std::size_t length) {
    switch (shape) {
    case Shape::Nesting:
        return DeepNesting(length);
    case Shape::Pairs:
        return Repeat("(H2O)2[Fe]3", length);
    case Shape::Groups:
        return Repeat(".5H2O", length);
    case Shape::SlowMultipliers:
        return SlowMultipliers(length);
    case Shape::DistinctCounts:
        return SlowMultipliersDistinctCounts(length);
    }
    return {};
}

void BM_CommonFormula(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(basTestChem::CalculateWeight(CommonFormulas[i]));
        i = (i + 1) % CommonFormulas.size();
    }
}
BENCHMARK(BM_CommonFormula);

// The same formulas weighed by the standard table.
void BM_CommonFormulaStandard(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            basTestChem::CalculateWeight(CommonFormulas[i], basTestChem::WeightSet::Standard));
        i = (i + 1) % CommonFormulas.size();
    }
}
BENCHMARK(BM_CommonFormulaStandard);

void BM_CommonResultText(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(basTestChem::ResultText(CommonFormulas[i], ","));
        i = (i + 1) % CommonFormulas.size();
    }
}
BENCHMARK(BM_CommonResultText);

void BM_CommonComposition(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(basTestChem::CompositionText(CommonFormulas[i], ","));
        i = (i + 1) % CommonFormulas.size();
    }
}
BENCHMARK(BM_CommonComposition);

// Formulas as copied from Unicode text, read into plain ones.
void BM_CopiedFormula(benchmark::State& state) {
    constexpr std::array<const char*, 3> copied{"CuSO\u2084\u00b75H\u2082O",
                                                "K\u2084[Fe(CN)\u2086]", "CuSO4\u00d75H2O"};
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(basTestChem::PlainFormula(copied[i]));
        i = (i + 1) % copied.size();
    }
}
BENCHMARK(BM_CopiedFormula);

void BM_WorstCase(benchmark::State& state) {
    const std::string text =
        WorstCase(static_cast<Shape>(state.range(0)), static_cast<std::size_t>(state.range(1)));
    for (auto _ : state)
        benchmark::DoNotOptimize(basTestChem::CalculateWeight(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["valid"] = basTestChem::CalculateWeight(text) > 0;
}

// The floor: one pass that classifies every byte, as the scan must, and nothing else.
void BM_Floor(benchmark::State& state) {
    const std::string text =
        WorstCase(static_cast<Shape>(state.range(0)), static_cast<std::size_t>(state.range(1)));
    std::array<std::uint8_t, 256> classes{};
    for (int c = 0; c < 256; ++c)
        classes[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(c * 7 % 5);
    for (auto _ : state) {
        unsigned sum = 0;
        for (const char c : text) {
            sum += classes[static_cast<unsigned char>(c)];
            benchmark::DoNotOptimize(sum);
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void WorstCaseArguments(benchmark::internal::Benchmark* b) {
    for (int shape = 0; shape < 5; ++shape) {
        for (const int length : {1024, 8192, 32767})
            b->Args({shape, length});
    }
    b->ArgNames({"shape", "length"});
}
BENCHMARK(BM_WorstCase)->Apply(WorstCaseArguments);
BENCHMARK(BM_Floor)->Apply(WorstCaseArguments);

// The isotope pattern at unit resolution or as fine structure, with the default 0.01 % threshold.
void BM_Pattern(benchmark::State& state, const char* formula, bool fine) {
    basTestChem::PatternOptions options;
    options.fine = fine;
    for (auto _ : state)
        benchmark::DoNotOptimize(basTestChem::Pattern(formula, options));
    state.SetLabel(formula);
    state.counters["peaks"] =
        static_cast<double>(basTestChem::Pattern(formula, options).peaks.size());
}
BENCHMARK_CAPTURE(BM_Pattern, water, "H2O", false);
BENCHMARK_CAPTURE(BM_Pattern, copper_sulfate_pentahydrate, "CuSO4.5H2O", false);
BENCHMARK_CAPTURE(BM_Pattern, insulin, "C257H383N65O77S6", false);
BENCHMARK_CAPTURE(BM_Pattern, polyethylene, "C1000H2000", false);
BENCHMARK_CAPTURE(BM_Pattern, water_fine, "H2O", true);
BENCHMARK_CAPTURE(BM_Pattern, copper_sulfate_pentahydrate_fine, "CuSO4.5H2O", true);
BENCHMARK_CAPTURE(BM_Pattern, insulin_fine, "C257H383N65O77S6", true);
BENCHMARK_CAPTURE(BM_Pattern, polyethylene_fine, "C1000H2000", true);
// The bounds: the widest pattern that is still computed, and a count far beyond them.
BENCHMARK_CAPTURE(BM_Pattern, tin_100000, "Sn100000", false);
BENCHMARK_CAPTURE(BM_Pattern, carbon_1e9_refused, "C1000000000", false)
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
