#pragma once
// Windows: the decimal mark of a locale named by its identifier (an LCID).

namespace zerocorda {

// The locale's decimal separator (LOCALE_SDECIMAL, asked for with room for one character) made
// into the mark as MarkFromSeparator does: "." for an unknown locale and for a separator longer
// than one byte of the ANSI code page.
char MarkOfWindowsLocale(unsigned long lcid);

}  // namespace zerocorda
