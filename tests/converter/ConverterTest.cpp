// End-to-end runs of the converter on small level folders, compared byte for byte with the
// expected files (only the clock time of ":CreationDate" is masked).

#include <gtest/gtest.h>

#include <string>

#include "ConverterRun.h"

namespace converter_test {
namespace {

const fs::path kFixtures = FIXTURE_DIR;
const fs::path kDemo = DEMO_DIR;

struct GoldenCase {
    const char* name;
    fs::path level;
    fs::path answers;
    fs::path expected;
};

std::ostream& operator<<(std::ostream& out, const GoldenCase& c) { return out << c.name; }

class GoldenRun : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenRun, WritesExactlyTheExpectedFiles) {
    const GoldenCase& c = GetParam();
    const ConverterRun run = RunConverterOn(c.level, ReadFile(c.answers), c.name);
    EXPECT_EQ(0, run.exitStatus) << run.console;
    ExpectFilesAsExpected(c.expected, c.level, run);
}

INSTANTIATE_TEST_SUITE_P(
    Converter, GoldenRun,
    ::testing::Values(
        // Three stations over 2015-2016: a short identifier, a missing historical file, lines of
        // other stations and years, a later duplicate, provisional fills below 10.0, a provisional
        // minus sign, slash and conversion error, blank lines after the last station.
        GoldenCase{"basic", kFixtures / "basic/level", kFixtures / "basic/answers.txt", kFixtures / "basic/expected"},
        // The same folder with the last year before the first: no table, bare reports.
        GoldenCase{"reversed_years", kFixtures / "basic/level", kFixtures / "reversed_years/answers.txt",
                   kFixtures / "reversed_years/expected"},
        // No station list: the run goes on and writes tables without station columns.
        GoldenCase{"no_station_list", kFixtures / "no_station_list/level", kFixtures / "no_station_list/answers.txt",
                   kFixtures / "no_station_list/expected"},
        // The bundled demo folder, as the README runs it.
        GoldenCase{"demo", kDemo / "level", kDemo / "answers.txt", kDemo / "expected"}),
    [](const ::testing::TestParamInfo<GoldenCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace converter_test
