#pragma once
// Frame lines of a gridded (r2c) data section and their timestamps.
//
// A frame line is ":Frame", two whole numbers and the frame's date and time in double quotes:
//   :Frame   1   1   "2003/06/01 00:00:00.000"
// The parsers keep their working text in buffers shared by all calls: not reentrant.

#include <string>
#include <string_view>

#include "EF_Records.h"

// The keyword-parser contract for ":frame": frameNumber1, frameNumber2 and the timestamp.
// After each number `subString` is replaced by what follows it. Returns 1 when the line was read,
// -1 when a part is missing or the date and time are unreadable (parts read before stay), 0 for
// any other keyword. A number that is not a whole number ends the run with an input error.
int ParseFrameLine(FrameRecord& header, std::string_view keyword, int keyLen, std::string& subString);

// Reads "year/month/day hour:minute:second.fraction" and its shorter forms (the date, the
// seconds, the minute may be left out). Each field is stored as soon as it is read. Returns 1
// when at least an hour was read, 0 otherwise. A field that is not a whole number, or is empty,
// ends the run with an input error.
int ParseTimeStamp(TimeStamp& timeStamp, std::string_view text);

// Whole hours from `first` to `second` (negative when `second` is earlier), counted through the
// Julian day numbers of the two dates, truncated toward zero; the fraction of a second is not
// taken into account.
int TimeSpanHours(const TimeStamp& first, const TimeStamp& second);
