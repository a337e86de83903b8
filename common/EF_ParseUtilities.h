#pragma once
// Small text primitives on which the header and event-file parsers read their keyword lines, and
// the Julian-day calendar conversions.
//
// Every text argument is a blank-padded field of the caller's width: a field's content ends at its
// last non-blank character, and only the blank (code 32) counts as blank (a tab does not).
// Results written to a field are cut to its width or padded with blanks.

#include <string_view>

#include "FixedText.h"

// Width of the working copy of a line in SplitLine and CountWords; input beyond it is ignored.
constexpr std::size_t kLocalLineWidth = 32768;
// Width of the working copy of a path in ExtractFileNameRoot.
constexpr std::size_t kLocalValueWidth = 4096;

// Splits a line into its first word (or a double-quoted first item, without the quotes) and the
// rest of the line, left-adjusted. Returns the number of parts found: 0 for a blank line (keyword
// and value then keep their contents), 1 for a lone word (value set to blanks), 2 for both.
int SplitLine(std::string_view line, TextRef keyword, TextRef value);

// Number of runs of non-blank characters; tabs count as blanks, quotes and commas mean nothing.
int CountWords(std::string_view line);

// Each tab (code 9) up to the trimmed length becomes a blank; true when one was replaced.
bool Detab(TextRef line);

// Each slash and each character of code 28 becomes a blank (a backslash stays); true when one
// was replaced.
bool Deslash(TextRef line);

// Letters A to Z become lower case, nothing else changes; true when a letter was changed.
bool ToLowerCase(TextRef line);

// True when every character up to the trimmed length is a digit, ".", "-" or "+" (true for an
// all-blank text). Only single characters are tested, not their order.
bool IsNumber(std::string_view str);

// The last component of a path, where slashes and blanks separate components. Returns 1 when a
// root was stored, 0 for a blank path (root unchanged).
int ExtractFileNameRoot(std::string_view path, TextRef root);

// Julian day number of a date of the proleptic Gregorian calendar (2451545 is 2000-01-01).
int JDate(int year, int month, int day);

// The date of a Julian day number.
void GDate(int dayNumber, int& year, int& month, int& day);
