#pragma once

// Formula-like random texts: right and wrong symbols, counts with commas, brackets of every
// shape, group marks, spaces and stray bytes, in proportions that reach every rule.

#include <random>
#include <string>

namespace enginetest {

class FormulaGenerator {
public:
    explicit FormulaGenerator(unsigned start) : random_(start) {}

    /// A text of up to maxTokens tokens.
    std::string Next(int maxTokens);

private:
    int Pick(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random_); }
    std::string Count();

    std::mt19937 random_;
};

} // namespace enginetest
