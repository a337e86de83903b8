// The daily level reader: fills the level grid from every station's historical file and then
// from its provisional file, and counts each station's days with a level per year.

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "DataLineFastPath.h"
#include "LevelStore.h"
#include "ReadAhead.h"
#include "Fatal.h"
#include "FieldWriter.h"
#include "TextFileReader.h"
#include "WorkData.h"

namespace {

bool IsBlankId(const FixedText<7>& id) { return LenTrim(id.view()) == 0; }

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

// The line as the general reader sees it: its first 512 characters with the date separator turned
// into commas, blank-padded as far as the identifier compare looks.
class CleanedLine {
public:
    std::string_view Clean(std::string_view record, char separator, std::size_t idWidth) {
        const std::size_t n = std::min(record.size(), kLineWidth);
        for (std::size_t i = 0; i < n; ++i) chr_[i] = record[i] == separator ? ',' : record[i];
        for (std::size_t i = n; i < idWidth; ++i) chr_[i] = ' ';
        return std::string_view(chr_.data(), std::max(n, idWidth));
    }

private:
    std::array<char, kLineWidth> chr_;
};

// Reads the values of a cleaned data line with the general reader. False when a provisional line
// fails to convert (reported); a historical line that fails ends the run.
bool ReadGeneralDataLine(RunData& run, int k, std::string_view line, Pass pass, long lineNumber) {
    DataLineValues& v = run.current;
    FixedText<20> scratch;
    FreeFormatReader values(line);
    if (pass == Pass::historical) {
        if (!values.ReadAll(v.line_id, scratch, v.year, v.month, v.day, v.level))
            RaiseReadError(run.fln[k - 1].trimmed(), lineNumber, values, "");
        return true;
    }
    if (values.ReadAll(v.line_id, v.year, v.month, v.day, v.level)) return true;
    // Reported, and nothing is stored: the date may be half from an earlier line.
    LogProvisionalError(run);
    return false;
}

// Reads the data lines of station k's open file (its first line already skipped) into the grid.
void ReadStationFile(RunData& run, int k, TextFileReader& file, Pass pass) {
    DataLineValues& v = run.current;
    const char separator = pass == Pass::historical ? '/' : '-';
    const std::string_view idsta = run.stations[k - 1].idsta.view();
    // A plain identifier holds neither separator nor blank, so the raw line begins with it
    // exactly when the cleaned line does, and plain lines can skip the cleaning.
    const bool plainIdentifier = kUsePlainLineReader && IsPlainIdentifier(idsta);
    CleanedLine cleaned;

    while (!file.AtEnd() && !IsBlankId(v.line_id)) {
        v.level = kNoValue;
        std::string_view record;
        if (!file.NextRecord(record)) {
            // The reader stops at a failed read: the line before it has been stored already.
            LogReadProblem(run, k, file);
            continue;
        }
        record = record.substr(0, std::min(record.size(), kLineWidth));

        bool read = false;
        if (plainIdentifier) {
            if (record.size() < idsta.size() || std::memcmp(record.data(), idsta.data(), idsta.size()) != 0) continue;
            read = ReadPlainDataLine(record, idsta, separator, pass == Pass::historical, v);
        }
        if (!read) {
            const std::string_view line = cleaned.Clean(record, separator, idsta.size());
            if (std::memcmp(line.data(), idsta.data(), idsta.size()) != 0) continue;
            if (!ReadGeneralDataLine(run, k, line, pass, file.RecordNumber())) continue;
        }

        StoreLevel(run, k, v, pass);
    }
}

void ShowOpened(RunData& run, int k) {
    run.LogAndShow(Record() << "Opened unit=" << kStationChannelBase + k << " filename="
                            << run.fln[k - 1].view().substr(0, 30));
}

// Puts station k's column back to no value in every year.
void ClearColumn(RunData& run, int k) {
    for (int iy = 1; iy <= run.yearCount; ++iy)
        for (int d = 1; d <= kDaySlots; ++d) run.outarray[run.Cell(iy, d, k)] = kNoValue;
}

// Reads station k's historical file in turn, taking over from what a worker read ahead.
void ReadHistoricalFile(RunData& run, int k, TextFileReader& file, const PlainScan& scan) {
    if (scan.scanned && !scan.opened) {
        run.console.Write(Record() << "Error opening " << run.fln[k - 1].view());
        return;
    }
    if (!file.Open(HostPath(run.fln[k - 1].view()))) {
        run.console.Write(Record() << "Error opening " << run.fln[k - 1].view());
        return;
    }
    ShowOpened(run, k);
    std::string_view record;
    file.NextRecord(record);
    if (scan.scanned) {
        if (IsBlankId(run.current.line_id)) {
            ClearColumn(run, k);  // no line of this file is read
            file.Close();
            return;
        }
        if (scan.readData) {
            DataLineValues& v = run.current;
            v.line_id = scan.last.line_id;
            v.year = scan.last.year;
            v.month = scan.last.month;
            v.day = scan.last.day;
        }
        if (scan.resumeAt == 0) {
            file.Close();
            return;
        }
        while (file.RecordNumber() + 1 < scan.resumeAt && file.NextRecord(record)) {
        }
    }
    ReadStationFile(run, k, file, Pass::historical);
    file.Close();
}
}  // namespace

void CreateLevelGrid(RunData& run, std::uint64_t memoryLimit) {
    const std::uint64_t cells = static_cast<std::uint64_t>(run.YearCountOrZero()) * kDaySlots *
                                static_cast<std::uint64_t>(run.stationCount);
    if (cells > memoryLimit / sizeof(float)) RaiseStop("Warning: error with allocation of outarray ");
    if (!run.outarray.Create(static_cast<std::size_t>(cells), kNoValue))
        RaiseStop("Warning: error with allocation of outarray ");
}

void ReadHistoricalFiles(RunData& run) {
    for (int k = 1; k <= run.stationCount; ++k)
        run.fln[k - 1] = std::string(run.stations[k - 1].idsta.view()) + "_Daily_Level_ts.csv";

    // Workers read the plain lines of the files ahead; the run takes the stations in order, so
    // that every message and every value stands as in a reading of one file after the other.
    TextFileReader file;  // one reader, and one buffer, for every file
    const int workers = ScanWorkers(run);
    if (workers == 0) {
        for (int k = 1; k <= run.stationCount; ++k) ReadHistoricalFile(run, k, file, PlainScan{});
    } else {
        HistoricalScanner scanner(run, workers);
        for (int k = 1; k <= run.stationCount; ++k) ReadHistoricalFile(run, k, file, scanner.WaitFor(k));
    }
    run.console.Write(Record() << "ng =" << run.stationCount);
    run.console.Write(Record() << "is this ok?");
}

void ReadProvisionalFiles(RunData& run) {
    TextFileReader file;
    for (int k = 1; k <= run.stationCount; ++k) {
        run.fln[k - 1] = "Level_" + std::string(run.staid[k - 1].view()) + ".csv";
        run.console.Write(Record() << k << run.fln[k - 1].view());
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
            const float* days = run.outarray.data() + run.Cell(iy, 1, k);
            std::int32_t count = 0;
            for (int d = 0; d < 365; ++d) count += days[d] >= 0.0f ? 1 : 0;  // slot 366 is not counted
            const std::size_t at = run.YearOfStation(iy, k);
            run.station_n[at] = count;
            run.sta_data_flg[at] = count >= 365 ? 'y' : count > 0 ? 'p' : 'n';
        }
    }
}
