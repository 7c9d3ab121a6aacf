#pragma once
// Numbers <-> texts, as the window reads and shows them. Texts are std::string holding 8-bit
// characters; only ASCII digits, signs, the letters of the grammars, space and the decimal mark
// have a meaning. Every real is read and written with a decimal mark that the caller passes.
#include <cstdint>
#include <string>
#include <string_view>

#include "numeric/arithmetic/ext_real.h"
#include "numeric/text/convert_error.h"

namespace zerocorda {

// The window's decimal mark, process-wide: the system locale's separator, which the window's road
// reads and passes on; "." until something sets it.
char DecimalMark();
void SetDecimalMark(char mark);
// Sets DecimalMark from the system's locale: on Windows the system default locale's, elsewhere the
// numeric locale the process gets from its environment (LC_ALL, LC_NUMERIC, LANG). The mark is
// the first character of its decimal separator; "." when there is none or it is longer than one
// byte.
void LoadDecimalMark();

// Text to ExtReal, with `mark` as the decimal separator. Throws EConvertError "'<text>' is not a
// valid floating point value" for a text the grammar rejects or whose value is beyond the ExtReal
// range. Never raises an arithmetic fault; leaves the floating-point environment as it found it.
ExtReal ParseReal(std::string_view text, char mark);

// ExtReal to text: general format, at most 15 significant digits, `mark` as the decimal
// separator. Never fails.
std::string FormatReal(ExtReal value, char mark);

// Text to signed 32-bit integer, decimal or "$" hexadecimal. Throws EConvertError
// "'<text>' is not a valid integer value".
int32_t ParseInt(std::string_view text);

// Decimal text of n. Never fails.
std::string FormatInt(int32_t n);

// Ordinal comparison by unsigned 8-bit codes: negative, zero or positive.
int CompareOrdinal(std::string_view left, std::string_view right);

}  // namespace zerocorda
