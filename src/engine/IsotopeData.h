#pragma once

// The natural isotopes of the elements the weight tables know: each isotope's atomic mass and its
// share of the element's atoms in nature. The isotope pattern of a formula is built from them.

#include <span>

namespace tessaro::basTestChem {

/// One natural isotope: its mass number, its atomic mass in daltons and its share of the
/// element's atoms (amount fraction, 0 to 1).
struct Isotope {
    int massNumber;
    double mass;
    double abundance;
};

/// The natural isotopes of the element with the given atomic number (1 to 103, as the weight
/// tables order their symbols), in order of mass; empty for an element without a natural isotopic
/// composition (Tc, Pm, Po and the elements after Bi except Th, Pa and U) and for any other number.
std::span<const Isotope> NaturalIsotopes(int atomicNumber) noexcept;

} // namespace tessaro::basTestChem
