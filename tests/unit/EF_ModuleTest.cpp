// A reader includes one header and reads a table header line by line, as the README shows.

#include "EF_Module.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(EF_Module, ReadsATableHeaderLineByLine) {
    const std::vector<std::string> header = {
        ":FileType tb0  ASCII  EnSim 1.0", ":Name               level", ":Projection         LATLONG",
        ":DeltaT               24", ":ColumnMetaData", "   :ColumnName          02AB003     02AB008",
        "   :ColumnLocationX     -89.5833    -89.6000", ":EndColumnMetaData", ":endHeader"};
    LvlParam table;
    LvlColumnMetaData columns;
    InitLvlParam(table);
    InitLvlColumnMetaData(columns);
    // SplitLine writes into fixed-width fields padded with blanks, so both buffers are given their
    // full width before the loop.
    std::string keyword(128, ' ');
    std::string rest(kLocalLineWidth, ' ');
    for (const std::string& line : header) {
        // A blank line fills no field and returns 0, so it is skipped.
        if (SplitLine(line, keyword, rest) == 0) continue;
        ToLowerCase(keyword);
        const int keyLen = static_cast<int>(LenTrim(keyword));
        // The end-of-header keyword stops the loop before any parser sees it.
        if (KeyOf(keyword, keyLen) == ":endheader") break;
        std::string value(TrimBlanks(rest));
        // A status of 0 means the table parser did not take the keyword, so the column lines such
        // as ':columnname' go on to the column parser.
        if (ParseLvlParam(table, keyword, keyLen, value) == 0) ParseLvlColumnMetaData(columns, keyword, keyLen, value);
    }
    EXPECT_EQ("tb0", table.table.ensim.fileType.trimmed());
    EXPECT_EQ("level", table.table.name.trimmed());
    EXPECT_TRUE(IsLatLong(table.table.coordSys.projection.view()));
    EXPECT_EQ(24, table.table.deltaT);
    ASSERT_EQ(2, columns.columns.colCount);
    // Columns are numbered from 1, so 2 is the second station on the line.
    EXPECT_EQ("02AB008", columns.columns.colName(2).trimmed());
    EXPECT_FLOAT_EQ(-89.6f, columns.columns.colLocX(2));
}

}  // namespace
