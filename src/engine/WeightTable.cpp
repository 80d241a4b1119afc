#include "engine/WeightTable.h"

namespace tessaro::basTestChem {

std::span<const WeightEntry> WeightTable() noexcept {
    return detail::Entries;
}

} // namespace tessaro::basTestChem
