#pragma once
// The exact fixed-point values of the fast path's tables, computed with MPFR: each real is
// bracketed by its values rounded down and up at 1024 bits, and the integer is taken only when both
// ends give the same one. Shared by the table generator and the test that recomputes the tables.
#include <cstdint>
#include <vector>

namespace zerocorda::tables {

// Words of an integer, least significant first.
using Words = std::vector<uint64_t>;

Words TwoOverPiWords();                        // floor(2/pi * 2^320), 5 words
Words HalfPiWords();                           // round(pi/2 * 2^255), 4 words
Words HalfPi127();                             // round(pi/2 * 2^127), 2 words
Words SinOfJOver128(int j);                    // round(sin(j/128) * 2^128), 2 words
Words CosOfJOver128(int j);                    // round(cos(j/128) * 2^128), 2 words
Words Ln2Times2To128();                        // round(ln(2) * 2^128), 2 words
Words Exp2SeriesCoefficient(int k, int unit);  // round((ln 2)^k / k! * 2^unit), 1 word
Words TwoToJOver256Minus1(int j);              // round((2^(j/256) - 1) * 2^128), 2 words
Words OneMinusTwoToMinusJOver256(int j);       // round((1 - 2^(-j/256)) * 2^128), 2 words
Words TwoToJOver256TimesLn2(int j);  // round(2^(j/256) ln(2) * 2^128), 2 words, j may be < 0

}  // namespace zerocorda::tables
