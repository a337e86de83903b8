// The daily level reader: fills the level grid from every station's historical file and then
// from its provisional file, and counts each station's days with a level per year.

#include <algorithm>
#include <array>
#include <cstring>
#include <new>
#include <string>

#include "Fatal.h"
#include "FieldWriter.h"
#include "TextFileReader.h"
#include "WorkData.h"

namespace {

enum class Pass { historical, provisional };

// Only the first 512 characters of a data line are read.
constexpr std::size_t kLineWidth = 512;
// A provisional level only fills a day whose level is below this.
constexpr float kProvisionalBelow = 10.0f;

bool IsBlankId(const FixedText<7>& id) { return LenTrim(id.view()) == 0; }

// Day of the year of a date, counting every year divisible by 4 as a leap year. Dates outside
// the grid (a month outside 1-12, a slot below 1 or above 366) give 0.
int DaySlot(int year, int month, int day) {
    if (month < 1 || month > 12) return 0;
    int d = day + s_day[month - 1] - 1;
    if (year % 4 == 0 && month >= 3) ++d;
    return (d >= 1 && d <= kDaySlots) ? d : 0;
}

void LogReadProblem(RunData& run, int k, const TextFileReader& file) {
    run.Log(Record() << "Problems reading " << run.fln[k - 1].view());
    run.Log(Record() << "for year " << run.current.year << " month ");
    run.Log(Record() << "ios=" << file.ReadStatus());
}

void LogProvisionalError(RunData& run) {
    const DataLineValues& v = run.current;
    std::string line = "Error:  ";
    line += v.line_id.view();
    PutInteger(line, v.year, 5);
    PutInteger(line, v.month, 5);
    PutInteger(line, v.day, 5);
    run.Log(line);
}

// Reads the data lines of station k's open file (its first line already skipped) into the grid.
void ReadStationFile(RunData& run, int k, TextFileReader& file, Pass pass) {
    DataLineValues& v = run.current;
    const char separator = pass == Pass::historical ? '/' : '-';
    const std::string_view idsta = run.stations[k - 1].idsta.view();
    std::array<char, kLineWidth> chr;
    chr.fill(' ');
    std::size_t length = 0;
    FixedText<20> scratch;

    while (!file.AtEnd() && !IsBlankId(v.line_id)) {
        v.level = kNoValue;
        std::string_view record;
        if (file.NextRecord(record)) {
            const std::size_t n = std::min(record.size(), kLineWidth);
            for (std::size_t i = 0; i < n; ++i) chr[i] = record[i] == separator ? ',' : record[i];
            // Blank-pad what the identifier compare can see of a short line.
            if (n < idsta.size()) std::fill(chr.begin() + static_cast<std::ptrdiff_t>(n), chr.begin() + static_cast<std::ptrdiff_t>(idsta.size()), ' ');
            length = std::max(n, idsta.size());
        } else {
            LogReadProblem(run, k, file);  // and go on with what the line buffer holds
        }
        if (std::memcmp(chr.data(), idsta.data(), idsta.size()) != 0) continue;

        const std::string_view line(chr.data(), length);
        FreeFormatReader values(line);
        if (pass == Pass::historical) {
            if (!values.ReadAll(v.line_id, scratch, v.year, v.month, v.day, v.level))
                RaiseReadError(run.fln[k - 1].trimmed(), file.RecordNumber(), values, "");
        } else if (!values.ReadAll(v.line_id, v.year, v.month, v.day, v.level)) {
            // Reported, and nothing is stored: the date may be half from an earlier line.
            LogProvisionalError(run);
            continue;
        }

        if (v.year < run.start_year || v.year > run.end_year) continue;
        const int d = DaySlot(v.year, v.month, v.day);
        if (d == 0) continue;
        const int iy = v.year - run.start_year + 1;
        float& cell = run.outarray[run.Cell(iy, d, k)];
        if (pass == Pass::historical || cell < kProvisionalBelow) cell = v.level;
    }
}

void ShowOpened(RunData& run, int k) {
    run.LogAndShow(Record() << "Opened unit=" << kStationChannelBase + k << " filename="
                            << run.fln[k - 1].view().substr(0, 30));
}

}  // namespace

void CreateLevelGrid(RunData& run, std::uint64_t memoryLimit) {
    const std::uint64_t cells = static_cast<std::uint64_t>(run.YearCountOrZero()) * kDaySlots *
                                static_cast<std::uint64_t>(run.stationCount);
    if (cells > memoryLimit / sizeof(float)) RaiseStop("Warning: error with allocation of outarray ");
    try {
        run.outarray.assign(static_cast<std::size_t>(cells), kNoValue);
    } catch (const std::bad_alloc&) {
        RaiseStop("Warning: error with allocation of outarray ");
    }
}

void ReadHistoricalFiles(RunData& run) {
    for (int k = 1; k <= run.stationCount; ++k)
        run.fln[k - 1] = std::string(run.stations[k - 1].idsta.view()) + "_Daily_Level_ts.csv";

    for (int k = 1; k <= run.stationCount; ++k) {
        TextFileReader file;
        if (!file.Open(HostPath(run.fln[k - 1].view()))) {
            run.console.Write(Record() << "Error opening " << run.fln[k - 1].view());
            continue;
        }
        ShowOpened(run, k);
        std::string_view firstLine;
        file.NextRecord(firstLine);
        ReadStationFile(run, k, file, Pass::historical);
    }
    run.console.Write(Record() << "ng =" << run.stationCount);
    run.console.Write(Record() << "is this ok?");
}

void ReadProvisionalFiles(RunData& run) {
    for (int k = 1; k <= run.stationCount; ++k) {
        run.fln[k - 1] = "Level_" + std::string(run.staid[k - 1].view()) + ".csv";
        run.console.Write(Record() << k << run.fln[k - 1].view());
        TextFileReader file;
        if (!file.Open(HostPath(run.fln[k - 1].view()))) {
            run.console.Write(Record() << "Error opening " << run.fln[k - 1].view());
            continue;
        }
        ShowOpened(run, k);
        std::string_view firstLine;
        file.NextRecord(firstLine);
        ReadStationFile(run, k, file, Pass::provisional);
        file.Close();
        run.LogAndShow(Record() << "Closed unit=" << kStationChannelBase + k << " filename="
                                << run.fln[k - 1].view().substr(0, 30));
    }
    run.console.Write(Record() << "ng =" << run.stationCount);
    run.console.Write(Record() << "If you get errors here, it`s likely because ");
    run.console.Write(Record() << "provisional data was not found - no problem if intended");
    run.console.Write(Record() << "is this ok?");
}

void CountRecords(RunData& run) {
    for (int k = 1; k <= run.stationCount; ++k) {
        for (int iy = 1; iy <= run.yearCount; ++iy) {
            std::int32_t count = 0;
            for (int d = 1; d <= 365; ++d)
                if (run.outarray[run.Cell(iy, d, k)] >= 0.0f) ++count;
            const std::size_t at = run.YearOfStation(iy, k);
            run.station_n[at] = count;
            run.sta_data_flg[at] = count >= 365 ? 'y' : count > 0 ? 'p' : 'n';
        }
    }
}
