// Arbitrary header lines offered to the keyword parsers of one record kind, the way a reader does:
// each line split into keyword and rest with SplitLine, the keyword folded to lower case, the rest
// passed on. Grid kinds, table kinds, column metadata, frame lines, event files, timestamps and
// the small header tests. A Fatal (an unreadable value, the event file's unknown keyword) is an
// expected end; the reader here goes on with the next line, as a caller that catches it may.
//
// Input: one byte choosing the record kind, one choosing the keyword width and key length, then
// the header lines.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "EF_Module.h"
#include "Fatal.h"
#include "FuzzSupport.h"

namespace {

struct LineOptions {
    std::size_t keywordWidth = 128;
    int keyLenShift = 0;  // added to the keyword's trimmed length
};

template <class Record>
using Parser = int (*)(Record&, std::string_view, int, std::string&);

// Offers every line of `lines` to `parse`, as a header reader would.
template <class Record>
void Feed(Record& record, Parser<Record> parse, std::string_view lines, const LineOptions& options) {
    std::string keyword(options.keywordWidth, ' ');
    std::string rest;
    while (!lines.empty()) {
        const std::size_t end = lines.find('\n');
        const std::string_view line = lines.substr(0, end);
        lines.remove_prefix(end == std::string_view::npos ? lines.size() : end + 1);
        // The rest of a line fits in a buffer as wide as the line; a wider one (the usual
        // kLocalLineWidth) would only add blanks that are trimmed again.
        rest.assign(line.size() + 1, ' ');

        if (SplitLine(line, keyword, rest) == 0) continue;
        ToLowerCase(keyword);
        const int keyLen = static_cast<int>(LenTrim(keyword)) + options.keyLenShift;
        std::string value(TrimBlanks(rest));
        const std::string before = value;
        try {
            const int status = parse(record, keyword, keyLen, value);
            FUZZ_CHECK(status == kKeywordTaken || status == kKeywordRejected || status == kKeywordUnknown);
            // A parser that does not know the keyword leaves the line alone.
            if (status == kKeywordUnknown) FUZZ_CHECK(value == before);
        } catch (const Fatal& fatal) {
            FUZZ_CHECK(fatal.exitStatus() == Fatal::kInputError || fatal.exitStatus() == Fatal::kStop);
        }
    }
}

template <class Record>
void FeedNew(void (*init)(Record&), Parser<Record> parse, std::string_view lines, const LineOptions& options) {
    auto record = std::make_unique<Record>();
    init(*record);
    Feed(*record, parse, lines, options);
}

void CheckColumns(const TB0ColumnMetaData& c) {
    // The column count is the word count of the last column line taken.
    FUZZ_CHECK(c.colCount >= 0 && c.colCount <= static_cast<int>(kLocalLineWidth));
}

template <class Record>
void FeedColumns(void (*init)(Record&), Parser<Record> parse, std::string_view lines, const LineOptions& options,
                 TB0ColumnMetaData& (*columns)(Record&)) {
    auto record = std::make_unique<Record>();
    init(*record);
    Feed(*record, parse, lines, options);
    CheckColumns(columns(*record));
}

void TimeStampsAndTests(std::string_view lines) {
    while (!lines.empty()) {
        const std::size_t end = lines.find('\n');
        const std::string_view line = lines.substr(0, end);
        lines.remove_prefix(end == std::string_view::npos ? lines.size() : end + 1);
        TimeStamp stamp;
        InitTimeStamp(stamp);
        try {
            const int status = ParseTimeStamp(stamp, line);
            FUZZ_CHECK(status == 0 || status == 1);
            TimeStamp origin;
            InitTimeStamp(origin);
            TimeSpanHours(origin, stamp);
            TimeSpanHours(stamp, origin);
        } catch (const Fatal& fatal) {
            FUZZ_CHECK(fatal.exitStatus() == Fatal::kInputError);
        }
        IsLatLong(line);
        IsFileTypeR2C(line);
        IsFileTypeTB0(line);
        GetBoolean(line);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceConsole();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::uint8_t kind = fuzz::TakeByte(input);
    const std::uint8_t shape = fuzz::TakeByte(input);
    LineOptions options;
    // Mostly the usual keyword buffer; sometimes a narrow one or a key length that is off.
    if (shape & 0x80) options.keywordWidth = 1 + (shape & 0x1f);
    if (shape & 0x40) options.keyLenShift = static_cast<int>(shape & 0x07) - 4;

    using TB0C = TB0ColumnMetaData;
    switch (kind % 26) {
        case 0: FeedNew(InitShedParam, ParseShedParam, input, options); break;
        case 1: FeedNew(InitRainParam, ParseRainParam, input, options); break;
        case 2: FeedNew(InitTempParam, ParseTempParam, input, options); break;
        case 3: FeedNew(InitGSMParam, ParseGSMParam, input, options); break;
        case 4: FeedNew(InitSWEParam, ParseSWEParam, input, options); break;
        case 5: FeedNew(InitR2CParam, ParseR2CParam, input, options); break;
        case 6: FeedNew(InitTB0Param, ParseTB0Param, input, options); break;
        case 7: FeedNew(InitFlowParam, ParseFlowParam, input, options); break;
        case 8: FeedNew(InitTemp2Param, ParseTemp2Param, input, options); break;
        case 9: FeedNew(InitRagParam, ParseRagParam, input, options); break;
        case 10: FeedNew(InitResvParam, ParseResvParam, input, options); break;
        case 11: FeedNew(InitResvInParam, ParseResvInParam, input, options); break;
        case 12: FeedNew(InitDivParam, ParseDivParam, input, options); break;
        case 13: FeedNew(InitCourseParam, ParseCourseParam, input, options); break;
        case 14: FeedNew(InitLvlParam, ParseLvlParam, input, options); break;
        case 15:
            FeedColumns(InitTB0ColumnMetaData, ParseTB0ColumnMetaData, input, options, +[](TB0C& c) -> TB0C& { return c; });
            break;
        case 16:
            FeedColumns(InitFlowColumnMetaData, ParseFlowColumnMetaData, input, options,
                        +[](FlowColumnMetaData& c) -> TB0C& { return c.columns; });
            break;
        case 17:
            FeedColumns(InitResvColumnMetaData, ParseResvColumnMetaData, input, options,
                        +[](ResvColumnMetaData& c) -> TB0C& { return c.columns; });
            break;
        case 18:
            FeedColumns(InitDivColumnMetaData, ParseDivColumnMetaData, input, options,
                        +[](DivColumnMetaData& c) -> TB0C& { return c.columns; });
            break;
        case 19:
            FeedColumns(InitResvInColumnMetaData, ParseResvInColumnMetaData, input, options,
                        +[](ResvInColumnMetaData& c) -> TB0C& { return c.columns; });
            break;
        case 20:
            FeedColumns(InitRagColumnMetaData, ParseRagColumnMetaData, input, options,
                        +[](RagColumnMetaData& c) -> TB0C& { return c.columns; });
            break;
        case 21:
            FeedColumns(InitLvlColumnMetaData, ParseLvlColumnMetaData, input, options,
                        +[](LvlColumnMetaData& c) -> TB0C& { return c.columns; });
            break;
        case 22:
            FeedColumns(InitCourseColumnMetaData, ParseCourseColumnMetaData, input, options,
                        +[](CourseColumnMetaData& c) -> TB0C& { return c.columns; });
            break;
        case 23: FeedNew(InitFrameRecord, ParseFrameLine, input, options); break;
        case 24: FeedNew(InitEventParam, ParseEventParam, input, options); break;
        default: TimeStampsAndTests(input); break;
    }
    return 0;
}
