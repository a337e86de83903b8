// The yearly level tables the converter writes, read back through the header library as the
// model reads them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ConverterRun.h"
#include "EnSimReadBack.h"
#include "FreeFormat.h"

namespace converter_test {
namespace {

using ensim_read_back::LvlTable;
using ensim_read_back::ReadLvlTable;

// The stations of the fixture's station list, in list order.
struct Station { const char* id; float x, y; };
const Station kStations[] = {
    {"05AA001", -114.5f, 49.125f},
    {"05AA002", 120.25f, -0.5f},
};

// The level of a station on a day, read from the table's data line of that day.
float LevelOn(const LvlTable& table, int dayOfYear, int station) {
    FreeFormatReader reader(table.data.at(static_cast<std::size_t>(dayOfYear - 1)));
    float value = 0.0f;
    for (int k = 1; k <= station; ++k) EXPECT_TRUE(reader.Read(value)) << reader.DescribeError();
    return value;
}

TEST(RoundTrip, YearlyTablesReadBackThroughTheHeaderLibrary) {
    const ConverterRun run =
        RunConverterOn(fs::path(FIXTURE_DIR) / "roundtrip/level", "2015\n2016\n", "roundtrip");
    ASSERT_EQ(0, run.exitStatus) << run.console;

    struct Year { int year; int days; float firstDay, lastDay; };
    const Year years[] = {
        {2015, 365, 101.5f, 101.75f},
        {2016, 366, -999.0f, 102.25f},
    };
    for (const Year& y : years) {
        const std::string path = (run.root / (std::to_string(y.year) + "0101_lvl.tb0")).string();
        SCOPED_TRACE(path);
        const LvlTable table = ReadLvlTable(path);
        ASSERT_TRUE(table.opened);
        EXPECT_TRUE(table.endHeaderSeen);
        EXPECT_TRUE(table.rejected.empty()) << table.rejected.front();

        const TB0Param& t = table.header.table;
        EXPECT_EQ("tb0", t.ensim.fileType.trimmed());
        EXPECT_EQ(0, t.ensim.fileFormat);
        EXPECT_EQ("level", t.name.trimmed());
        EXPECT_EQ("LATLONG", t.coordSys.projection.trimmed());
        EXPECT_TRUE(IsLatLong(t.coordSys.projection.view()));
        EXPECT_EQ(24, t.deltaT);

        const TB0ColumnMetaData& c = table.columns.columns;
        const int stations = static_cast<int>(std::size(kStations));
        EXPECT_EQ(stations, c.colCount);
        ASSERT_EQ(stations, c.colName.Size());
        ASSERT_EQ(stations, c.colLocX.Size());
        ASSERT_EQ(stations, c.colLocY.Size());
        for (int k = 1; k <= stations; ++k) {
            const Station& s = kStations[k - 1];
            EXPECT_EQ(s.id, c.colName(k).trimmed()) << "column " << k;
            EXPECT_NEAR(s.x, c.colLocX(k), 5e-5) << "column " << k;
            EXPECT_NEAR(s.y, c.colLocY(k), 5e-5) << "column " << k;
        }
        // The header lines that only the model's other readers use.
        EXPECT_EQ((std::vector<std::string>{":sourcefile", ":startdate", ":starttime", ":attributeunits",
                                            ":routingdeltat", ":columnmetadata", ":columntype",
                                            ":endcolumnmetadata"}),
                  table.notTaken);

        EXPECT_EQ(y.days, table.dataLines);
        ASSERT_EQ(static_cast<std::size_t>(y.days), table.data.size());
        EXPECT_FLOAT_EQ(y.firstDay, LevelOn(table, 1, 1));
        EXPECT_FLOAT_EQ(y.lastDay, LevelOn(table, y.days, 1));
    }
    // 29 February of the leap year, in the second station's column.
    const LvlTable leap = ReadLvlTable((run.root / "20160101_lvl.tb0").string());
    EXPECT_FLOAT_EQ(3.125f, LevelOn(leap, 60, 2));
    EXPECT_FLOAT_EQ(-999.0f, LevelOn(leap, 61, 2));
}

}  // namespace
}  // namespace converter_test
