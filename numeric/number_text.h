#pragma once
// Numbers <-> texts, as the window reads and shows them. Texts are std::string holding 8-bit
// characters; only ASCII digits, signs, the letters of the grammars, space and DecimalMark()
// have a meaning.
#include <cstdint>
#include <string>
#include <string_view>

#include "numeric/ext_real.h"

namespace zerocorda {

// The one decimal-separator character with which every real is read and written (process-wide).
char DecimalMark();
void SetDecimalMark(char mark);
// Sets DecimalMark from the numeric locale the process gets from its environment (LC_ALL,
// LC_NUMERIC, LANG): the first character of its decimal separator; "." when there is none or it
// is longer than one byte.
void LoadDecimalMark();

// Text to ExtReal. Throws EConvertError "'<text>' is not a valid floating point value" for a
// text the grammar rejects or whose value is beyond the ExtReal range. Never raises an arithmetic
// fault; leaves the floating-point environment as it found it.
ExtReal ParseReal(std::string_view text);

// ExtReal to text: general format, at most 15 significant digits, DecimalMark. Never fails.
std::string FormatReal(ExtReal value);

// Text to signed 32-bit integer, decimal or "$" hexadecimal. Throws EConvertError
// "'<text>' is not a valid integer value".
int32_t ParseInt(std::string_view text);

// Decimal text of n. Never fails.
std::string FormatInt(int32_t n);

// Ordinal comparison by unsigned 8-bit codes: negative, zero or positive.
int CompareOrdinal(std::string_view left, std::string_view right);

}  // namespace zerocorda
