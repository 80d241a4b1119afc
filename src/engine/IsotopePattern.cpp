#include "engine/IsotopePattern.h"

#include "engine/Composition.h"
#include "engine/IsotopeData.h"
#include "engine/WeightTable.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>
#include <type_traits>
#include <utility>

// An element's isotopes are the terms of a polynomial; n atoms of it are that polynomial to the
// n-th power, raised by squaring, and the formula's pattern is the product of its elements'
// powers. At unit resolution a term is one nominal mass carrying its probability and the sum of
// probability times mass, so the merged peak's mean mass comes out exact; the fine structure keeps
// one term per distinct mass. After every product the terms below a small share of the largest
// are dropped, which keeps the work proportional to the pattern's width, not to the atom count.

namespace tessaro::basTestChem {

namespace {

/// Fine-structure terms closer than this (in daltons) are one peak: far below what any mass
/// spectrometer separates, far above the rounding of sums of masses (about 1e-10 Da at 1e6 Da).
constexpr double MergeTolerance = 1e-6;

/// Terms below a share of the largest are dropped after each product; the share is the threshold
/// (in percent) times one of these, at most the coarsest. A unit peak sums many compositions, and
/// the terms of one element far below the threshold still add to the small peaks of the whole:
/// 1e-6 moved the 0.01 % peaks' masses by 1e-4 Da, 1e-8 leaves them within 1e-6 Da. A fine peak
/// is one composition, the product of terms each at least its own share of their largest, so
/// dropping terms a thousandth of the threshold changes it by about that much.
constexpr double UnitPruningPerPercent = 1e-6;
constexpr double FinePruningPerPercent = 1e-5;
constexpr double CoarsestPruning = 1e-6;
constexpr double FinestPruning = 1e-14;

/// Limits that keep any formula to a fraction of a second: the standard deviation of the nominal
/// mass (a pattern about ten times as many unit peaks wide), the number of atoms (so that nominal
/// masses stay exact), and the products the fine structure may form in all its steps together.
constexpr double MaxSpread = 1000.0;
constexpr double MaxAtoms = 1e12;
constexpr std::size_t MaxFineProducts = 2'000'000;

/// A polynomial over nominal masses: term k is nominal mass first + k.
struct UnitTerms {
    long long first = 0;
    std::vector<double> probability;
    std::vector<double> massSum; ///< probability × mass, summed over the merged terms
};

/// One term of the fine structure.
struct FineTerm {
    double mass;
    double probability;
};

using FineTerms = std::vector<FineTerm>;

/// The fine structure's working memory. One per thread is kept between patterns, so repeated
/// patterns reuse it; what a very large pattern took is given back when it is done.
struct FineWork {
    std::size_t budget = 0; ///< products still allowed, from MaxFineProducts down
    FineTerms falling, all, sorted, base, scratch, pattern, power;
    std::vector<std::size_t> partners, starts, next;

    void ReleaseLarge() {
        const auto release = [](auto& terms) {
            if (terms.capacity() > KeptCapacity)
                std::remove_reference_t<decltype(terms)>().swap(terms);
        };
        for (FineTerms* terms : {&falling, &all, &sorted, &base, &scratch, &pattern, &power})
            release(*terms);
        for (std::vector<std::size_t>* indices : {&partners, &starts, &next})
            release(*indices);
    }

    /// Entries kept between patterns: a megabyte or two.
    static constexpr std::size_t KeptCapacity = 1 << 16;
};

/// The element of the formula, with its natural isotopes and its whole count.
struct Part {
    std::span<const Isotope> isotopes;
    unsigned long long count;
};

int AtomicNumber(std::string_view symbol) noexcept {
    const auto table = WeightTable();
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (symbol == table[i].symbol)
            return static_cast<int>(i) + 1;
    }
    return 0;
}

/// The variance of the mass number of one atom of the element.
double NominalVariance(std::span<const Isotope> isotopes) noexcept {
    double mean = 0.0;
    for (const Isotope& isotope : isotopes)
        mean += isotope.abundance * isotope.massNumber;
    double variance = 0.0;
    for (const Isotope& isotope : isotopes)
        variance += isotope.abundance * (isotope.massNumber - mean) * (isotope.massNumber - mean);
    return variance;
}

const Isotope& MostAbundant(std::span<const Isotope> isotopes) noexcept {
    return *std::max_element(
        isotopes.begin(), isotopes.end(),
        [](const Isotope& a, const Isotope& b) { return a.abundance < b.abundance; });
}

UnitTerms UnitOne() {
    return {0, {1.0}, {0.0}};
}

UnitTerms UnitBase(std::span<const Isotope> isotopes) {
    UnitTerms terms;
    terms.first = isotopes.front().massNumber;
    const auto width = static_cast<std::size_t>(isotopes.back().massNumber - terms.first + 1);
    terms.probability.assign(width, 0.0);
    terms.massSum.assign(width, 0.0);
    for (const Isotope& isotope : isotopes) {
        const auto k = static_cast<std::size_t>(isotope.massNumber - terms.first);
        terms.probability[k] = isotope.abundance;
        terms.massSum[k] = isotope.abundance * isotope.mass;
    }
    return terms;
}

/// Drops the terms at both ends that lie below pruning × the largest; gaps inside stay.
void Trim(UnitTerms& terms, double pruning) {
    const auto& p = terms.probability;
    const double floor = *std::max_element(p.begin(), p.end()) * pruning;
    std::size_t begin = 0;
    std::size_t end = p.size();
    while (begin + 1 < end && p[begin] < floor)
        ++begin;
    while (end - 1 > begin && p[end - 1] < floor)
        --end;
    terms.probability.erase(terms.probability.begin() + static_cast<std::ptrdiff_t>(end),
                            terms.probability.end());
    terms.massSum.erase(terms.massSum.begin() + static_cast<std::ptrdiff_t>(end),
                        terms.massSum.end());
    terms.probability.erase(terms.probability.begin(),
                            terms.probability.begin() + static_cast<std::ptrdiff_t>(begin));
    terms.massSum.erase(terms.massSum.begin(),
                        terms.massSum.begin() + static_cast<std::ptrdiff_t>(begin));
    terms.first += static_cast<long long>(begin);
}

UnitTerms Multiply(const UnitTerms& a, const UnitTerms& b, double pruning) {
    UnitTerms product;
    product.first = a.first + b.first;
    const std::size_t na = a.probability.size();
    const std::size_t nb = b.probability.size();
    product.probability.assign(na + nb - 1, 0.0);
    product.massSum.assign(na + nb - 1, 0.0);
    double* p = product.probability.data();
    double* m = product.massSum.data();
    const double* pb = b.probability.data();
    const double* mb = b.massSum.data();
    for (std::size_t i = 0; i < na; ++i) {
        const double pa = a.probability[i];
        const double ma = a.massSum[i];
        if (pa == 0.0)
            continue;
        // The mass of a combination is the sum of its parts' masses.
        for (std::size_t j = 0; j < nb; ++j) {
            p[i + j] += pa * pb[j];
            m[i + j] += ma * pb[j] + pa * mb[j];
        }
    }
    Trim(product, pruning);
    return product;
}

UnitTerms UnitPower(UnitTerms base, unsigned long long n, double pruning) {
    UnitTerms result = UnitOne();
    while (n != 0) {
        if ((n & 1u) != 0)
            result = Multiply(result, base, pruning);
        n >>= 1;
        if (n != 0)
            base = Multiply(base, base, pruning);
    }
    return result;
}

/// The product of two fine structures, in mass order, or false when it would form more products
/// than are left in budget.
bool Multiply(const FineTerms& a, const FineTerms& b, double pruning, FineWork& work,
              FineTerms& product) {
    // The product's largest term is at least the product of the two largest, so a product below
    // pruning times that would be dropped anyway: with b's terms by falling probability, each
    // term of a stops at the first partner too small for it.
    FineTerms& falling = work.falling;
    falling.assign(b.begin(), b.end());
    std::sort(falling.begin(), falling.end(),
              [](const FineTerm& x, const FineTerm& y) { return x.probability > y.probability; });
    double largestA = 0.0;
    for (const FineTerm& x : a)
        largestA = std::max(largestA, x.probability);
    const double least = pruning * largestA * falling.front().probability;
    std::vector<std::size_t>& partners = work.partners;
    partners.resize(a.size());
    std::size_t count = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const double limit = least / a[i].probability;
        partners[i] = static_cast<std::size_t>(
            std::partition_point(falling.begin(), falling.end(),
                                 [limit](const FineTerm& y) { return y.probability >= limit; }) -
            falling.begin());
        count += partners[i];
    }
    if (count > work.budget)
        return false;
    work.budget -= count;
    FineTerms& all = work.all;
    all.clear();
    all.reserve(count);
    for (std::size_t i = 0; i < a.size(); ++i) {
        for (std::size_t j = 0; j < partners[i]; ++j)
            all.push_back({a[i].mass + falling[j].mass, a[i].probability * falling[j].probability});
    }
    // Sorting by mass is most of the work. The products go to their nominal masses first (a
    // counting sort; rounding keeps mass order between the buckets), then each bucket, a few dozen
    // terms, is sorted on its own.
    double low = all.front().mass;
    for (const FineTerm& term : all)
        low = std::min(low, term.mass);
    const auto bucketOf = [low](double mass) {
        return static_cast<std::size_t>(std::floor(mass - low + 0.5));
    };
    std::vector<std::size_t>& starts = work.starts;
    starts.assign(1, 0);
    for (const FineTerm& term : all) {
        const std::size_t bucket = bucketOf(term.mass);
        if (bucket + 2 > starts.size())
            starts.resize(bucket + 2, 0);
        ++starts[bucket + 1];
    }
    for (std::size_t b = 1; b < starts.size(); ++b)
        starts[b] += starts[b - 1];
    std::vector<std::size_t>& next = work.next;
    next.assign(starts.begin(), starts.end());
    FineTerms& sorted = work.sorted;
    sorted.resize(all.size());
    for (const FineTerm& term : all)
        sorted[next[bucketOf(term.mass)]++] = term;
    for (std::size_t b = 0; b + 1 < starts.size(); ++b) {
        std::sort(sorted.begin() + static_cast<std::ptrdiff_t>(starts[b]),
                  sorted.begin() + static_cast<std::ptrdiff_t>(starts[b + 1]),
                  [](const FineTerm& x, const FineTerm& y) { return x.mass < y.mass; });
    }
    product.clear();
    double largest = 0.0;
    for (const FineTerm& term : sorted) {
        if (!product.empty() && term.mass - product.back().mass <= MergeTolerance) {
            FineTerm& last = product.back();
            const double probability = last.probability + term.probability;
            if (probability > 0.0)
                last.mass =
                    (last.mass * last.probability + term.mass * term.probability) / probability;
            last.probability = probability;
        } else {
            product.push_back(term);
        }
        largest = std::max(largest, product.back().probability);
    }
    const double floor = largest * pruning;
    std::erase_if(product, [floor](const FineTerm& term) { return term.probability < floor; });
    return true;
}

/// The fine structure of n atoms of the element into work.power, or false when it would form
/// more products than are left in budget.
bool FinePower(std::span<const Isotope> isotopes, unsigned long long n, double pruning,
               FineWork& work) {
    FineTerms& base = work.base;
    FineTerms& scratch = work.scratch;
    FineTerms& result = work.power;
    base.clear();
    for (const Isotope& isotope : isotopes)
        base.push_back({isotope.mass, isotope.abundance});
    result.assign(1, {0.0, 1.0});
    while (n != 0) {
        if ((n & 1u) != 0) {
            if (!Multiply(result, base, pruning, work, scratch))
                return false;
            result.swap(scratch);
        }
        n >>= 1;
        if (n != 0) {
            if (!Multiply(base, base, pruning, work, scratch))
                return false;
            base.swap(scratch);
        }
    }
    return true;
}

/// Scales the terms to the largest = 100 and keeps those of at least threshold percent.
template <typename Terms, typename MassOf, typename ProbabilityOf>
std::vector<Peak> Peaks(const Terms& terms, double threshold, MassOf massOf,
                        ProbabilityOf probabilityOf) {
    double largest = 0.0;
    for (std::size_t k = 0; k < terms.size(); ++k)
        largest = std::max(largest, probabilityOf(k));
    std::vector<Peak> peaks;
    for (std::size_t k = 0; k < terms.size(); ++k) {
        const double intensity = 100.0 * probabilityOf(k) / largest;
        if (probabilityOf(k) > 0.0 && intensity >= threshold)
            peaks.push_back({massOf(k), intensity});
    }
    return peaks;
}

std::vector<Peak> UnitPeaks(const std::vector<Part>& parts, double threshold, double pruning) {
    UnitTerms pattern = UnitOne();
    for (const Part& part : parts)
        pattern =
            Multiply(pattern, UnitPower(UnitBase(part.isotopes), part.count, pruning), pruning);
    return Peaks(
        pattern.probability, threshold,
        [&](std::size_t k) { return pattern.massSum[k] / pattern.probability[k]; },
        [&](std::size_t k) { return pattern.probability[k]; });
}

/// The fine peaks, or false when the pattern would form more products than MaxFineProducts.
bool FinePeaks(const std::vector<Part>& parts, double threshold, double pruning,
               std::vector<Peak>& peaks) {
    thread_local FineWork work;
    work.budget = MaxFineProducts;
    FineTerms& pattern = work.pattern;
    pattern.assign(1, {0.0, 1.0});
    bool computed = true;
    for (const Part& part : parts) {
        computed = FinePower(part.isotopes, part.count, pruning, work) &&
                   Multiply(pattern, work.power, pruning, work, work.scratch);
        if (!computed)
            break;
        pattern.swap(work.scratch);
    }
    if (computed) {
        peaks = Peaks(
            pattern, threshold, [&](std::size_t k) { return pattern[k].mass; },
            [&](std::size_t k) { return pattern[k].probability; });
    }
    work.ReleaseLarge();
    return computed;
}

IsotopePattern Fail(IsotopePattern pattern, PatternFailure failure, std::string_view symbol) {
    pattern.failure = failure;
    pattern.symbol = symbol;
    return pattern;
}

} // namespace

IsotopePattern Pattern(std::string_view formula, const PatternOptions& options) {
    const Analysis analysis = Analyse(formula);
    IsotopePattern pattern;
    pattern.evaluation = analysis.evaluation;
    if (analysis.evaluation.failure != Failure::None)
        return Fail(std::move(pattern), PatternFailure::InputError, {});

    std::vector<Part> parts;
    double atoms = 0.0;
    double variance = 0.0;
    for (const ElementShare& share : analysis.shares) {
        const std::span<const Isotope> isotopes = NaturalIsotopes(AtomicNumber(share.symbol));
        if (isotopes.empty())
            return Fail(std::move(pattern), PatternFailure::NoNaturalIsotopes, share.symbol);
        const double count = share.count;
        if (!std::isfinite(count) || count < 0.0 || std::floor(count) != count)
            return Fail(std::move(pattern), PatternFailure::FractionalCount, share.symbol);
        // Checked before the count becomes an integer, which a count beyond its range cannot.
        if (count > MaxAtoms)
            return Fail(std::move(pattern), PatternFailure::TooManyAtoms, {});
        atoms += count;
        variance += count * NominalVariance(isotopes);
        if (count > 0.0)
            parts.push_back({isotopes, static_cast<unsigned long long>(count)});
    }
    if (atoms > MaxAtoms || variance > MaxSpread * MaxSpread)
        return Fail(std::move(pattern), PatternFailure::TooManyAtoms, {});

    const double threshold =
        std::clamp(std::isnan(options.threshold) ? 0.0 : options.threshold, 0.0, 100.0);
    const double pruning =
        std::clamp(threshold * (options.fine ? FinePruningPerPercent : UnitPruningPerPercent),
                   FinestPruning, CoarsestPruning);
    if (!options.fine)
        pattern.peaks = UnitPeaks(parts, threshold, pruning);
    else if (!FinePeaks(parts, threshold, pruning, pattern.peaks))
        return Fail(std::move(pattern), PatternFailure::TooManyAtoms, {});
    for (const Part& part : parts) {
        const Isotope& isotope = MostAbundant(part.isotopes);
        pattern.monoisotopic += static_cast<double>(part.count) * isotope.mass;
        pattern.nominal += static_cast<long long>(part.count) * isotope.massNumber;
    }
    return pattern;
}

std::string PatternFailureText(const IsotopePattern& pattern) {
    switch (pattern.failure) {
    case PatternFailure::None:
    case PatternFailure::InputError:
        return {};
    case PatternFailure::NoNaturalIsotopes:
        return "no natural isotopic composition for " + std::string(pattern.symbol);
    case PatternFailure::FractionalCount:
        return "count of " + std::string(pattern.symbol) + " is not a whole number";
    case PatternFailure::TooManyAtoms:
        return "too many atoms for an isotope pattern";
    }
    return {};
}

} // namespace tessaro::basTestChem
