/*
 * Tests CreateLevelGrid, which sizes RunData::outarray to years times 366 day slots times stations
 * and fills every cell with -999. The grid stays empty when years or stations are zero or
 * negative. A grid past the given limit stops with a Fatal of status kStop and leaves the array
 * empty. Also checks how Record spaces numbers and text in a free-form output line.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "Fatal.h"
#include "WorkData.h"

namespace {

// RunData needs a Console, which here reads and writes string streams, so the tests never touch
// the terminal.
struct GridFixture {
    std::istringstream in;
    std::ostringstream out;
    Console console{in, out};
    RunData run{console};
};

TEST(LevelGrid, SizedFromYearsSlotsAndStationsAndFilledWithNoValue) {
    GridFixture f;
    f.run.yearCount = 3;
    f.run.stationCount = 2;
    CreateLevelGrid(f.run, 1 << 20);
    // 3 years × 366 slots × 2 stations gives 2196 cells. Cell takes year, slot and station counted
    // from 1, so Cell(3, 366, 2) is index 2195.
    ASSERT_EQ(3u * 366u * 2u, f.run.outarray.size());
    for (float cell : f.run.outarray) ASSERT_EQ(-999.0f, cell);
    // The last slot of the last year of the last station is the last cell.
    EXPECT_EQ(f.run.outarray.size() - 1, f.run.Cell(3, 366, 2));
}

TEST(LevelGrid, EmptyForNoYearsOrNoStations) {
    for (const auto& [years, stations] : {std::pair{0, 5}, std::pair{-3, 5}, std::pair{4, 0}}) {
        GridFixture f;
        f.run.yearCount = years;
        f.run.stationCount = stations;
        CreateLevelGrid(f.run, 1 << 20);
        EXPECT_TRUE(f.run.outarray.empty()) << years << " years, " << stations << " stations";
    }
}

TEST(LevelGrid, TooLargeForMemoryStopsWithTheAllocationMessage) {
    GridFixture f;
    f.run.yearCount = 9000;
    f.run.stationCount = 999;
    try {
        // 9000 × 366 × 999 is about 3.3 billion cells, far past the 2^30 limit given here.
        CreateLevelGrid(f.run, std::uint64_t{1} << 30);
        FAIL() << "no stop";
    } catch (const Fatal& stop) {
        EXPECT_STREQ("Warning: error with allocation of outarray ", stop.what());
        EXPECT_EQ(Fatal::kStop, stop.exitStatus());
    }
    EXPECT_TRUE(f.run.outarray.empty());
}

TEST(FreeFormRecord, NumbersStandApartFromTheirNeighbours) {
    // Every record begins with one blank. A number is set off by a blank from neighbouring text
    // unless the text already has one there: 101 after unit= gains one, 999 after "unit " does
    // not. Text pieces are joined as given.
    EXPECT_EQ(" Opened unit= 101 filename=a.csv", (Record() << "Opened unit=" << 101 << " filename=" << "a.csv").Text());
    EXPECT_EQ(" ng = 3", (Record() << "ng =" << 3).Text());
    EXPECT_EQ(" 1 02AB003  name", (Record() << 1 << "02AB003" << "  " << "name").Text());
    EXPECT_EQ(" Closed unit 999 Filename=  x", (Record() << "Closed unit " << 999 << " Filename=  " << "x").Text());
    EXPECT_EQ(" ", Record().Text());
}

}  // namespace
