// Runs of the converter that end early: stops, bad input and outputs that cannot be written.
// Each names what went wrong and keeps the files written before it.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "ConverterRun.h"

namespace converter_test {
namespace {

const std::string kListHeader = "#\r\n:FileType tb0  ASCII  EnSim 1.0\r\n:EndHeader\r\n";
const std::string kTwoStations = kListHeader +
                                 "02AB003 1 \"Kaministiquia River\" ON WSC 48.5333 -89.5833 6460.0\r\n"
                                 "02AB008 1 \"Neebing River\" ON WSC 48.40 -89.60 187.0\r\n";
const std::string kGoodHistory = " ID,PARAM,Date,Level,SYM\r\n02AB003,2,2015/03/01,183.456,\r\n";

struct EarlyEnd {
    const char* name;
    std::map<std::string, std::string> files;  // the level folder
    std::string answers;
    // Runs on the output root before the converter. Cases that need no change leave it empty ({}).
    std::function<void(const fs::path& root)> prepare;
    int exitStatus;
    std::string lastConsoleLine;        // exactly
    std::vector<std::string> written;   // files that exist afterwards (relative to the root)
    std::vector<std::string> notWritten;
};

std::ostream& operator<<(std::ostream& out, const EarlyEnd& c) { return out << c.name; }

// Trailing line feeds are dropped first; for example "x\ny\n" gives "y".
std::string LastLine(const std::string& console) {
    std::string text = console;
    while (!text.empty() && text.back() == '\n') text.pop_back();
    const std::size_t at = text.rfind('\n');
    return at == std::string::npos ? text : text.substr(at + 1);
}

class EarlyEndRun : public ::testing::TestWithParam<EarlyEnd> {};

TEST_P(EarlyEndRun, NamesTheProblemAndKeepsEarlierFiles) {
    const EarlyEnd& c = GetParam();
    const fs::path level = MakeLevelFolder(c.name, c.files);
    const ConverterRun run = RunConverterOn(level, c.answers, c.name, c.prepare);
    EXPECT_EQ(c.exitStatus, run.exitStatus) << run.console;
    EXPECT_EQ(c.lastConsoleLine, LastLine(run.console));
    for (const std::string& file : c.written) EXPECT_TRUE(fs::exists(run.root / file)) << file;
    for (const std::string& file : c.notWritten) EXPECT_FALSE(fs::exists(run.root / file)) << file;
}

std::string ManyStations(int count) {
    std::string list = kListHeader;
    for (int k = 1; k <= count; ++k) list += "02X" + std::to_string(1000 + k) + " 1 Name ON WSC 48.0 -89.0 10.0\r\n";
    return list;
}

INSTANTIATE_TEST_SUITE_P(
    Converter, EarlyEndRun,
    ::testing::Values(
        EarlyEnd{"answer_not_a_number", {}, "20x5\n", {}, 2,
                 "Input conversion error in the answer to \"What year would you like to start with yyyy?\" "
                 "(console input line 1): '20x5' is not a valid integer",
                 {"level/Tebrin_info.txt"}, {"level/grapher_titles_level.csv"}},
        EarlyEnd{"console_closed", {}, "2015\n\n", {}, 2,
                 "The console input ended before an answer to \"enter the last year\" was given",
                 {"level/Tebrin_info.txt"}, {}},
        EarlyEnd{"answer_not_a_year", {}, "2015\n20150\n", {}, 2,
                 "The years 2015 to 20150 are not all from 1000 to 9999: the yearly tables are named by four-digit "
                 "years",
                 {}, {}},
        EarlyEnd{"answer_holds_no_year", {}, " , 2015\n", {}, 2,
                 "The answer to \"What year would you like to start with yyyy?\" (console input line 1) holds no year",
                 {}, {}},
        EarlyEnd{"station_list_empty", {{"levelstations.tb0", ""}}, "2015\n2015\n", {}, 2,
                 "Input error in levelstations.tb0: the file is empty (no line begins with :EndHeader)", {}, {}},
        EarlyEnd{"historical_value_not_a_number",
                 {{"levelstations.tb0", kTwoStations},
                  {"02AB003_Daily_Level_ts.csv", kGoodHistory + "02AB003,2,2015/03/02,18x.5,\r\n"}},
                 "2015\n2015\n", {}, 2,
                 "Input error in 02AB003_Daily_Level_ts.csv, line 3: '18x.5' is not a valid real number",
                 {"levelstations_new.xyz", "level/grapher_titles_level.csv", "level/Tebrin_info.txt"},
                 {"20150101_lvl.tb0", "level/level_recl.txt"}},
        EarlyEnd{"historical_line_too_short",
                 {{"levelstations.tb0", kTwoStations},
                  {"02AB003_Daily_Level_ts.csv", kGoodHistory + "02AB003,2,2015/03/02\r\n"}},
                 "2015\n2015\n", {}, 2,
                 "Input error in 02AB003_Daily_Level_ts.csv, line 3: the line holds too few values", {}, {}},
        EarlyEnd{"list_header_never_ends",
                 {{"levelstations.tb0", "#\r\n:FileType tb0\r\n02AB003 1 Name ON WSC 48 -89 10\r\n"}},
                 "2015\n2015\n", {}, 2,
                 "Input error in levelstations.tb0, line 3: the file ended inside its header "
                 "(no line begins with :EndHeader)",
                 {}, {"level/grapher_titles_level.csv"}},
        EarlyEnd{"last_station_line_short",
                 {{"levelstations.tb0", kTwoStations + "02AB009 1 Name\r\n\r\n"}},
                 "2015\n2015\n", {}, 2,
                 "Input error in levelstations.tb0, line 6: the file ended before all values were read (station 3)",
                 {}, {}},
        EarlyEnd{"station_coordinate_not_a_number",
                 {{"levelstations.tb0", kListHeader + "02AB003 1 Name ON WSC 48.5N -89.5 10\r\n"}},
                 "2015\n2015\n", {}, 2,
                 "Input error in levelstations.tb0, line 4: '48.5N' is not a valid real number (station 1)",
                 {"levelstations_new.xyz"}, {}},
        EarlyEnd{"more_than_999_stations", {{"levelstations.tb0", ManyStations(1000)}}, "2015\n2015\n", {}, 2,
                 "Input error in levelstations.tb0, line 1003: more than 999 stations; a yearly table holds at "
                 "most 999 columns",
                 {}, {}},
        EarlyEnd{"coordinate_file_cannot_be_created", {{"levelstations.tb0", kTwoStations}}, "2015\n2015\n",
                 [](const fs::path& root) { fs::create_directory(root / "levelstations_new.xyz"); }, 1,
                 "Program aborted in Tebrin  @  79", {}, {"level/grapher_titles_level.csv"}},
        EarlyEnd{"table_cannot_be_opened", {{"levelstations.tb0", kTwoStations}}, "2014\n2016\n",
                 [](const fs::path& root) { fs::create_directory(root / "20150101_lvl.tb0"); }, 1,
                 "in write_r2c @ 83", {"20140101_lvl.tb0"}, {"20160101_lvl.tb0", "level/level_recl.txt"}},
        EarlyEnd{"table_on_a_full_device", {{"levelstations.tb0", kTwoStations}}, "2015\n2015\n",
                 [](const fs::path& root) { fs::create_symlink("/dev/full", root / "20150101_lvl.tb0"); }, 3,
                 "Error writing ..\\20150101_lvl.tb0: No space left on device (the file is incomplete)",
                 {"level/grapher_titles_level.csv"}, {"level/level_recl.txt"}}),
    [](const ::testing::TestParamInfo<EarlyEnd>& info) { return std::string(info.param.name); });

// With the last year before the first no table is named, so any two years are accepted.
TEST(ConverterYears, LastYearBeforeFirstIsAcceptedWhateverItIs) {
    const fs::path level = MakeLevelFolder("years_reversed_any", {{"levelstations.tb0", kTwoStations}});
    // "0" as the last year comes before 2015, so the run covers no year.
    const ConverterRun run = RunConverterOn(level, "2015\n0\n", "years_reversed_any");
    EXPECT_EQ(0, run.exitStatus) << run.console;
    // The record report holds the heading with no years, then one numbered line per station.
    EXPECT_EQ("        station\r\n\r\n    1   02AB003\r\n    2   02AB008\r\n",
              ReadFile(run.level / "level_recl.txt"));
    // No yearly table may exist anywhere below the root.
    for (const std::string& file : FilesBelow(run.root))
        EXPECT_EQ(std::string::npos, file.find("_lvl.tb0")) << file << " written";
}

TEST(ConverterStops, TableOpenFailureShowsNameStatusAndStop) {
    const fs::path level = MakeLevelFolder("table_open_lines", {{"levelstations.tb0", kTwoStations}});
    const ConverterRun run = RunConverterOn(level, "2015\n2015\n", "table_open_lines", [](const fs::path& root) {
        fs::create_directory(root / "20150101_lvl.tb0");
    });
    // "..\\20150101_lvl.tb0" is 19 characters; with 41 blanks the name is padded to 60.
    const std::string name60 = "..\\20150101_lvl.tb0" + std::string(41, ' ');
    // Expects the open error with its unit number, then the status line, an empty line and where
    // the run stopped, in that order.
    EXPECT_NE(std::string::npos,
              run.console.find("\n Error opening " + name60 + " on unit= 999\n ios = 21\n\nin write_r2c @ 83\n"))
        << run.console;
}

}  // namespace
}  // namespace converter_test
