#include "RunDriver.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "Banner.h"
#include "Fatal.h"
#include "WorkData.h"

void RunData::Log(const Record& record) {
    if (runLog.IsOpen()) runLog.WriteLine(record.Text());
}

void RunData::Log(std::string_view rawLine) {
    if (runLog.IsOpen()) runLog.WriteLine(rawLine);
}

void RunData::LogAndShow(const Record& record) {
    Log(record);
    console.Write(record);
}

namespace {

// Years are written with four digits in table names and headers.
constexpr std::int32_t kFirstYear = 1000;
constexpr std::int32_t kLastYear = 9999;

// One answer: the first value of the next answer line that holds one.
std::int32_t AskYear(Console& console, std::string_view prompt) {
    console.Flush();
    constexpr std::int32_t kNoAnswer = INT32_MIN;
    std::int32_t year = kNoAnswer;
    FreeFormatReader answer(console.Answers());
    if (!answer.Read(year)) {
        if (answer.Error() == FreeFormatError::endOfData)
            RaiseInputError("The console input ended before an answer to \"" + std::string(prompt) + "\" was given");
        RaiseInputError("Input conversion error in the answer to \"" + std::string(prompt) + "\" (console input line " +
                        std::to_string(answer.ErrorRecord()) + "): " + answer.DescribeError());
    }
    if (year == kNoAnswer)
        RaiseInputError("The answer to \"" + std::string(prompt) + "\" (console input line " +
                        std::to_string(answer.StartRecord()) + ") holds no year");
    return year;
}

// Tables are named by four-digit years; a range with the last year before the first writes none.
void CheckYearRange(std::int32_t startYear, std::int32_t endYear) {
    if (startYear > endYear) return;
    if (startYear < kFirstYear || endYear > kLastYear)
        RaiseInputError("The years " + std::to_string(startYear) + " to " + std::to_string(endYear) +
                        " are not all from 1000 to 9999: the yearly tables are named by four-digit years");
}

void SetFixedHeaderValues(FixedHeaderValues& header) {
    header.writtenBy = "Tebrin.exe";
    header.sourceFile = "level_data";
    header.name = "level";
    header.projection = "LATLONG   ";
    header.ellipsoid = "WGS84";
    header.startTime = "00:00:00.00";  // cut to its first ten characters
    header.attributeUnits = 1.0f;
}

void FillColumnMetadata(RunData& run) {
    for (int k = 1; k <= run.stationCount; ++k) {
        run.columnunits[k - 1] = "        m";
        run.columntype[k - 1] = "       float";
    }
}

}  // namespace

void RunConverter(std::istream& in, std::ostream& out) {
    Console console(in, out);
    RunData run(console);

    // A run log that cannot be created is not reported: the run goes on without one.
    run.runLog.Open("Tebrin_info.txt");

    ShowBanner(console);

    static constexpr std::string_view kFirstPrompt = "What year would you like to start with yyyy?";
    static constexpr std::string_view kLastPrompt = "enter the last year";
    console.Write(Record() << kFirstPrompt);
    console.WriteEmpty();
    run.start_year = AskYear(console, kFirstPrompt);
    console.WriteEmpty();
    console.Write(Record() << kLastPrompt);
    console.WriteEmpty();
    run.end_year = AskYear(console, kLastPrompt);
    CheckYearRange(run.start_year, run.end_year);

    // Zero or less when the last year is before the first; any two answers fit in 64 bits.
    const std::int64_t yearCount = std::int64_t{run.end_year} - run.start_year + 1;
    run.yearCount = static_cast<std::int32_t>(std::max<std::int64_t>(yearCount, INT32_MIN));
    SetFixedHeaderValues(run.header);

    console.Write(Record() << "Run in the \\level folder");
    console.WriteEmpty();

    ReadStationList(run);
    CreateLevelGrid(run, GridMemoryLimit());
    FillColumnMetadata(run);
    ReadHistoricalFiles(run);
    ReadProvisionalFiles(run);
    CountRecords(run);
    WriteYearlyTables(run);
    WriteStationReports(run);
    run.runLog.Close();
}
