#include "EF_Frames.h"

#include <cstdint>
#include <limits>

#include "EF_Keywords.h"
#include "EF_ParseUtilities.h"
#include "Fatal.h"
#include "FreeFormat.h"

namespace {

// Width of one field cut out of a timestamp.
constexpr std::size_t kTimeFieldWidth = 128;

// The text without leading and trailing blanks: what remains of the working copy after a cut.
std::string_view Adjusted(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view() : TrimBlanks(text.substr(first));
}

constexpr std::string_view kConversionError = "Input conversion error: ";

// One integer, free-format, from a field of the timestamp; stored at once.
void ReadTimeField(const char* fieldName, std::string_view field, std::int32_t& target) {
    field = field.substr(0, kTimeFieldWidth);
    FreeFormatReader reader(field);
    if (!reader.Read(target))
        RaiseInputError(std::string(kConversionError) + "timestamp " + fieldName + " '" +
                        std::string(TrimBlanks(field)) + "': " + reader.DescribeError());
}

// Reads the field before the separator at `at` and moves `rest` past the separator.
void TakeField(const char* fieldName, std::string_view& rest, std::size_t at, std::int32_t& target) {
    ReadTimeField(fieldName, rest.substr(0, at), target);
    rest = Adjusted(rest.substr(at + 1));
}

}  // namespace

int ParseTimeStamp(TimeStamp& timeStamp, std::string_view text) {
    static std::string copy;  // working copy, shared by all calls
    copy.assign(text.substr(0, kLocalLineWidth));
    Detab(copy);
    std::string_view rest = Adjusted(copy);
    constexpr auto npos = std::string_view::npos;

    if (rest.find('/') != npos) {
        TakeField("year", rest, rest.find('/'), timeStamp.year);
        const std::size_t monthEnd = rest.find('/');
        if (monthEnd == npos) return 0;
        TakeField("month", rest, monthEnd, timeStamp.month);
        const std::size_t dayEnd = rest.find(' ');
        if (dayEnd == npos) return 0;  // a date without a time
        TakeField("day", rest, dayEnd, timeStamp.day);
    }

    const std::size_t hourEnd = rest.find(':');
    if (hourEnd == npos) return 0;
    TakeField("hour", rest, hourEnd, timeStamp.hour);
    if (rest.empty()) return 1;

    const std::size_t minuteEnd = rest.find(':');
    if (minuteEnd == npos) {
        ReadTimeField("minute", rest, timeStamp.minute);
        return 1;
    }
    TakeField("minute", rest, minuteEnd, timeStamp.minute);
    if (rest.empty()) return 1;

    // The digits after the point are kept as written, as a whole number.
    const std::size_t point = rest.find('.');
    if (point != npos) {
        ReadTimeField("fraction", rest.substr(point + 1), timeStamp.fraction);
        rest = rest.substr(0, point);
    }
    ReadTimeField("second", rest, timeStamp.second);
    return 1;
}

int ParseFrameLine(FrameRecord& header, std::string_view keyword, int keyLen, std::string& subString) {
    static constexpr std::string_view kFrame = ":frame";
    if (!KeyMatches(keyword, keyLen, kFrame)) return kKeywordUnknown;
    KeywordBuffers& b = SharedKeywordBuffers();

    if (TakeFirstWord(subString) == 0) return kKeywordRejected;
    ReadKeywordValue(kFrame, TargetOf(header.frameNumber1), b.word.view());
    subString.assign(TrimBlanks(b.rest));

    if (TakeFirstWord(subString) == 0) return kKeywordRejected;
    ReadKeywordValue(kFrame, TargetOf(header.frameNumber2), b.word.view());
    subString.assign(TrimBlanks(b.rest));

    // Quoted, the date and time come back as one word; unquoted, the word is the date alone.
    if (TakeFirstWord(subString) == 0) return kKeywordRejected;
    int read = 0;
    try {
        read = ParseTimeStamp(header.tStamp, b.word.view());
    } catch (const Fatal& error) {
        // The timestamp's own message names the field; the reader also needs the keyword.
        std::string_view what = error.what();
        if (what.starts_with(kConversionError)) what.remove_prefix(kConversionError.size());
        RaiseInputError(std::string(kConversionError) + "keyword " + std::string(kFrame) + " with value '" +
                        std::string(b.word.trimmed()) + "': " + std::string(what));
    }
    return read == 0 ? kKeywordRejected : kKeywordTaken;
}

int TimeSpanHours(const TimeStamp& first, const TimeStamp& second) {
    const std::int64_t days =
        std::int64_t{JDate(second.year, second.month, second.day)} - JDate(first.year, first.month, first.day);
    const std::int64_t seconds = days * 86400 + (std::int64_t{second.hour} - first.hour) * 3600 +
                                 (std::int64_t{second.minute} - first.minute) * 60 +
                                 (std::int64_t{second.second} - first.second);
    const std::int64_t hours = seconds / 3600;
    constexpr std::int64_t kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
    return static_cast<int>(hours < kMin ? kMin : hours > kMax ? kMax : hours);
}
