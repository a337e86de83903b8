#pragma once
// The common data line of a station file, read without the general free-format reader.
//
// Downloads hold millions of lines of one plain shape: the identifier, (historical files only) one
// word, the date as three whole numbers, and the level, separated by single commas once the date
// separator (the slash of historical files, the hyphen of provisional ones) is taken as a comma.
// For such a line this gives exactly what the free-format read of the cleaned line gives; anything
// else (blanks, quotes, repeat counts, exponents, empty date parts, a level missing at the end of
// the line, ...) is left to the general reader.

#include <string_view>

#include "WorkData.h"

// The plain-line reader can be left out of a build, so that tests can compare both readers.
#ifdef TEBRIN_GENERAL_READER_ONLY
constexpr bool kUsePlainLineReader = false;
#else
constexpr bool kUsePlainLineReader = true;
#endif

// True when the identifier can stand as the plain first value of a line.
bool IsPlainIdentifier(std::string_view idsta);

// Reads the values of the raw `line` (its first 512 characters, beginning with the plain
// identifier `idsta`) into `v`, taking `separator` as a comma. Returns false, with `v` unchanged,
// when the line is not of the plain shape.
bool ReadPlainDataLine(std::string_view line, std::string_view idsta, char separator, bool withSkippedWord,
                       DataLineValues& v);
