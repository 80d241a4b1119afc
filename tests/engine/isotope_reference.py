#!/usr/bin/env python3
"""Unit-resolution isotope patterns by brute force, for the expected values of tst_isotopes.

Every combination of isotopes is enumerated atom by atom (no polynomial powers, no pruning), with
its own transcription of the published masses and abundances (NIST, "Atomic Weights and Isotopic
Compositions"), so it shares nothing with the engine but the published figures. Usage:
    isotope_reference.py CH2Br2 CuSO4 S8
"""
import itertools
import re
import sys

ISOTOPES = {  # symbol: [(mass number, atomic mass, amount fraction), ...]
    "H": [(1, 1.00782503223, 0.999885), (2, 2.01410177812, 0.000115)],
    "C": [(12, 12.0, 0.9893), (13, 13.00335483507, 0.0107)],
    "N": [(14, 14.00307400443, 0.99636), (15, 15.00010889888, 0.00364)],
    "O": [(16, 15.99491461957, 0.99757), (17, 16.99913175650, 0.00038),
          (18, 17.99915961286, 0.00205)],
    "S": [(32, 31.9720711744, 0.9499), (33, 32.9714589098, 0.0075),
          (34, 33.967867004, 0.0425), (36, 35.96708071, 0.0001)],
    "Cl": [(35, 34.968852682, 0.7576), (37, 36.965902602, 0.2424)],
    "Cu": [(63, 62.92959772, 0.6915), (65, 64.92778970, 0.3085)],
    "Br": [(79, 78.9183376, 0.5069), (81, 80.9162897, 0.4931)],
}


def atoms(formula):
    for symbol, count in re.findall(r"([A-Z][a-z]?)(\d*)", formula):
        yield from [symbol] * int(count or 1)


def pattern(formula, threshold=0.01):
    peaks = {}  # nominal mass: [probability, probability × mass]
    for combination in itertools.product(*(ISOTOPES[a] for a in atoms(formula))):
        probability = 1.0
        for isotope in combination:
            probability *= isotope[2]
        nominal = sum(isotope[0] for isotope in combination)
        mass = sum(isotope[1] for isotope in combination)
        peak = peaks.setdefault(nominal, [0.0, 0.0])
        peak[0] += probability
        peak[1] += probability * mass
    largest = max(p for p, _ in peaks.values())
    return [(m / p, 100 * p / largest) for _, (p, m) in sorted(peaks.items())
            if 100 * p / largest >= threshold]


if __name__ == "__main__":
    for formula in sys.argv[1:]:
        print(formula, " / ".join(f"{m:.5f} {i:.2f}" for m, i in pattern(formula)))
