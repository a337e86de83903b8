#pragma once
// Fixed-width output fields, appended to a line under construction.
//
// A fixed-point field is right-aligned with leading blanks and holds exactly the stated number of
// decimals, rounded from the exact value of the 32-bit float (ties to even); a minus sign stands
// directly before the first digit, a 0 before the point when the magnitude is below 1. With no
// decimals the point still ends the field ("1234."). An integer field is right-aligned. A value
// that does not fit fills its field with asterisks. A text wider than its field keeps its leftmost
// characters; a narrower one stands right-aligned after leading blanks.

#include <cstdint>
#include <string>
#include <string_view>

void PutFixed(std::string& out, float value, int width, int decimals);
// The same fixed-point field written into exactly `width` characters at `field`.
void FormatFixed(char* field, float value, int width, int decimals);
void PutInteger(std::string& out, std::int64_t value, int width);
void PutText(std::string& out, std::string_view text, int width);
