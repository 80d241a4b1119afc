#!/usr/bin/env python3
"""Unit-resolution isotope patterns by brute force, for the expected values of tst_isotopes.

Every combination of isotopes is enumerated atom by atom (no polynomial powers, no pruning), with
its own transcription of the published masses (AME2020) and abundances (IUPAC's representative
compositions as NIST lists them), so it shares nothing with the engine but the published figures.
Usage:
    isotope_reference.py CH2Br2 CuSO4 S8
"""
import itertools
import re
import sys

ISOTOPES = {  # symbol: [(mass number, atomic mass, amount fraction), ...]
    "H": [(1, 1.007825031898, 0.999885), (2, 2.014101777844, 0.000115)],
    "C": [(12, 12.0, 0.9893), (13, 13.00335483534, 0.0107)],
    "N": [(14, 14.00307400425, 0.99636), (15, 15.00010889827, 0.00364)],
    "O": [(16, 15.99491461926, 0.99757), (17, 16.99913175595, 0.00038),
          (18, 17.99915961214, 0.00205)],
    "S": [(32, 31.97207117354, 0.9499), (33, 32.97145890862, 0.0075),
          (34, 33.967867011, 0.0425), (36, 35.967080692, 0.0001)],
    "Cl": [(35, 34.968852694, 0.7576), (37, 36.965902573, 0.2424)],
    "Cu": [(63, 62.929597119, 0.6915), (65, 64.927789476, 0.3085)],
    "Br": [(79, 78.918337574, 0.5069), (81, 80.916288197, 0.4931)],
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
