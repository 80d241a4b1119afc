#pragma once

// The formula engine. Characters.h holds the formula language's character classes, WeightTable.h
// knows the symbols and their weights in two tables, the classic one and today's standard one
// (MatchSymbol, WeightSet), CountReader.h reads the numbers after a token
// (ReadCount); the scan in Evaluator.cpp calls both for every symbol, so they are inline.
// Evaluator.h scans, pairs brackets and groups (FindGroupEnd) and sums (CalculateWeight, Evaluate),
// ResultText.h writes what the result box shows, Composition.h lists a formula's elements with
// their shares of the mass, FormulaInput.h turns formulas copied as Unicode into plain ones,
// IsotopeData.h holds each element's natural isotopes and IsotopePattern.h a formula's isotope
// pattern (Pattern) built from them and the evaluator's counts.
// Everything is a pure function of the formula text; nothing is kept between calls. Positions are
// 1-based character positions; the text is taken byte by byte, so callers holding UTF-16 pass one
// byte per character (anything outside ASCII never matches a symbol).

#include "engine/Characters.h"
#include "engine/Composition.h"
#include "engine/CountReader.h"
#include "engine/Evaluator.h"
#include "engine/FormulaInput.h"
#include "engine/IsotopeData.h"
#include "engine/IsotopePattern.h"
#include "engine/ResultText.h"
#include "engine/WeightTable.h"
