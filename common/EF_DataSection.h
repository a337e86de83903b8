#pragma once
// Moving past the keyword header of an EnSim file to its data, counting the data lines, and
// loading the gridded values of the header's attributes.
//
// The routines work on a file the caller has opened and owns; none of them opens, rewinds or
// closes it. A reader that counts the data lines first (which leaves the file at its end) opens
// the file again and skips the header once more before loading.

#include <cstdint>

#include "EF_Records.h"
#include "TextFileReader.h"

// Reads through the end of the header: comment ("#"), keyword (":") and blank lines are passed
// over until a ":endheader" line (any capitals) has been read. A data line met first is consumed.
// At the end of the file it stops there, with the file at its end.
void GoToStartOfData(TextFileReader& unitNum);

// Skips the header and counts the lines after it that are neither blank nor comments. The file is
// left at its end.
std::int32_t CountDataLinesAfterHeader(TextFileReader& unitNum);

// Reads the values of attributes 1 to attCount, in list order, into their `val` arrays of
// xCount * yCount entries: each attribute's yCount rows of xCount values, optionally after one
// comment line each (when the first data line begins with "#"). The file stands at the first line
// of the data. Arrays that exist already are released and created anew. An entry whose row could
// not be read (end of file, a value that is not a number, a slash) holds 0; such rows are skipped
// silently. Fatal when no line follows the header, when the file ends where a comment line is
// expected, or when the arrays cannot be created.
void LoadAttributeData(EnSimParam& header, std::int32_t xCount, std::int32_t yCount, TextFileReader& unitNum);
