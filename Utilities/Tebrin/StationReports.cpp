// The station record reports: days with a level per station and year ("level_recl.txt") and a
// one-letter completeness flag per station and year ("level_flag.txt"); then the closing box.

#include <cstring>
#include <string>

#include "Banner.h"
#include "Fatal.h"
#include "FieldWriter.h"
#include "WorkData.h"

namespace {

enum class Report { recordLength, flag };

void WriteReport(RunData& run, std::string_view fileName, Report kind) {
    OutputFile report;
    if (!report.Open(fileName))
        RaiseOutputError("Error opening " + std::string(fileName) + ": " + std::strerror(report.OpenStatus()));

    std::string& line = report.Line();
    // Both headings are 15 characters, so the years stand above the per-year fields.
    if (kind == Report::recordLength)
        PutText(line, "   station", 15);
    else
        line += std::string_view("   station      ").substr(0, 15);
    for (int year = run.start_year; year <= run.end_year; ++year) PutInteger(line, year, 5);
    report.EndLine();
    report.EndLine();

    for (int k = 1; k <= run.stationCount; ++k) {
        PutInteger(line, k, 5);
        line += "   ";
        line += run.stations[k - 1].idsta.view();
        for (int iy = 1; iy <= run.yearCount; ++iy) {
            const std::size_t at = run.YearOfStation(iy, k);
            if (kind == Report::recordLength) {
                PutInteger(line, run.station_n[at], 5);
            } else {
                line += "    ";
                line += run.sta_data_flg[at];
            }
        }
        report.EndLine();
    }
    report.Close();
}

}  // namespace

void WriteStationReports(RunData& run) {
    WriteReport(run, "level_recl.txt", Report::recordLength);
    WriteReport(run, "level_flag.txt", Report::flag);

    ShowBanner(run.console);
    const std::string stars(54, '*');
    run.console.Write(Record() << stars);
    run.console.Write(Record() << "See file  Tebrin_info.txt  for information about this run");
    run.console.Write(Record() << stars);
}
