#include "engine/WeightTable.h"

#include "engine/WeightEntries.h"

namespace tessaro::basTestChem {
namespace {

using detail::Entries;
using detail::Index;

int Lookup(unsigned char first, int column) noexcept {
    if (first < 'A' || first > 'Z')
        return 0;
    return Index.cell[first - 'A'][static_cast<std::size_t>(column)];
}

// Index + 1 of the entry matched at the 1-based position, 0 when none matches.
int MatchedEntry(std::string_view text, int position) noexcept {
    if (position < 1 || static_cast<std::size_t>(position) > text.size())
        return 0;
    const auto first = static_cast<unsigned char>(text[static_cast<std::size_t>(position - 1)]);
    if (static_cast<std::size_t>(position) < text.size()) {
        const auto second = static_cast<unsigned char>(text[static_cast<std::size_t>(position)]);
        if (second >= 'a' && second <= 'z') {
            if (const int entry = Lookup(first, second - 'a' + 1))
                return entry;
        }
    }
    return Lookup(first, 0);
}

} // namespace

std::span<const WeightEntry> WeightTable() noexcept {
    return Entries;
}

std::string_view MatchedSymbol(std::string_view text, int position) noexcept {
    const int entry = MatchedEntry(text, position);
    return entry == 0 ? std::string_view{} : Entries[static_cast<std::size_t>(entry - 1)].symbol;
}

SymbolMatch MatchSymbol(std::string_view text, int position) noexcept {
    const int entry = MatchedEntry(text, position);
    if (entry == 0)
        return {};
    const WeightEntry& matched = Entries[static_cast<std::size_t>(entry - 1)];
    return {true, matched.weight, matched.symbol[1] == '\0' ? 1 : 2};
}

} // namespace tessaro::basTestChem
