/*
 * Unit tests for the column-metadata header parsers: ParseTB0ColumnMetaData and the variant
 * parsers (flow, reservoir, diversion, level and others), which take their own keywords and pass
 * the common ones on to the embedded columns record. Each test initialises a record and offers it
 * a lower-case keyword and its rest, as a header reader does, through Offer or Column. It then
 * checks the return code (1 taken, 0 not a keyword of this parser, -1 rejected) along with
 * colCount and the RecordArrays. Bad values are checked through InputErrorOf, which captures the
 * fatal input message. Values and Texts turn arrays into vectors so that whole arrays can be
 * compared at once.
 */
#include "EF_ColumnMetaData.h"

#include <gtest/gtest.h>

#include "FatalMessage.h"

#include <string>
#include <vector>

#include "EF_ParseUtilities.h"
#include "Fatal.h"

namespace {

using TB0 = TB0ColumnMetaData;

// Widens any numeric array to double, so float and double arrays compare against one
// vector<double> literal; float elements keep their float rounding.
template <class T>
std::vector<double> Values(const RecordArray<T>& array) {
    return std::vector<double>(array.begin(), array.end());
}

// Trims the fixed-width padding so that names compare as plain words.
template <std::size_t N>
std::vector<std::string> Texts(const RecordArray<FixedText<N>>& array) {
    std::vector<std::string> texts;
    for (const FixedText<N>& t : array) texts.emplace_back(t.trimmed());
    return texts;
}

// Offers one keyword (already lower case) and its rest to a parser, as a reader does.
template <class Record, class Parser>
int Offer(Parser parser, Record& header, std::string keyword, std::string rest) {
    // keyLen is the whole keyword length, because keywords given here carry no padding.
    return parser(header, keyword, static_cast<int>(keyword.size()), rest);
}

int Column(TB0& header, const std::string& keyword, const std::string& rest) {
    return Offer(ParseTB0ColumnMetaData, header, keyword, rest);
}


using RealArray = RecordArray<float> TB0::*;
// Member pointers let one loop check every real keyword, including that each one leaves the other
// arrays uncreated.
const std::pair<const char*, RealArray> kRealColumns[] = {
    {":columnlocationx", &TB0::colLocX},   {":columnlocationy", &TB0::colLocY},
    {":columnlocationx1", &TB0::colLocX1}, {":columnlocationy1", &TB0::colLocY1},
    {":elevation", &TB0::elevation},
};

// Each real keyword fills its own array from the line's values, and no other.
TEST(EF_ColumnMetaData, RealKeywordsFillTheirOwnArray) {
    for (const auto& [keyword, array] : kRealColumns) {
        SCOPED_TRACE(keyword);
        TB0 header;
        InitTB0ColumnMetaData(header);
        // Tabs separate values like blanks, and "4D1" reads as 40; colCount becomes the number of
        // values on the line, here 4.
        EXPECT_EQ(1, Column(header, keyword, "1  2.5\t-3e2  4D1"));
        EXPECT_EQ(4, header.colCount);
        EXPECT_EQ((std::vector<double>{1.0, 2.5, -300.0, 40.0}), Values(header.*array));
        for (const auto& [other, otherArray] : kRealColumns) {
            if (otherArray != array) {
                EXPECT_FALSE((header.*otherArray).Created()) << other;
            }
        }
        EXPECT_FALSE(header.colName.Created());
        EXPECT_FALSE(header.colUnits.Created());
        EXPECT_FALSE(header.colType.Created());
    }
}

TEST(EF_ColumnMetaData, ListReading) {
    struct Case {
        const char* rest;
        int colCount;
        std::vector<double> values;
    };
    const Case cases[] = {
        {"-75.5,-76.25", 1, {-75.5}},             // one word, so one value
        {"1 2 / 4", 4, {1, 2, 0, 0}},              // a slash ends the list
        {"1, ,3 4", 3, {1, 0, 3}},                 // an empty item leaves its element 0
        {"1 2 3 4 5", 5, {1, 2, 3, 4, 5}},
        {"2*7.5 9", 2, {7.5, 7.5}},                // the repeat fills both elements; 9 is beyond
        // Only the first 32768 characters are read: the 2 is out of reach.
        {nullptr, 1, {1}},
    };
    // colCount counts words, and the array is sized to it: "1 2 / 4" has four words, so it gets
    // four elements, and the slash leaves the last two at 0.
    for (const Case& c : cases) {
        // "1 " plus 32766 blanks puts the 2 at character 32769, one past the read limit.
        const std::string rest = c.rest ? c.rest : "1 " + std::string(32766, ' ') + "2";
        // Only the first 20 characters go into the trace, so the long case does not flood the
        // output.
        SCOPED_TRACE(rest.substr(0, 20));
        TB0 header;
        InitTB0ColumnMetaData(header);
        ASSERT_EQ(1, Column(header, ":columnlocationx", rest));
        EXPECT_EQ(c.colCount, header.colCount);
        EXPECT_EQ(c.colCount, header.colLocX.Size());
        EXPECT_EQ(c.values, Values(header.colLocX));
    }
}

TEST(EF_ColumnMetaData, TextKeywords) {
    TB0 header;
    InitTB0ColumnMetaData(header);
    EXPECT_EQ(1, Column(header, ":columnname", "02AB001 02AB002   02AB003"));
    EXPECT_EQ(3, header.colCount);
    EXPECT_EQ((std::vector<std::string>{"02AB001", "02AB002", "02AB003"}), Texts(header.colName));

    // The line fills colType, and colCount follows this latest line (2) rather than the earlier
    // name line (3).
    EXPECT_EQ(1, Column(header, ":columclasscount", "float doubleprecision"));
    EXPECT_EQ(2, header.colCount);
    EXPECT_EQ((std::vector<std::string>{"float", "doublepr"}), Texts(header.colType));  // cut to 8

    // Quotes keep commas and slashes inside a name. In "a/ b" the slash ends the list before b,
    // yet four words still give four elements, the last one blank.
    EXPECT_EQ(1, Column(header, ":columnname", "\"02AB001\" 'x,y/z' a/ b"));
    EXPECT_EQ(4, header.colCount);
    EXPECT_EQ((std::vector<std::string>{"02AB001", "x,y/z", "a", ""}), Texts(header.colName));
    EXPECT_EQ(64u, header.colName(4).view().size());
    EXPECT_EQ(std::string(64, ' '), header.colName(4).view());

    // The type line as the level tables write it is not a keyword of these parsers.
    EXPECT_EQ(0, Column(header, ":columntype", "float float"));
    // A keyword the parser returns 0 for leaves colCount and every array as they were.
    EXPECT_EQ(4, header.colCount);
    EXPECT_EQ(2, header.colType.Size());
}

// A units line recreates elevation with one -999.0 per unit, dropping the earlier elevations; a
// later elevation line replaces it and leaves the three units alone.
TEST(EF_ColumnMetaData, UnitsRecreateElevations) {
    TB0 header;
    InitTB0ColumnMetaData(header);
    EXPECT_EQ(1, Column(header, ":elevation", "10 20 30 40"));
    EXPECT_EQ(1, Column(header, ":columnunits", "m m m"));
    EXPECT_EQ((std::vector<std::string>{"m", "m", "m"}), Texts(header.colUnits));
    EXPECT_EQ((std::vector<double>{-999.0, -999.0, -999.0}), Values(header.elevation));
    EXPECT_EQ(1, Column(header, ":elevation", "100 200"));
    EXPECT_EQ(2, header.colCount);
    EXPECT_EQ((std::vector<double>{100.0, 200.0}), Values(header.elevation));
    EXPECT_EQ(3, header.colUnits.Size());
}

// Each line replaces its own array and sets colCount to its own count, so arrays can differ in
// size from colCount (three names against five x values).
TEST(EF_ColumnMetaData, ArraysAreReplacedAndColCountFollowsTheLastLine) {
    TB0 header;
    InitTB0ColumnMetaData(header);
    ASSERT_EQ(1, Column(header, ":columnname", "a b c"));
    ASSERT_EQ(1, Column(header, ":columnlocationx", "1 2 3 4 5"));
    EXPECT_EQ(5, header.colCount);
    EXPECT_EQ(3, header.colName.Size());
    ASSERT_EQ(1, Column(header, ":columnname", "d e"));
    EXPECT_EQ(2, header.colCount);
    EXPECT_EQ((std::vector<std::string>{"d", "e"}), Texts(header.colName));
    // A second line with a slash does not keep the old values of the slashed elements.
    ASSERT_EQ(1, Column(header, ":columnlocationx", "9 /"));
    // The new array has two elements, and the slashed one is 0, not the 2 that was there before.
    EXPECT_EQ((std::vector<double>{9, 0}), Values(header.colLocX));

    // No values: rejected, nothing changes.
    for (const char* rest : {"", "   ", "\t"}) {
        // Blank rests are refused with -1, and colCount and the names are unchanged.
        EXPECT_EQ(-1, Column(header, ":columnname", rest));
        EXPECT_EQ(2, header.colCount);
        EXPECT_EQ((std::vector<std::string>{"d", "e"}), Texts(header.colName));
    }
}

TEST(EF_ColumnMetaData, KeysThatAreNotColumnKeywords) {
    const std::pair<const char*, int> keys[] = {
        {":ColumnName", 11}, {":columnnames", 12}, {":columnlocation", 15}, {":columnclasscount", 17},
        {":columnname", 0},  {":coeff1", 7},       {":value1", 7},          {":endcolumnmetadata", 18},
    };
    // Matching is exact and case-sensitive, so ":ColumnName" is not taken (readers lower-case
    // first), and a keyLen of 0 matches nothing. A refused key leaves rest untouched.
    for (const auto& [key, keyLen] : keys) {
        TB0 header;
        InitTB0ColumnMetaData(header);
        std::string rest = "a b";
        EXPECT_EQ(0, ParseTB0ColumnMetaData(header, key, keyLen, rest)) << key;
        EXPECT_EQ(0, header.colCount);
        EXPECT_FALSE(header.colName.Created());
        EXPECT_EQ("a b", rest);
    }
    // Only the first keyLen characters are the key.
    TB0 header;
    std::string rest = "a b";
    // Blanks inside keyLen after the keyword still match, as in a padded keyword field, while
    // characters beyond keyLen are ignored.
    EXPECT_EQ(1, ParseTB0ColumnMetaData(header, ":columnname   ", 14, rest));
    EXPECT_EQ(1, ParseTB0ColumnMetaData(header, ":columnnamexyz", 11, rest));
}

TEST(EF_ColumnMetaData, BadValuesEndTheRun) {
    struct Case {
        const char* keyword;
        const char* rest;
        std::vector<const char*> mentions;
    };
    const Case cases[] = {
        {":columnlocationx", "1.5 abc", {":columnlocationx", "abc"}},
        {":elevation", "1 2 -", {":elevation", "'-'"}},
        {":columnname", "'Big River' 02AB", {":columnname", "Big River", "3 words"}},
        {":columnunits", "\"a b\"", {":columnunits", "2 words"}},
    };
    for (const Case& c : cases) {
        TB0 header;
        InitTB0ColumnMetaData(header);
        // The message must name the keyword and the offending word or the word count.
        const std::string message = InputErrorOf([&] { Column(header, c.keyword, c.rest); });
        ASSERT_FALSE(message.empty()) << c.keyword << " " << c.rest;
        for (const char* part : c.mentions) EXPECT_NE(std::string::npos, message.find(part)) << message;
    }
}

// The column lines of a yearly level table, read as a reader reads a header: keyword and rest
// by SplitLine, the keyword lower-cased.
TEST(EF_ColumnMetaData, LevelTableColumnLines) {
    // Each line is a 20-character keyword field followed by 12-character value fields, as the
    // yearly level tables lay them out.
    const std::string lines[] = {
        "   :ColumnUnits     " + std::string("        m   ") + "        m   ",
        "   :ColumnType      " + std::string("       float") + "       float",
        "   :ColumnName      " + std::string("     02AB003") + "     02AB008",
        "   :ColumnLocationX " + std::string("    -89.5833") + "    -89.6000",
        "   :ColumnLocationY " + std::string("     48.5333") + "     48.4000",
    };
    // The level parser does not know the type line, so it returns 0 for it.
    const int expected[] = {1, 0, 1, 1, 1};
    LvlColumnMetaData lvl;
    InitLvlColumnMetaData(lvl);
    for (std::size_t i = 0; i < std::size(lines); ++i) {
        std::string keyword(128, ' '), rest(kLocalLineWidth, ' ');
        // SplitLine returns 2 when it finds both a keyword and a rest.
        ASSERT_EQ(2, SplitLine(lines[i], keyword, rest));
        ToLowerCase(keyword);
        EXPECT_EQ(expected[i], ParseLvlColumnMetaData(lvl, keyword, static_cast<int>(LenTrim(keyword)), rest))
            << lines[i];
    }
    const TB0& c = lvl.columns;
    EXPECT_EQ(2, c.colCount);
    EXPECT_EQ((std::vector<std::string>{"m", "m"}), Texts(c.colUnits));
    // The elevations come from the units line, one -999.0 per unit.
    EXPECT_EQ((std::vector<double>{-999.0, -999.0}), Values(c.elevation));
    EXPECT_FALSE(c.colType.Created());
    EXPECT_EQ((std::vector<std::string>{"02AB003", "02AB008"}), Texts(c.colName));
    // The expectations are float literals because the location arrays hold floats, which are
    // widened to double for comparison.
    EXPECT_EQ((std::vector<double>{-89.5833f, -89.6f}), Values(c.colLocX));
    EXPECT_EQ((std::vector<double>{48.5333f, 48.4f}), Values(c.colLocY));

    // A table without stations writes the keyword field alone.
    std::string keyword(128, ' '), rest(kLocalLineWidth, ' ');
    // A line with only the keyword field splits into one field; the parser then refuses it, and
    // the earlier names remain.
    ASSERT_EQ(1, SplitLine("   :ColumnName      ", keyword, rest));
    ToLowerCase(keyword);
    EXPECT_EQ(-1, ParseLvlColumnMetaData(lvl, keyword, static_cast<int>(LenTrim(keyword)), rest));
    EXPECT_EQ((std::vector<std::string>{"02AB003", "02AB008"}), Texts(c.colName));
}

// Each variant keyword fills its own array in the variant and sets the common colCount.
template <class Variant, class Parser, class T>
void ExpectVariantKeyword(Parser parser, const char* keyword, RecordArray<T> Variant::*array) {
    SCOPED_TRACE(keyword);
    Variant header;
    // colCount is set to 7 beforehand to show that a variant line overwrites the common count.
    header.columns.colCount = 7;
    EXPECT_EQ(1, Offer(parser, header, keyword, "0.1 1.5"));
    EXPECT_EQ(2, header.columns.colCount);
    // T(0.1) rounds the expectation to the array's element type, float or double.
    EXPECT_EQ((std::vector<double>{T(0.1), T(1.5)}), Values(header.*array));
    EXPECT_FALSE(header.columns.colName.Created());
}

TEST(EF_ColumnMetaData, VariantKeywords) {
    using Flow = FlowColumnMetaData;
    using Resv = ResvColumnMetaData;
    ExpectVariantKeyword(ParseFlowColumnMetaData, ":coeff1", &Flow::colCoeff1);
    ExpectVariantKeyword(ParseFlowColumnMetaData, ":coeff2", &Flow::colCoeff2);
    ExpectVariantKeyword(ParseFlowColumnMetaData, ":coeff3", &Flow::colCoeff3);
    ExpectVariantKeyword(ParseFlowColumnMetaData, ":coeff4", &Flow::colCoeff4);
    ExpectVariantKeyword(ParseFlowColumnMetaData, ":value1", &Flow::colValue1);
    // Double precision for the first five reservoir coefficients: 0.1 is not 0.1f there.
    ExpectVariantKeyword(ParseResvColumnMetaData, ":coeff1", &Resv::colCoeff1);
    ExpectVariantKeyword(ParseResvColumnMetaData, ":coeff2", &Resv::colCoeff2);
    ExpectVariantKeyword(ParseResvColumnMetaData, ":coeff3", &Resv::colCoeff3);
    ExpectVariantKeyword(ParseResvColumnMetaData, ":coeff4", &Resv::colCoeff4);
    ExpectVariantKeyword(ParseResvColumnMetaData, ":coeff5", &Resv::colCoeff5);
    ExpectVariantKeyword(ParseResvColumnMetaData, ":coeff6", &Resv::colCoeff6);
    ExpectVariantKeyword(ParseResvColumnMetaData, ":coeff7", &Resv::colCoeff7);
    ExpectVariantKeyword(ParseDivColumnMetaData, ":value1", &DivColumnMetaData::colValue1);
    ExpectVariantKeyword(ParseResvInColumnMetaData, ":value1", &ResvInColumnMetaData::colValue1);

    Resv resv;
    Offer(ParseResvColumnMetaData, resv, ":coeff1", "0.1");
    // Exact equality with the double 0.1 holds only because reservoir coeff1 is stored as a
    // double.
    EXPECT_EQ(0.1, resv.colCoeff1(1));
}

// Every variant hands the common keywords on to its columns and knows none of the others'.
template <class Variant, class Parser>
void ExpectHandsOn(Parser parser, std::vector<const char*> unknown) {
    Variant header;
    EXPECT_EQ(1, Offer(parser, header, ":columnname", "a b"));
    EXPECT_EQ((std::vector<std::string>{"a", "b"}), Texts(header.columns.colName));
    EXPECT_EQ(1, Offer(parser, header, ":columnunits", "m"));
    EXPECT_EQ((std::vector<double>{-999.0}), Values(header.columns.elevation));
    // A blank elevation line is refused, so colCount stays at 1 from the units line.
    EXPECT_EQ(-1, Offer(parser, header, ":elevation", " "));
    EXPECT_EQ(1, header.columns.colCount);
    // Keywords of other variants return 0 and do not change colCount.
    for (const char* keyword : unknown) EXPECT_EQ(0, Offer(parser, header, keyword, "1 2")) << keyword;
    EXPECT_EQ(1, header.columns.colCount);
}

TEST(EF_ColumnMetaData, VariantsHandOnTheCommonKeywords) {
    ExpectHandsOn<FlowColumnMetaData>(ParseFlowColumnMetaData, {":coeff5", ":value2", ":columntype"});
    ExpectHandsOn<ResvColumnMetaData>(ParseResvColumnMetaData, {":coeff8", ":value1", ":coeff"});
    ExpectHandsOn<DivColumnMetaData>(ParseDivColumnMetaData, {":coeff1", ":value"});
    ExpectHandsOn<ResvInColumnMetaData>(ParseResvInColumnMetaData, {":coeff1", ":value11"});
    ExpectHandsOn<RagColumnMetaData>(ParseRagColumnMetaData, {":coeff1", ":value1"});
    ExpectHandsOn<LvlColumnMetaData>(ParseLvlColumnMetaData, {":coeff1", ":value1"});
    ExpectHandsOn<CourseColumnMetaData>(ParseCourseColumnMetaData, {":coeff1", ":value1"});
    TB0 header;
    // The common parser alone does not take a variant keyword.
    EXPECT_EQ(0, Column(header, ":value1", "1"));
}

}  // namespace
