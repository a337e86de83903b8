// The converter on bad input and on outputs that cannot be written: what the user sees, the exit
// status and the files left. Each case backs a row of docs/bad_input.md (the rows not covered
// here are in ConverterErrorTest.cpp, ConverterTest.cpp and LevelGridTest.cpp).

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ConverterRun.h"

namespace converter_test {
namespace {

// Runs the converter through RunConverterOn on level folders built by MakeLevelFolder, then checks
// the exit status, the exact last console line and which output files exist. Two parameterised
// suites cover runs that must end: one on bad console answers, station lists and historical lines,
// the other on outputs made unwritable before the run. Plain tests cover bad input the run goes
// past, LF and CRLF endings, and long year ranges. The helpers pick the last console line, a day's
// row of a yearly table, repeatable garbage bytes, and text with every carriage return removed.
// kList names the single station 02AB003, whose historical file is kHistoricalFile.
const std::string kList = ":FileType tb0  ASCII  EnSim 1.0\r\n:EndHeader\r\n"
                          "02AB003 1 \"Kaministiquia River\" ON WSC 48.5333 -89.5833 6460.0\r\n";
const std::string kHistoryHead = " ID,PARAM,Date,Level,SYM\r\n";
const std::string kHistoricalFile = "02AB003_Daily_Level_ts.csv";

// Trailing line feeds are stripped first so a console ending in "\n" still gives its last text
// line; for example "a\nb\n\n" becomes "a\nb" and gives "b". With no line feed left, the whole
// text is returned.
std::string LastLine(const std::string& console) {
    std::string text = console;
    while (!text.empty() && text.back() == '\n') text.pop_back();
    const std::size_t at = text.rfind('\n');
    return at == std::string::npos ? text : text.substr(at + 1);
}

// The data row of a day in a yearly table (rows follow the ":endHeader" line).
std::string TableRow(const std::string& table, int dayOfYear) {
    // Each step moves to the next line feed, and the first one ends the ":endHeader" line, so
    // after dayOfYear steps `at` sits just before that day's row. For example, 60 steps reach row
    // 60, which is 1 March in 2015 (31 + 28 + 1).
    std::size_t at = table.find(":endHeader");
    for (int d = 0; d < dayOfYear && at != std::string::npos; ++d) at = table.find('\n', at + 1);
    // A table without the marker, or with fewer rows than asked, gives an empty row.
    if (at == std::string::npos) return {};
    // Rows end at '\r'. If none follows, end is npos and substr keeps the rest of the table.
    const std::size_t end = table.find('\r', at + 1);
    return table.substr(at + 1, end - at - 1);
}

// Bytes of every value, NUL included, from a fixed generator: the same garbage on every run.
std::string Garbage(std::size_t size) {
    // A linear congruential step with a fixed seed gives the same bytes on every run. state >> 23
    // keeps 9 bits, and the cast to char keeps the low 8, so every byte value, NUL included, can
    // occur.
    std::string bytes(size, '\0');
    std::uint32_t state = 12345;
    for (char& c : bytes) {
        state = state * 1103515245u + 12345u;
        c = static_cast<char>(state >> 23);
    }
    return bytes;
}

// Removes every '\r', so CRLF becomes LF; a lone CR disappears as well.
std::string WithLf(std::string text) {
    std::string out;
    for (const char c : text)
        if (c != '\r') out += c;
    return out;
}

// ---------------------------------------------------------------------------------------------
// Runs that end on bad input.

struct BadEnd {
    // The name also names the level folder, the run and the test instance; the last argument of
    // INSTANTIATE_TEST_SUITE_P builds the instance name from it.
    const char* name;
    std::map<std::string, std::string> files;  // the level folder
    std::string answers;
    // Every BadEnd case below expects 2.
    int exitStatus;
    std::string lastConsoleLine;        // exactly
    std::vector<std::string> written;   // files that exist afterwards (relative to the root)
    std::vector<std::string> notWritten;
};

// Lets gtest print a failing case by its name.
std::ostream& operator<<(std::ostream& out, const BadEnd& c) { return out << c.name; }

class BadInputEnd : public ::testing::TestWithParam<BadEnd> {};

// Builds the folder from the case's files, feeds the answers as console input, and checks the
// status, the last line and both file lists.
TEST_P(BadInputEnd, NamesTheFileLineAndValue) {
    const BadEnd& c = GetParam();
    const ConverterRun run = RunConverterOn(MakeLevelFolder(c.name, c.files), c.answers, c.name);
    EXPECT_EQ(c.exitStatus, run.exitStatus) << run.console;
    EXPECT_EQ(c.lastConsoleLine, LastLine(run.console));
    for (const std::string& file : c.written) EXPECT_TRUE(fs::exists(run.root / file)) << file;
    for (const std::string& file : c.notWritten) EXPECT_FALSE(fs::exists(run.root / file)) << file;
}

// kAfterStationList holds the files present once the station list has been read. kNoTableNorReport
// holds the yearly table and both reports, which stay absent when a historical line stops the run.
const std::vector<std::string> kAfterStationList = {"levelstations_new.xyz", "level/grapher_titles_level.csv",
                                                    "level/Tebrin_info.txt"};
const std::vector<std::string> kNoTableNorReport = {"20150101_lvl.tb0", "level/level_recl.txt", "level/level_flag.txt"};

INSTANTIATE_TEST_SUITE_P(
    Converter, BadInputEnd,
    ::testing::Values(
        // Console answers.
        BadEnd{"no_answers", {}, "", 2,
               "The console input ended before an answer to \"What year would you like to start with yyyy?\" was given",
               {"level/Tebrin_info.txt"}, {"level/grapher_titles_level.csv"}},
        BadEnd{"answer_with_a_fraction", {}, "2015.5\n2015\n", 2,
               "Input conversion error in the answer to \"What year would you like to start with yyyy?\" (console "
               "input line 1): '2015.5' is not a valid integer",
               {}, {}},
        BadEnd{"answer_a_word", {}, "\nabc\n", 2,
               "Input conversion error in the answer to \"What year would you like to start with yyyy?\" (console "
               "input line 2): 'abc' is not a valid integer",
               {}, {}},
        BadEnd{"year_of_three_digits", {}, "999\n2015\n", 2,
               "The years 999 to 2015 are not all from 1000 to 9999: the yearly tables are named by four-digit years",
               {}, {"level/grapher_titles_level.csv"}},
        BadEnd{"year_of_five_digits", {}, "9999\n10000\n", 2,
               "The years 9999 to 10000 are not all from 1000 to 9999: the yearly tables are named by four-digit "
               "years",
               {}, {}},
        // Station list.
        BadEnd{"station_list_cr_only",
               {{"levelstations.tb0", ":FileType tb0\r:EndHeader\r02AB003 1 Name ON WSC 48 -89 10\r"}}, "2015\n2015\n", 2,
               "Input error in levelstations.tb0, line 1: the file ended inside its header (no line begins with "
               ":EndHeader)",
               {"levelstations_new.xyz"}, {"level/grapher_titles_level.csv"}},
        BadEnd{"station_list_binary",
               {{"levelstations.tb0", std::string("\x00\x01\xff\xfe garbage\x7f\n", 14) +
                                          std::string("\x00\x01\xff\xfe garbage\x7f\n", 14) + Garbage(200) + "\n"}},
               "2015\n2015\n", 2,
               "Input error in levelstations.tb0, line 5: the file ended inside its header (no line begins with "
               ":EndHeader)",
               {"levelstations_new.xyz"}, {"level/grapher_titles_level.csv"}},
        BadEnd{"drainage_area_not_a_number",
               {{"levelstations.tb0", ":EndHeader\r\n02AB003 1 N ON WSC 48.5 -89.5 6460x\r\n"}}, "2015\n2015\n", 2,
               "Input error in levelstations.tb0, line 2: '6460x' is not a valid real number (station 1)",
               {"levelstations_new.xyz"}, {"level/grapher_titles_level.csv"}},
        // Historical file.
        BadEnd{"historical_year_not_a_number",
               {{"levelstations.tb0", kList}, {kHistoricalFile, kHistoryHead + "02AB003,2,20x5/03/01,5.0,\r\n"}},
               "2015\n2015\n", 2,
               "Input error in 02AB003_Daily_Level_ts.csv, line 2: '20x5' is not a valid 16-bit integer",
               kAfterStationList, kNoTableNorReport},
        BadEnd{"historical_year_out_of_range",
               {{"levelstations.tb0", kList}, {kHistoricalFile, kHistoryHead + "02AB003,2,40000/03/01,5.0,\r\n"}},
               "2015\n2015\n", 2,
               "Input error in 02AB003_Daily_Level_ts.csv, line 2: '40000' is not a valid 16-bit integer",
               kAfterStationList, kNoTableNorReport},
        BadEnd{"historical_level_binary",
               {{"levelstations.tb0", kList}, {kHistoricalFile, kHistoryHead + "02AB003,2,2015/03/01,\x01\xfe,\r\n"}},
               "2015\n2015\n", 2,
               "Input error in 02AB003_Daily_Level_ts.csv, line 2: '\\x01\\xFE' is not a valid real number",
               kAfterStationList, kNoTableNorReport},
        // Only the first 512 characters of a data line are read: a level after them is missing.
        BadEnd{"historical_level_after_column_512",
               {{"levelstations.tb0", kList},
                {kHistoricalFile, kHistoryHead + "02AB003,2,2015/03/01," + std::string(500, ' ') + "5.0\r\n"}},
               "2015\n2015\n", 2, "Input error in 02AB003_Daily_Level_ts.csv, line 2: the line holds too few values",
               kAfterStationList, kNoTableNorReport}),
    [](const ::testing::TestParamInfo<BadEnd>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// Bad input the run goes past.

TEST(BadInputPassed, BinaryGarbageInAStationFileIsPassedOver) {
    // The same 5000 garbage bytes precede a good line in the historical file and make up the whole
    // provisional file; the run must still end with status 0.
    const std::string garbage = Garbage(5000);
    const ConverterRun run = RunConverterOn(
        MakeLevelFolder("garbage_files", {{"levelstations.tb0", kList},
                                          {kHistoricalFile, kHistoryHead + garbage + "\r\n02AB003,2,2015/03/01,5.5,\r\n"},
                                          {"Level_02AB003.csv", garbage}}),
        "2015\n2015\n", "garbage_files");
    ASSERT_EQ(0, run.exitStatus) << run.console;
    // Lines that do not begin with the identifier are not data; the one that does is read.
    const std::string table = ReadFile(run.root / "20150101_lvl.tb0");
    // Row 60 is 1 March 2015, read from the one good line. The value is right-aligned in 12
    // characters after 20 blanks.
    EXPECT_EQ(std::string(20, ' ') + "       5.500", TableRow(table, 60));
    // 2 March has no data, so its row holds -999.000.
    EXPECT_EQ(std::string(20, ' ') + "    -999.000", TableRow(table, 61));
}

TEST(BadInputPassed, LfAndCrLfLineEndingsGiveTheSameFiles) {
    const std::map<std::string, std::string> crlf = {
        {"levelstations.tb0", kList},
        {kHistoricalFile, kHistoryHead + "02AB003,2,2015/03/01,5.5,\r\n02AB003,2,2015/03/02,6.5,B\r\n"},
        {"Level_02AB003.csv", " ID,Date,Level\r\n02AB003,2015-03-03,7.25\r\n02AB003,2015-0x-04,1\r\n"}};
    std::map<std::string, std::string> lf;
    for (const auto& [name, text] : crlf) lf[name] = WithLf(text);
    const ConverterRun a = RunConverterOn(MakeLevelFolder("endings_crlf", crlf), "2015\n2015\n", "endings_crlf");
    // The LF folder also gets CRLF answers, so console and file endings are both varied between
    // the two runs.
    const ConverterRun b = RunConverterOn(MakeLevelFolder("endings_lf", lf), "2015\r\n2015\r\n", "endings_lf");
    ASSERT_EQ(0, a.exitStatus) << a.console;
    ASSERT_EQ(0, b.exitStatus) << b.console;
    EXPECT_EQ(a.console, b.console);
    // MaskCreationDate hides the creation date so that only the content is compared.
    for (const char* file : {"20150101_lvl.tb0", "levelstations_new.xyz", "level/grapher_titles_level.csv",
                                    "level/level_recl.txt", "level/level_flag.txt", "level/Tebrin_info.txt"})
        EXPECT_EQ(MaskCreationDate(ReadFile(a.root / file)), MaskCreationDate(ReadFile(b.root / file))) << file;
    // Row 62 is 3 March, taken from the provisional line; the following line, with the bad date
    // "2015-0x-04", does not stop the run.
    EXPECT_EQ(std::string(20, ' ') + "       7.250", TableRow(ReadFile(b.root / "20150101_lvl.tb0"), 62));
}

TEST(BadInputPassed, TruncatedLastLinesAndShortProvisionalLines) {
    // The historical file ends inside its last line (no line feed): the line is read. A provisional
    // line that is cut short is reported in the run log and the run goes on.
    const ConverterRun run = RunConverterOn(
        MakeLevelFolder("truncated", {{"levelstations.tb0", kList},
                                      {kHistoricalFile, kHistoryHead + "02AB003,2,2015/03/01,5.5,\r\n02AB003,2,2015/03/02,6.5"},
                                      {"Level_02AB003.csv", " ID,Date,Level\r\n02AB003,2015-03-03\r\n"}}),
        "2015\n2015\n", "truncated");
    ASSERT_EQ(0, run.exitStatus) << run.console;
    const std::string table = ReadFile(run.root / "20150101_lvl.tb0");
    // Row 61 (2 March) comes from the last historical line, which has no line feed.
    EXPECT_EQ(std::string(20, ' ') + "       6.500", TableRow(table, 61));
    // The provisional line for 3 March has no level, so the row holds -999.000 and the run log
    // records that day.
    EXPECT_EQ(std::string(20, ' ') + "    -999.000", TableRow(table, 62));
    EXPECT_NE(std::string::npos, ReadFile(run.level / "Tebrin_info.txt").find("\r\nError:  02AB003 2015    3    3\r\n"));
}

TEST(BadInputPassed, EmptyAnswerLinesAreSkippedAndFurtherValuesIgnored) {
    // The blank and all-blank answer lines are skipped. The first year is 2015, and the last
    // answer "2015 2017" gives 2015 with 2017 ignored, so no 2016 table is written.
    const ConverterRun run =
        RunConverterOn(MakeLevelFolder("answers_spaced", {{"levelstations.tb0", kList}}), "\n  \n2015\n\n2015 2017\n",
                       "answers_spaced");
    ASSERT_EQ(0, run.exitStatus) << run.console;
    EXPECT_TRUE(fs::exists(run.root / "20150101_lvl.tb0"));
    EXPECT_FALSE(fs::exists(run.root / "20160101_lvl.tb0"));
}

// Limits the design leaves open: a report line and a heading line hold every year of the run.
TEST(BadInputPassed, ReportsHoldEveryYearOfLongRuns) {
    const ConverterRun run =
        RunConverterOn(MakeLevelFolder("years_300", {{"levelstations.tb0", kList}}), "1000\n1299\n", "years_300");
    ASSERT_EQ(0, run.exitStatus) << run.console;
    const std::string flags = ReadFile(run.level / "level_flag.txt");
    // Years 1000 to 1299 are 300 years, so the station's flag line carries 300 "    n" entries.
    std::string stationLine = "    1   02AB003";
    for (int year = 1000; year <= 1299; ++year) stationLine += "    n";
    EXPECT_NE(std::string::npos, flags.find("\r\n" + stationLine + "\r\n"));
    EXPECT_TRUE(fs::exists(run.root / "12990101_lvl.tb0"));

    // No station list: 1200 years, a heading of 1200 years and a table for each.
    const ConverterRun longRun = RunConverterOn(MakeLevelFolder("years_1200", {}), "1000\n2199\n", "years_1200");
    ASSERT_EQ(0, longRun.exitStatus) << longRun.console;
    std::string heading = "        station";
    // Each year adds one blank and its four digits to the heading.
    for (int year = 1000; year <= 2199; ++year) heading.append(1, ' ').append(std::to_string(year));
    // Without a station list, the record report holds only the heading and an empty line.
    EXPECT_EQ(heading + "\r\n\r\n", ReadFile(longRun.level / "level_recl.txt"));
    int tables = 0;
    // Counts the yearly tables by their "0101_lvl.tb0" ending.
    for (const std::string& file : FilesBelow(longRun.root)) tables += file.find("0101_lvl.tb0") != std::string::npos;
    EXPECT_EQ(1200, tables);
}

// ---------------------------------------------------------------------------------------------
// Outputs that cannot be written: the file is named and the run ends with status 3.

struct Unwritable {
    const char* name;
    std::string output;                 // relative to the root
    bool fullDevice;                    // a link to /dev/full; else a folder of that name
    int exitStatus;
    std::string lastConsoleLine;
    std::vector<std::string> written;
    std::vector<std::string> notWritten;
};

std::ostream& operator<<(std::ostream& out, const Unwritable& c) { return out << c.name; }

class UnwritableOutput : public ::testing::TestWithParam<Unwritable> {};

// 300 stations: a table of 1.3 MB, more than one output buffer.
std::string ManyStations(int count) {
    std::string list = ":EndHeader\r\n";
    for (int k = 1; k <= count; ++k) list += "02X" + std::to_string(1000 + k) + " 1 Name ON WSC 48.0 -89.0 10.0\r\n";
    return list;
}

TEST_P(UnwritableOutput, IsReportedByNameWithANonzeroStatus) {
    const Unwritable& c = GetParam();
    // Only the case aimed at the yearly table gets the 300-station list, so its table is larger
    // than one output buffer. Every other case uses the one-station kList.
    const std::string list = c.output == "20150101_lvl.tb0" ? ManyStations(300) : kList;
    const ConverterRun run = RunConverterOn(
        MakeLevelFolder(c.name, {{"levelstations.tb0", list}, {kHistoricalFile, kHistoryHead + "02AB003,2,2015/03/01,5.5,\r\n"}}),
        "2015\n2015\n", c.name, [&c](const fs::path& root) {
            if (c.fullDevice)
                fs::create_symlink("/dev/full", root / c.output);
            else
                fs::create_directories(root / c.output);
        });
    EXPECT_EQ(c.exitStatus, run.exitStatus) << run.console;
    EXPECT_EQ(c.lastConsoleLine, LastLine(run.console));
    for (const std::string& file : c.written) EXPECT_TRUE(fs::exists(run.root / file)) << file;
    for (const std::string& file : c.notWritten) EXPECT_FALSE(fs::exists(run.root / file)) << file;
}

// Every case expects status 3 except "run_log_folder". Root-level files are named with a "..\\"
// prefix. The written and notWritten lists follow the order the outputs appear: coordinates,
// titles, table, record report, then flag report. For "run_log_folder", the last line is a blank
// followed by 54 asterisks.
INSTANTIATE_TEST_SUITE_P(
    Converter, UnwritableOutput,
    ::testing::Values(
        Unwritable{"coordinate_file_full", "levelstations_new.xyz", true, 3,
                   "Error writing ..\\levelstations_new.xyz: No space left on device (the file is incomplete)",
                   {"level/Tebrin_info.txt"}, {"level/grapher_titles_level.csv", "20150101_lvl.tb0"}},
        Unwritable{"title_table_full", "level/grapher_titles_level.csv", true, 3,
                   "Error writing grapher_titles_level.csv: No space left on device (the file is incomplete)",
                   {"levelstations_new.xyz"}, {"20150101_lvl.tb0"}},
        Unwritable{"title_table_folder", "level/grapher_titles_level.csv", false, 3,
                   "Error opening grapher_titles_level.csv: Is a directory", {"levelstations_new.xyz"},
                   {"20150101_lvl.tb0"}},
        Unwritable{"table_larger_than_a_buffer_full", "20150101_lvl.tb0", true, 3,
                   "Error writing ..\\20150101_lvl.tb0: No space left on device (the file is incomplete)",
                   {"levelstations_new.xyz"}, {"level/level_recl.txt"}},
        Unwritable{"record_report_full", "level/level_recl.txt", true, 3,
                   "Error writing level_recl.txt: No space left on device (the file is incomplete)",
                   {"20150101_lvl.tb0"}, {"level/level_flag.txt"}},
        Unwritable{"record_report_folder", "level/level_recl.txt", false, 3,
                   "Error opening level_recl.txt: Is a directory", {"20150101_lvl.tb0"}, {"level/level_flag.txt"}},
        Unwritable{"flag_report_full", "level/level_flag.txt", true, 3,
                   "Error writing level_flag.txt: No space left on device (the file is incomplete)",
                   {"level/level_recl.txt"}, {}},
        Unwritable{"flag_report_folder", "level/level_flag.txt", false, 3,
                   "Error opening level_flag.txt: Is a directory", {"level/level_recl.txt"}, {}},
        // The run log is written as the run goes and completed at its end.
        Unwritable{"run_log_full", "level/Tebrin_info.txt", true, 3,
                   "Error writing Tebrin_info.txt: No space left on device (the file is incomplete)",
                   {"20150101_lvl.tb0", "level/level_flag.txt"}, {}},
        // A run log that cannot be created is not reported: the run goes on without it.
        Unwritable{"run_log_folder", "level/Tebrin_info.txt", false, 0,
                   std::string(1, ' ') + std::string(54, '*'), {"level/level_flag.txt"}, {}}),
    [](const ::testing::TestParamInfo<Unwritable>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace converter_test
