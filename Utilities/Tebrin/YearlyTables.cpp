// The yearly level tables: one EnSim tb0 table per year in the folder above, with a fixed header,
// one column per station and one row per day of the year.

#include <cstring>
#include <deque>
#include <future>
#include <string>
#include <vector>

#include "Fatal.h"
#include "FieldWriter.h"
#include "WorkData.h"

namespace {

// A data row: 20 blanks, then one 12-character level per station.
constexpr std::size_t kRowMargin = 20;
constexpr int kLevelWidth = 12;

// Column names are the identifiers when the first one begins with one of these prefixes.
bool IdentifiersNameColumns(const RunData& run) {
    if (run.stationCount == 0) return true;
    const std::string_view prefix = run.stations[0].idsta.view().substr(0, 2);
    for (const char* p : {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10"})
        if (prefix == p) return true;
    return false;
}

void WriteHeader(RunData& run, OutputFile& table, std::string_view startDate) {
    const FixedHeaderValues& h = run.header;
    const std::string comment = "#" + std::string(39, ' ');
    table.WriteLine(std::string(40, '#'));
    table.WriteLine(":FileType tb0  ASCII  EnSim 1.0         ");
    table.WriteLine(comment);
    table.WriteLine("# DataType               Time Series    ");
    table.WriteLine(comment);
    table.WriteLine(":Application             EnSimHydrologic");
    table.WriteLine(":Version                 2.1.23         ");
    table.WriteLine(":WrittenBy          " + h.writtenBy.str());

    const ClockReading clock = ReadClock();
    const std::string& cday = clock.date;
    table.WriteLine(":CreationDate       " + cday.substr(0, 4) + "-" + cday.substr(4, 2) + "-" + cday.substr(6, 2) + "  " +
                    clock.time.substr(0, 2) + ":" + clock.time.substr(2, 2));
    table.WriteLine(comment);
    table.WriteLine("#" + std::string(39, '-'));

    std::string& line = table.Line();
    line += ":SourceFile         ";
    PutText(line, h.sourceFile.view(), 40);
    table.EndLine();
    table.WriteLine(comment);
    table.WriteLine(":Name               " + h.name.str());
    table.WriteLine(comment);
    table.WriteLine(":Projection         " + h.projection.str());
    table.WriteLine(":Ellipsoid          " + h.ellipsoid.str());
    table.WriteLine(comment);
    table.WriteLine(":StartDate          " + std::string(startDate));
    table.WriteLine(":StartTime          " + h.startTime.str());
    table.WriteLine(comment);
    line += ":AttributeUnits     ";
    PutFixed(line, h.attributeUnits, 16, 7);
    table.EndLine();
    table.WriteLine(":DeltaT               24                ");
    table.WriteLine(":RoutingDeltaT         1                ");
    table.WriteLine(comment);
    table.WriteLine(":ColumnMetaData" + std::string(25, ' '));

    const bool byIdentifier = IdentifiersNameColumns(run);
    line += "   :ColumnUnits     ";
    for (int k = 1; k <= run.stationCount; ++k) line += run.columnunits[k - 1].view();
    table.EndLine();
    line += "   :ColumnType      ";
    for (int k = 1; k <= run.stationCount; ++k) line += run.columntype[k - 1].view();
    table.EndLine();
    line += "   :ColumnName      ";
    for (int k = 1; k <= run.stationCount; ++k)
        PutText(line, byIdentifier ? run.stations[k - 1].idsta.view() : run.idsta_w[k - 1].view(), 12);
    table.EndLine();
    line += "   :ColumnLocationX ";
    for (int k = 1; k <= run.stationCount; ++k) PutFixed(line, run.stations[k - 1].xsta, 12, 4);
    table.EndLine();
    line += "   :ColumnLocationY ";
    for (int k = 1; k <= run.stationCount; ++k) PutFixed(line, run.stations[k - 1].ysta, 12, 4);
    table.EndLine();
    table.WriteLine(":EndColumnMetaData" + std::string(22, ' '));
    table.WriteLine(":endHeader" + std::string(30, ' '));
}

// The data rows of one year, row d the levels of day d of every station, written into `rows`
// (a buffer used before keeps its memory).
std::string FormatDataRows(const RunData& run, int year, std::string rows) {
    const int iy = year - run.start_year + 1;
    const int days = year % 4 == 0 ? 366 : 365;
    const auto stations = static_cast<std::size_t>(run.stationCount);
    const std::size_t rowLength = kRowMargin + kLevelWidth * stations + 2;
    // Every character is written below: a buffer of the right size need not be cleared first.
    if (rows.size() != rowLength * static_cast<std::size_t>(days)) rows.resize(rowLength * static_cast<std::size_t>(days));
    const float* levels = stations > 0 ? run.outarray.data() + run.Cell(iy, 1, 1) : nullptr;
    for (int d = 0; d < days; ++d) {
        char* row = &rows[rowLength * static_cast<std::size_t>(d)];
        std::memset(row, ' ', kRowMargin);
        for (std::size_t k = 0; k < stations; ++k)
            FormatFixed(row + kRowMargin + kLevelWidth * k, levels[k * kDaySlots + static_cast<std::size_t>(d)], kLevelWidth, 3);
        row[rowLength - 2] = '\r';
        row[rowLength - 1] = '\n';
    }
    return rows;
}

// Formats the rows of the next few years on other threads while this one writes the tables, one
// after the other and in order. The few row buffers go round: a written one takes the next year.
class RowsAhead {
public:
    explicit RowsAhead(const RunData& run) : run_(run), next_(run.start_year) {
        for (int i = 0; i < kYearsAhead; ++i) Launch();
    }

    std::string RowsOf(int year) {
        if (pending_.empty() || pending_.front().first != year) return FormatDataRows(run_, year, {});
        std::string rows = pending_.front().second.get();
        pending_.pop_front();
        return rows;
    }

    // Gives back the rows of a written table, and sets the next year going.
    void Written(std::string rows) {
        spare_.push_back(std::move(rows));
        Launch();
    }

private:
    static constexpr int kYearsAhead = 3;

    void Launch() {
        if (next_ > run_.end_year) return;
        std::string buffer;
        if (!spare_.empty()) {
            buffer = std::move(spare_.back());
            spare_.pop_back();
        }
        const RunData* run = &run_;
        const int year = next_++;
        pending_.emplace_back(year, std::async(std::launch::async, [run, year, rows = std::move(buffer)]() mutable {
                                  return FormatDataRows(*run, year, std::move(rows));
                              }));
    }

    const RunData& run_;
    int next_;
    std::deque<std::pair<int, std::future<std::string>>> pending_;
    std::vector<std::string> spare_;
};

}  // namespace

void WriteYearlyTables(RunData& run) {
    // The second list of column names holds the identifiers: a table's columns always carry the
    // names the stations are known by.
    for (int k = 1; k <= run.stationCount; ++k) run.idsta_w[k - 1] = run.stations[k - 1].idsta;

    FixedText<60>& tableName = run.fln[kTableChannel - 1];
    OutputFile table;  // one output buffer for every table
    RowsAhead rowsAhead(run);
    for (int year = run.start_year; year <= run.end_year; ++year) {
        std::string yearText;
        PutInteger(yearText, year, 4);
        tableName = "..\\" + yearText + "0101_lvl.tb0";
        run.line = yearText + "/01/01";
        const std::string startDate(run.line.view().substr(0, 10));

        if (!table.Open(tableName.view())) {
            run.console.Write(Record() << "Error opening " << tableName.view() << " on unit=" << kTableChannel);
            run.console.Write(Record() << "ios = " << table.OpenStatus());
            run.console.WriteEmpty();
            RaiseStop("in write_r2c @ 83");
        }
        run.console.WriteEmpty();
        run.console.Write(Record() << "Opened unit=" << kTableChannel << " filename=" << tableName.view().substr(0, 30));
        WriteHeader(run, table, startDate);
        std::string rows = rowsAhead.RowsOf(year);
        table.WriteBlock(rows);
        table.Close();
        rowsAhead.Written(std::move(rows));
        run.console.Write(Record() << "fn=" << kTableChannel);
        run.LogAndShow(Record() << "Closed unit " << kTableChannel << " Filename=  " << tableName.view().substr(0, 30));
    }
}
