#include "engine/Multipliers.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

// A pair's atoms form one contiguous run of the position-ordered atoms, so the plain way is a
// tight loop over that run. Deep nesting around many atoms makes that quadratic, so when the
// multiplications would be many, atoms that must end alike are merged first: atoms that no run
// starts or ends between meet the same multipliers in the same order, and if they also start
// from the same count they end with the same count, rounding included.

namespace tessaro::basTestChem::detail {
namespace {

struct Scratch {
    std::vector<char> boundary;  // atom indices where a pair's run starts or ends
    std::vector<int> segmentOf;  // per atom: the stretch between two boundaries it lies in
    std::vector<int> shareOf;    // per atom: the shared count it takes at the end
    std::vector<float> shared;   // one count per distinct (segment, starting count)
    std::vector<int> sharedFrom; // sharedFrom[s]: first shared count of segment s
    std::vector<std::uint64_t> keys;
    std::vector<int> slots;
};

/// How many multiplications of counts may be done one by one for the given number of atoms;
/// beyond that, atoms that must end alike share their work.
constexpr std::size_t DirectWorkLimit(std::size_t atoms) noexcept {
    return 32 * (atoms + 64);
}

constexpr std::uint64_t EmptyKey = ~std::uint64_t{0};

/// Merges the atoms into shared counts; each pair's atom run becomes a run of shared counts.
void ShareCounts(Scratch& s, std::span<const float> counts, std::span<const Pair> pairs) {
    const std::size_t atoms = counts.size();
    s.boundary.assign(atoms + 1, 0);
    for (const Pair& pair : pairs) {
        s.boundary[static_cast<std::size_t>(pair.firstAtom)] = 1;
        s.boundary[static_cast<std::size_t>(pair.endAtom)] = 1;
    }
    // Atoms a < b share a segment when no run starts or ends at an index in (a, b].
    s.segmentOf.resize(atoms);
    int segment = 0;
    for (std::size_t a = 0; a < atoms; ++a) {
        segment += a > 0 && s.boundary[a];
        s.segmentOf[a] = segment;
    }

    const int bits = std::bit_width(atoms * 2);
    const std::size_t capacity = std::size_t{1} << bits;
    s.keys.assign(capacity, EmptyKey);
    s.slots.resize(capacity);
    s.shareOf.resize(atoms);
    s.shared.clear();
    s.sharedFrom.assign(static_cast<std::size_t>(segment) + 2, 0);
    for (std::size_t a = 0; a < atoms; ++a) {
        const std::uint64_t key = std::uint64_t(std::uint32_t(s.segmentOf[a])) << 32 |
                                  std::bit_cast<std::uint32_t>(counts[a]);
        std::size_t slot = (key * 0x9E3779B97F4A7C15ull) >> (64 - bits);
        while (s.keys[slot] != EmptyKey && s.keys[slot] != key)
            slot = (slot + 1) & (capacity - 1);
        if (s.keys[slot] == EmptyKey) {
            s.keys[slot] = key;
            s.slots[slot] = static_cast<int>(s.shared.size());
            s.shared.push_back(counts[a]);
            // Atoms come in position order, so each segment's shared counts are contiguous.
            s.sharedFrom[static_cast<std::size_t>(s.segmentOf[a]) + 1] =
                static_cast<int>(s.shared.size());
        }
        s.shareOf[a] = s.slots[slot];
    }
    // Segments without atoms start where the one before them ended.
    for (std::size_t g = 1; g < s.sharedFrom.size(); ++g)
        s.sharedFrom[g] = std::max(s.sharedFrom[g], s.sharedFrom[g - 1]);
}

/// ApplyMultipliers through shared counts.
[[gnu::noinline]] int ApplyShared(std::span<float> counts, std::span<const Pair> pairs) {
    thread_local Scratch s;
    ShareCounts(s, counts, pairs);
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const Pair& pair = pairs[i];
        const int first = s.sharedFrom[static_cast<std::size_t>(
            s.segmentOf[static_cast<std::size_t>(pair.firstAtom)])];
        const int last = s.sharedFrom[static_cast<std::size_t>(
                                          s.segmentOf[static_cast<std::size_t>(pair.endAtom - 1)]) +
                                      1];
        // Once a count has left single precision the formula has failed; stop multiplying.
        if (!Multiply(s.shared.data(), first, last, pair.multiplier))
            return static_cast<int>(i);
    }
    for (std::size_t a = 0; a < counts.size(); ++a)
        counts[a] = s.shared[static_cast<std::size_t>(s.shareOf[a])];
    return -1;
}

} // namespace

int ApplyMultipliers(std::span<float> counts, std::span<const Pair> pairs) noexcept {
    std::size_t work = 0;
    for (const Pair& pair : pairs)
        work += static_cast<std::size_t>(pair.endAtom - pair.firstAtom);
    if (work > DirectWorkLimit(counts.size()))
        return ApplyShared(counts, pairs);
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const Pair& pair = pairs[i];
        if (!Multiply(counts.data(), pair.firstAtom, pair.endAtom, pair.multiplier))
            return static_cast<int>(i);
    }
    return -1;
}

} // namespace tessaro::basTestChem::detail
