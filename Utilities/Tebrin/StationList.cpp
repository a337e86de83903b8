// The station list "levelstations.tb0": a counting pass that also opens the station coordinate
// file, then a detail pass that fills the station table; then the station title table.

#include <cstring>
#include <new>
#include <string>

#include "Fatal.h"
#include "FieldWriter.h"
#include "TextFileReader.h"
#include "WorkData.h"

void RaiseReadError(std::string_view fileName, long line, const FreeFormatReader& reader, std::string_view context) {
    std::string message = "Input error in " + std::string(fileName) + ", line " + std::to_string(line) +
                          ": " + reader.DescribeError();
    if (!context.empty()) message += " (" + std::string(context) + ")";
    RaiseInputError(message);
}

namespace {

constexpr std::string_view kStationList = "levelstations.tb0";
constexpr std::string_view kCoordinateFile = "..\\levelstations_new.xyz";
constexpr std::string_view kTitleTable = "grapher_titles_level.csv";

// The header ends at the first line whose first word begins with ":EndHeader" (exact case).
void SkipHeader(TextFileReader& list, FixedText<512>& line) {
    // Each line gets a fresh reader, so only its first word is read into the shared work line. A
    // failed read with record number 0 means the file had no lines at all.
    for (;;) {
        FreeFormatReader firstWord(list);
        if (!firstWord.Read(line))
            RaiseInputError("Input error in " + std::string(kStationList) +
                            (list.RecordNumber() == 0 ? std::string(": the file is empty")
                                                      : ", line " + std::to_string(list.RecordNumber()) +
                                                            ": the file ended inside its header") +
                            " (no line begins with :EndHeader)");
        // Only the first ten characters are compared, so a word such as ":EndHeaderX" also ends
        // the header.
        if (line.view().substr(0, 10) == ":EndHeader") return;
    }
}

// Blank lines after the last station line end the list as if it ended before them.
bool OnlyBlankLinesRemain(TextFileReader& list) {
    std::string_view record;
    // A line counts as blank when it holds only spaces, tabs and CRs. The first other line is
    // stepped back over, so the next reader starts on it.
    while (list.NextRecord(record)) {
        if (record.find_first_not_of(" \t\r") != std::string_view::npos) {
            list.Backspace();
            return false;
        }
    }
    return true;
}

// A station whose values run out is named by the line they began on; a bad value by its own line.
[[noreturn]] void RaiseStationError(const FreeFormatReader& station, int k) {
    // Values that run out are reported at the line where the station began. Any other error, or
    // one before any line was read, is reported at its own line.
    const bool ranOut = station.Error() == FreeFormatError::endOfData && station.StartRecord() > 0;
    RaiseReadError(kStationList, ranOut ? station.StartRecord() : station.ErrorRecord(), station,
                   "station " + std::to_string(k));
}

// statusFirst puts the "ios=" line before the message rather than after it. The stop text is
// raised as given, and an empty one writes nothing more.
[[noreturn]] void StopOnOpen(RunData& run, int status, std::string_view message, bool statusFirst, std::string stopText) {
    if (statusFirst) run.console.Write(Record() << "ios=" << status);
    run.console.Write(Record() << message);
    if (!statusFirst) run.console.Write(Record() << "ios=" << status);
    run.console.WriteEmpty();
    RaiseStop(std::move(stopText));
}

int CountStations(RunData& run, TextFileReader& list) {
    run.console.Write(Record() << "Reading levelstations.tb0");
    SkipHeader(list, run.line);
    run.console.Write(Record() << "found endheader");

    FixedText<20> scratch;
    // n is one past the stations counted so far, so the 1000th station line is refused before it
    // is read.
    int n = 1;
    while (!OnlyBlankLinesRemain(list)) {
        if (n > kMaxStations)
            RaiseInputError("Input error in " + std::string(kStationList) + ", line " +
                            std::to_string(list.RecordNumber() + 1) + ": more than " + std::to_string(kMaxStations) +
                            " stations; a yearly table holds at most " + std::to_string(kMaxStations) + " columns");
        FreeFormatReader station(list);
        // The counting pass reads only the first five values: the identifier into staid and the
        // third value into the work line, shown cut to 50 characters.
        if (!station.ReadAll(run.staid[n - 1], scratch, run.line, scratch, scratch))
            RaiseStationError(station, n);
        run.console.Write(Record() << n << run.staid[n - 1].view() << "  " << run.line.view().substr(0, 50));
        ++n;
    }
    return n - 1;
}

void CreateStationArrays(RunData& run) {
    try {
        const auto count = static_cast<std::size_t>(run.stationCount);
        // Every per-station array is sized by the counted stations. fln always holds kMaxStations
        // entries, because the yearly table's name lives in entry 999 - 1 = 998.
        run.stations.assign(count, Station{});
        run.idsta_w.assign(count, FixedText<7>{});
        run.columnunits.assign(count, FixedText<12>{});
        run.columntype.assign(count, FixedText<12>{});
        run.fln.assign(kMaxStations, FixedText<60>{});
        // With the last year before the first, YearCountOrZero makes these two arrays empty. Every
        // flag starts as 'n'.
        const std::size_t perStation = static_cast<std::size_t>(run.YearCountOrZero());
        run.station_n.assign(count * perStation, 0);
        run.sta_data_flg.assign(count * perStation, 'n');
    } catch (const std::bad_alloc&) {
        RaiseStop("Warning: error with allocation of area12a arrays in spl9");
    }
}

void WriteCoordinateLine(OutputFile& xyz, const Station& s) {
    std::string& out = xyz.Line();
    // The x value comes first here, although the list gives y before x. Widths are
    // 12+12+6+7+5+40+10, so a line is at most 92 characters.
    PutFixed(out, s.xsta, 12, 3);
    PutFixed(out, s.ysta, 12, 3);
    out.append(5, ' ');
    out += ' ';
    out += s.idsta.view();
    out.append(5, ' ');
    out += s.sta_name.view().substr(0, 40);
    PutFixed(out, s.dr_area, 10, 0);
    xyz.EndLine();
}

void ReadStationDetails(RunData& run, OutputFile& xyz) {
    TextFileReader list;
    if (!list.Open(HostPath(kStationList))) StopOnOpen(run, list.OpenStatus(), "problems opening levelstations.tb0", false, "");
    // The list is opened again and its header skipped, so this pass reads the same station lines
    // the counting pass counted.
    SkipHeader(list, run.line);
    FixedText<20> scratch;
    for (int k = 1; k <= run.stationCount; ++k) {
        Station& s = run.stations[k - 1];
        FreeFormatReader station(list);
        // Eight values are read per station: the identifier, the name, then y, x and the drainage
        // area, with three values skipped.
        if (!station.ReadAll(s.idsta, scratch, s.sta_name, scratch, scratch, s.ysta, s.xsta, s.dr_area))
            RaiseStationError(station, k);
        WriteCoordinateLine(xyz, s);
    }
    xyz.Close();
}

void WriteTitleTable(RunData& run) {
    OutputFile titles;
    // The table is written even with no stations, and is then empty.
    if (!titles.Open(kTitleTable))
        RaiseOutputError("Error opening " + std::string(kTitleTable) + ": " + std::strerror(titles.OpenStatus()));
    for (int k = 1; k <= run.stationCount; ++k) {
        const Station& s = run.stations[k - 1];
        std::string& out = titles.Line();
        // A line is at most 5+1+7+2+60+2 = 77 characters.
        PutInteger(out, k, 5);
        out += ',';
        out += s.idsta.view();
        out += ",\"";
        out += s.sta_name.view().substr(0, 60);
        out += "\",";
        titles.EndLine();
    }
    titles.Close();
    run.console.WriteEmpty();
    run.console.Write(Record() << "grapher_titles_level.txt written");
}

}  // namespace

void ReadStationList(RunData& run) {
    // One entry more than the station limit, so staid can hold the counting pass's entries up to
    // kMaxStations.
    run.staid.assign(kMaxStations + 1, FixedText<7>{});
    const bool listExists = FileExists(kStationList);
    OutputFile xyz;
    if (listExists) {
        run.console.Write(Record() << "levelstations.tb0 found");
        TextFileReader list;
        if (!list.Open(HostPath(kStationList)))
            StopOnOpen(run, list.OpenStatus(), "problems opening levelstations.tb0", true, "Program aborted in Tebrin  @  79");
        // The coordinate file is opened before any station is counted, and ReadStationDetails
        // fills and closes it later.
        if (!xyz.Open(kCoordinateFile))
            StopOnOpen(run, xyz.OpenStatus(), "problems opening strfw\\levelstations.xyz", true,
                       "Program aborted in Tebrin  @  79");
        run.stationCount = CountStations(run, list);
        run.console.Write(Record() << "no level stations found =" << run.stationCount);
    } else {
        run.console.Write(Record() << "levelstations.tb0 not found");
        run.console.Write(Record() << "wrong directory?");
        run.stationCount = 0;
    }

    // The arrays come after the count because their sizes depend on stationCount and on yearCount,
    // which the run driver sets first.
    CreateStationArrays(run);
    if (listExists) ReadStationDetails(run, xyz);
    WriteTitleTable(run);
}
