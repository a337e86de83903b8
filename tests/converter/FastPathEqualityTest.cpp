// The plain-line reader must give exactly what the general free-format reader gives: a generated
// folder of some hundred thousand lines, seasoned with lines of every odd shape, is converted by
// both builds and every output byte compared.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "ConverterRun.h"

namespace converter_test {
namespace {

// Lines the plain reader must hand on (or read identically); none of them ends the run.
std::vector<std::string> OddHistoricalLines(const std::string& id) {
    const std::string longTail(600, 'x');
    return {
        id + ",2,2015/03/01,1.8345E2,",         // exponent
        id + ",2,2015/03/02, 183.5,",           // blank before the level
        id + ",2,2015/03/03,183.5 ,B",          // blank after it
        id + ",'2',2015/03/04,183.5,",          // quoted skipped word
        id + ",2,2015/03/05,+183.5,",           // plus sign
        id + ",2*,2015/03/06,183.5",            // repeated empty value shifts the date
        id + ",2,,03,07,183.5,",                // empty year: the year of the line before
        id + ",2,2015/3/9,.5,",                 // one-digit date parts, leading point
        id + ",2,2015/03/10,-0.0,",             // negative zero
        id + ",2,2015/03/11,12345678901234567890.5,",  // long mantissa
        id + ",2,02015/03/12,1,",               // five-digit year
        id + ",2,2015/03/13,1.23456789e-3,",
        id + ",2,2015/03/14,,",                 // empty level
        id + ",2,2015/03/15,183.25,B," + longTail,     // longer than 512 characters
        id + "\t2\t2015/03/16\t7.25",           // tabs
        id + ",2,2015/03/17,9.999999999,",      // more digits than a float holds
        id + ",2,2015/03/18,16777217,",         // 2^24 + 1: rounds
        id + ",2,2015/03/19,0.1e1,",
        id + ",2,2015/03/20,3*4.5",             // repeat count in the date
        id + "x,2,2015/03/21,1.0,",             // another identifier
        id + ",2,2015/02/29,5.5,",              // day beyond the month
        id + ",2,2015/13/01,5.5,",              // month outside the year
        id + ",2,2015/01/00,5.5,",              // day slot 0
    };
}

std::vector<std::string> OddProvisionalLines(const std::string& id) {
    return {
        id + ",2016-03-01,5e1",  id + ",2016-x-01,5",      id + ",2016-03-02",       id + ", 2016-03-03,7",
        id + ",2016-03-04,-7",   id + ",2016-03-05,2.5/x", id + ",2016-3-6,'8'",     id + ",2016-03-07,,",
        id + ",2016-03-08,8.125,extra",
    };
}

void AppendLines(const fs::path& file, const std::vector<std::string>& lines) {
    std::ofstream out(file, std::ios::binary | std::ios::app);
    for (const std::string& line : lines) out << line << "\r\n";
}

fs::path GenerateLevelFolder(const std::string& name) {
    const fs::path generated = fs::path(::testing::TempDir()) / "tebrin_inputs" / name;
    fs::remove_all(generated);
    const std::string command = std::string("'") + BENCH_GENERATE_EXE + "' --out '" + generated.string() +
                                "' --stations 60 --years 12 --last-year 2016 > /dev/null";
    EXPECT_EQ(0, std::system(command.c_str()));
    return generated / "level";
}

void ExpectBothReadersWriteTheSameFiles(const fs::path& level, const std::string& name) {
    const std::string answers = "2005\n2016\n";
    const ConverterRun fast = RunConverterOn(level, answers, name + "_fast");
    const ConverterRun general = RunConverterOn(level, answers, name + "_general", {}, TEBRIN_GENERAL_EXE);
    ASSERT_EQ(0, fast.exitStatus) << fast.console;
    ASSERT_EQ(0, general.exitStatus) << general.console;
    EXPECT_EQ(general.console, fast.console);

    const auto files = FilesBelow(fast.root);
    EXPECT_EQ(FilesBelow(general.root), files);
    for (const std::string& file : files)
        EXPECT_TRUE(MaskCreationDate(ReadFile(fast.root / file)) == MaskCreationDate(ReadFile(general.root / file)))
            << file << " differs between the fast and the general reader";
    EXPECT_GT(files.size(), 12u + 60u);  // twelve tables and every station's inputs at least
}

TEST(FastPath, GivesTheGeneralReadersFilesByteForByte) {
    const fs::path level = GenerateLevelFolder("fastpath");
    int seasoned = 0;
    for (const auto& entry : fs::directory_iterator(level)) {
        const std::string name = entry.path().filename().string();
        if (name.size() > 7 && name.substr(7) == "_Daily_Level_ts.csv" && seasoned < 5) {
            AppendLines(entry.path(), OddHistoricalLines(name.substr(0, 7)));
            AppendLines(level / ("Level_" + name.substr(0, 7) + ".csv"), OddProvisionalLines(name.substr(0, 7)));
            ++seasoned;
        }
    }
    ASSERT_EQ(5, seasoned);
    ExpectBothReadersWriteTheSameFiles(level, "fastpath");
}

// A station whose identifier is blank can set the line identifier blank: from then on no file of
// either pass is read, whatever a worker has read ahead.
TEST(FastPath, ABlankLineIdentifierStopsTheReadingOfLaterFiles) {
    const fs::path level = GenerateLevelFolder("fastpath_blank");
    const std::string list = ReadFile(level / "levelstations.tb0");
    const std::size_t header = list.find(":EndHeader");
    ASSERT_NE(std::string::npos, header);
    std::size_t insertAt = list.find('\n', header) + 1;
    for (int station = 0; station < 30; ++station) insertAt = list.find('\n', insertAt) + 1;
    std::ofstream(level / "levelstations.tb0", std::ios::binary)
        << list.substr(0, insertAt) << "'' 1 \"Blank identifier\" ON WSC 48.0 -89.0 10.0\r\n" << list.substr(insertAt);
    std::ofstream(level / "       _Daily_Level_ts.csv", std::ios::binary)
        << " ID,PARAM,Date,Level,SYM\r\n       '',2,2010/01/01,5.0,\r\n";
    ExpectBothReadersWriteTheSameFiles(level, "fastpath_blank");
    // The station after the blank one has no level at all.
    const std::string flags = ReadFile(fs::path(::testing::TempDir()) / "tebrin_runs/fastpath_blank_fast/run/level/level_flag.txt");
    EXPECT_NE(std::string::npos, flags.find("\r\n   32   ")) << flags;
    const std::size_t line32 = flags.find("\r\n   32   ");
    EXPECT_EQ(std::string::npos, flags.substr(line32 + 2, flags.find("\r\n", line32 + 2) - line32 - 2).find('p'));
}

}  // namespace
}  // namespace converter_test
