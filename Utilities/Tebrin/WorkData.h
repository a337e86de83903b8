#pragma once
// The work data of one converter run: created once by the run driver, filled step by step, and
// read by the later steps. Station and year indexes count from 1, as in every file the run writes.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "FixedText.h"
#include "Platform.h"

// Days of the year before the first of each month, plus one: the day of the year of the 1st.
constexpr std::array<int, 12> s_day = {1, 32, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335};

// The grid keeps the day slots a valid date can give; later slots are never read.
constexpr int kDaySlots = 366;
constexpr float kNoValue = -999.0f;
// Channel numbers: station files are known as 100 + k, the yearly table as 999.
constexpr int kStationChannelBase = 100;
constexpr int kTableChannel = 999;
// The file-name table and the yearly table header hold this many stations at most.
constexpr int kMaxStations = 999;

struct Station {
    FixedText<7> idsta;
    FixedText<80> sta_name;
    float xsta = 0.0f;
    float ysta = 0.0f;
    float dr_area = 0.0f;
};

struct FixedHeaderValues {
    FixedText<40> writtenBy;
    FixedText<30> sourceFile;
    FixedText<40> name;
    FixedText<10> projection;
    FixedText<10> ellipsoid;
    FixedText<10> startTime;
    float attributeUnits = 0.0f;
};

// The values of the data line last read. They carry over from line to line, from station to
// station and from the historical to the provisional pass; only the level is reset per line.
struct DataLineValues {
    FixedText<7> line_id{"0000000"};
    std::int16_t year = 0;
    std::int16_t month = 0;
    std::int16_t day = 0;
    float level = kNoValue;
};

struct RunData {
    RunData(Console& c) : console(c) {}

    Console& console;
    OutputFile runLog;  // "Tebrin_info.txt", open for the whole run

    std::int32_t start_year = 0;
    std::int32_t end_year = 0;
    std::int32_t yearCount = 0;  // may be zero or negative: every per-year loop is then empty
    FixedHeaderValues header;

    int stationCount = 0;
    std::vector<FixedText<7>> staid;      // counting-pass identifiers, entry n-1 for station n
    std::vector<Station> stations;        // entry k-1 for station k
    std::vector<FixedText<7>> idsta_w;    // second list of column names
    std::vector<FixedText<12>> columnunits;
    std::vector<FixedText<12>> columntype;
    std::vector<FixedText<60>> fln;       // file-name table, entry i-1 for entry i
    FixedText<512> line;                  // the shared work line
    DataLineValues current;

    // Levels by year index, station and day slot: a station's year is one run of 366 cells, so a
    // station file fills the grid in order, and the rows of a year's table read one block.
    FloatGrid outarray;
    std::vector<std::int32_t> station_n;  // by station, then year index
    std::vector<char> sta_data_flg;       // by station, then year index

    int YearCountOrZero() const { return yearCount > 0 ? yearCount : 0; }
    std::size_t Cell(int iy, int d, int k) const {
        return (static_cast<std::size_t>(iy - 1) * static_cast<std::size_t>(stationCount) +
                static_cast<std::size_t>(k - 1)) *
                   kDaySlots +
               static_cast<std::size_t>(d - 1);
    }
    std::size_t YearOfStation(int iy, int k) const {
        return static_cast<std::size_t>(k - 1) * static_cast<std::size_t>(YearCountOrZero()) +
               static_cast<std::size_t>(iy - 1);
    }

    // Writes a record to the run log, then the same record to the console.
    void LogAndShow(const Record& record);
    void Log(const Record& record);
    void Log(std::string_view rawLine);
};

// The steps of a run, in the order the run driver calls them.
void ReadStationList(RunData& run);
void CreateLevelGrid(RunData& run, std::uint64_t memoryLimit);
void ReadHistoricalFiles(RunData& run);
void ReadProvisionalFiles(RunData& run);
void CountRecords(RunData& run);
void WriteYearlyTables(RunData& run);
void WriteStationReports(RunData& run);

// Ends the run with the input error of a failed free-format read: the file, its line, what failed.
[[noreturn]] void RaiseReadError(std::string_view fileName, long line, const FreeFormatReader& reader,
                                 std::string_view context);
