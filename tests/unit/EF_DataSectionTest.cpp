/*
 * Tests the data section helpers that read through a TextFileReader: skipping the header, counting
 * the data lines and loading attribute arrays. Each case writes its text to a file in the test's
 * temporary folder and opens a new reader, then checks where the reader stopped by reading the
 * next line. A reader skips the header and then loads; counting reads to the end of the file and
 * so takes a reader of its own. Errors arrive as Fatal with the input-error status and a message
 * holding the line or cell count.
 */
#include "EF_DataSection.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "Fatal.h"

namespace {

// Writes `content` to a file of the test's temporary folder and returns its path.
std::string WriteFile(const std::string& name, const std::string& content) {
    // Every case writes to one folder and, within a test, one file name, so each write replaces
    // the previous content. Binary mode keeps "\r\n" exactly as written.
    const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "EF_DataSection";
    std::filesystem::create_directories(dir);
    const std::string path = (dir / name).string();
    // The temporary stream is flushed and closed at the end of this statement, before the reader
    // opens the path.
    std::ofstream(path, std::ios::binary) << content;
    return path;
}

// The next line of the file, or "<end>" when there is none.
std::string NextLine(TextFileReader& file) {
    std::string_view line;
    // NextRecord returns false when no line is left; no case's content contains the text "<end>".
    return file.NextRecord(line) ? std::string(line) : std::string("<end>");
}

// Copies the attribute's values so that whole arrays compare with EXPECT_EQ and print on mismatch.
std::vector<float> Values(const Attribute& a) { return std::vector<float>(a.val.begin(), a.val.end()); }

// The end keyword matches in any capitals and may have words or tabs after it, but ":endheaders"
// and ":end header" do not match. Comment and blank lines are skipped. The first line that is
// neither a comment, a blank line nor a keyword ends the header and is consumed, so a file without
// a header loses its first data line.
TEST(EF_DataSection, GoToStartOfDataStopsAfterTheHeader) {
    struct Case { const char* rule; std::string content; const char* next; };
    const Case cases[] = {
        {"comments and keywords, then :EndHeader",
         "# made by hand\n:FileType r2c ASCII\n:EndHeader\n1 2 3\n", "1 2 3"},
        {"more words after the end keyword", ":endheader of the header\nfirst\n", "first"},
        {"any capitals", ":ENDHEADER\r\nfirst\r\n", "first"},
        {"indented comment and a line of tabs", "   # note\n\t\t\n:EndHeader\nfirst\n", "first"},
        {"a tab before the keyword and after it", "\t:EndHeader\t\nfirst\n", "first"},
        {"a longer keyword is not the end", ":endheaders\n:end header\n:EndHeader\nfirst\n", "first"},
        {"a comment mentioning the end", "#:endheader\n:EndHeader\nfirst\n", "first"},
        {"no header: the first data line is consumed", "1 2 3\n4 5 6\n", "4 5 6"},
        {"a data line inside the header ends it", ":Name x\n1 2 3\n:EndHeader\n", ":EndHeader"},
        {"no end of header: the file is read to its end", ":Name x\n# note\n\n", "<end>"},
        {"an empty file", "", "<end>"},
    };
    for (const Case& c : cases) {
        TextFileReader file(WriteFile("goto.txt", c.content));
        GoToStartOfData(file);
        EXPECT_EQ(c.next, NextLine(file)) << c.rule;
    }
}

// Counts the lines after the header that are neither blank nor comments. Whether a line is blank
// is judged on its first 256 characters, so 256 blanks followed by "1" is not counted. A header
// with no end counts 0.
TEST(EF_DataSection, CountDataLinesAfterHeader) {
    const std::string header = "# table\n:ColumnName a b\n:EndHeader\n";
    struct Case { const char* rule; std::string content; std::int32_t count; };
    const Case cases[] = {
        {"blank and comment lines are not counted",
         header + "1 2\n3 4\n5 6\n\n# end\n", 3},
        {"anywhere in the data, indented or made of tabs",
         header + "1\n   # note\n\t\n2\n", 2},
        {"any other line counts, whatever it holds", header + "x\n:Keyword\n", 2},
        {"a line longer than 256 characters is one line", header + std::string(300, '7') + "\n1\n", 2},
        {"only the first 256 characters are looked at", header + std::string(256, ' ') + "1\n1\n", 1},
        {"the last line needs no line feed", header + "1\n2", 2},
        {"no header: the first data line is lost", "1\n2\n3\n", 2},
        {"a header without an end", ":Name x\n# c\n", 0},
        {"nothing after the header", header, 0},
    };
    for (const Case& c : cases) {
        TextFileReader file(WriteFile("count.txt", c.content));
        EXPECT_EQ(c.count, CountDataLinesAfterHeader(file)) << c.rule;
        // Counting always leaves the reader at the end of the file.
        EXPECT_TRUE(file.AtEnd()) << c.rule;
    }
}

// For each attribute in turn, yCount rows of xCount values are read into a new array. When the
// data starts with a comment line, each later attribute takes one line as its comment, whatever it
// holds; "#" counts only in the first column. A row reads on over short lines and blank lines and
// drops the rest of its last line. A word that is not a number, or a slash, ends the row and
// leaves its cells at 0.
TEST(EF_DataSection, LoadAttributeDataFillsEachAttributeRowByRow) {
    const std::string twelve = "1 2 3\n4 5 6\n7 8 9\n10 11 12\n";
    struct Case {
        const char* rule;
        std::string data;
        std::int32_t xCount, yCount, attCount;
        std::vector<std::vector<float>> values;  // per attribute
        const char* next;                        // the line after the loaded data
    };
    // With xCount at zero or below, each row still takes one line. A single negative count makes
    // no cells and reads nothing, while two negative counts size the array by their product (-3 ×
    // -2 = 6 cells) and still read no row.
    const Case cases[] = {
        {"two attributes, one after the other", twelve, 3, 2, 2,
         {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}}, "<end>"},
        {"a comment line before each attribute", "# one\n1 2 3\n4 5 6\n#two\n7 8 9\n10 11 12\n", 3, 2, 2,
         {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}}, "<end>"},
        {"a comment before the first only: 7 8 9 is taken for the second's comment",
         "# one\n" + twelve, 3, 2, 2, {{1, 2, 3, 4, 5, 6}, {10, 11, 12, 0, 0, 0}}, "<end>"},
        {"a comment is only seen in the first column", " # one\n1 2 3\n", 3, 2, 1,
         {{0, 0, 0, 1, 2, 3}}, "<end>"},
        {"values left on a row's line are dropped", "1 2 3 4\n5 6 7\nrest\n", 3, 2, 1,
         {{1, 2, 3, 5, 6, 7}}, "rest"},
        {"a row goes on over short lines", "1 2\n3\n4,5,6\nrest\n", 3, 2, 1,
         {{1, 2, 3, 4, 5, 6}}, "rest"},
        {"blank lines inside a row are passed over", "1 2 3\n\n4 5 6\nrest\n", 3, 2, 1,
         {{1, 2, 3, 4, 5, 6}}, "rest"},
        {"a value that is not a number ends its row only", "1 x 3\n4 5 6\n", 3, 2, 1,
         {{1, 0, 0, 4, 5, 6}}, "<end>"},
        {"a slash ends its row", "1 / 3\n4 5 6\n", 3, 2, 1, {{1, 0, 0, 4, 5, 6}}, "<end>"},
        {"the file ends inside the rows", "1 2 3\n4\n", 3, 2, 2, {{1, 2, 3, 4, 0, 0}, {0, 0, 0, 0, 0, 0}}, "<end>"},
        {"no values per row: each row read still takes a line", "a\nb\nc\nd\nrest\n", 0, 2, 2, {{}, {}}, "rest"},
        {"a negative row length takes a line per row too", "a\nb\nrest\n", -3, 2, 1, {{}}, "rest"},
        {"one negative count makes no cells", "1 2 3\n", 3, -2, 1, {{}}, "1 2 3"},
        // The cells are the product of the counts, whatever their signs; no row is read.
        {"two negative counts size the array by their product", "1 2 3\n", -3, -2, 1, {{0, 0, 0, 0, 0, 0}},
         "1 2 3"},
        {"no attributes: nothing is read", "1 2 3\n", 3, 1, 0, {}, "1 2 3"},
    };
    for (const Case& c : cases) {
        TextFileReader file(WriteFile("load.txt", c.data));
        // Only attCount is set; the arrays are created by LoadAttributeData itself.
        EnSimParam header;
        header.attCount = c.attCount;
        LoadAttributeData(header, c.xCount, c.yCount, file);
        for (std::size_t i = 0; i < c.values.size(); ++i) {
            const Attribute& a = header.attList(static_cast<int>(i) + 1);
            EXPECT_TRUE(a.val.Created()) << c.rule << ", attribute " << i + 1;
            EXPECT_EQ(c.values[i], Values(a)) << c.rule << ", attribute " << i + 1;
        }
        // The entry after the last loaded attribute must stay uncreated, so no more than attCount
        // arrays are made.
        EXPECT_FALSE(header.attList(static_cast<int>(c.values.size()) + 1).val.Created()) << c.rule;
        EXPECT_EQ(c.next, NextLine(file)) << c.rule;
    }
}

// The order a reader follows: skip the header, load, and a second load that replaces the values.
TEST(EF_DataSection, LoadAfterTheHeaderAndLoadAgain) {
    // The first reader only counts, since counting leaves it at the end of the file and it cannot
    // be used to load.
    const std::string path = std::string(TEST_DATA_DIR) + "/two_attributes.r2c";
    {
        TextFileReader file(path);
        ASSERT_TRUE(file.IsOpen()) << path;
        EXPECT_EQ(6, CountDataLinesAfterHeader(file));
    }
    EnSimParam header;
    header.attCount = 2;
    {
        TextFileReader file(path);
        GoToStartOfData(file);
        // Three rows of three values per attribute; the expected arrays show the second
        // attribute's last three cells left at 0.
        LoadAttributeData(header, 3, 3, file);
    }
    EXPECT_EQ((std::vector<float>{1.5f, 2.5f, 3.5f, 4, 5, 6, 7, 8, 9}), Values(header.attList(1)));
    EXPECT_EQ((std::vector<float>{-1, 0, 1, 1e3f, 2.5e-1f, -999, 0, 0, 0}), Values(header.attList(2)));

    TextFileReader file(path);
    GoToStartOfData(file);
    // A second load replaces both arrays with four cells. Each 2×2 row keeps the first two values
    // of its line and drops the rest: "1.5 2.5 3.5" gives 1.5 2.5. The line "7 8 9" now becomes
    // the second attribute's first row.
    LoadAttributeData(header, 2, 2, file);
    EXPECT_EQ((std::vector<float>{1.5f, 2.5f, 4, 5}), Values(header.attList(1)));
    EXPECT_EQ((std::vector<float>{7, 8, -1, 0}), Values(header.attList(2)));
}

// The line number in the message is the count of lines read so far. Cell counts are taken in 64
// bits: 70000 × 70000 = 4900000000, and 2147483647² = 4611686014132420609 appears whole in the
// message.
TEST(EF_DataSection, LoadAttributeDataFailures) {
    struct Case { const char* rule; std::string data; std::int32_t xCount, yCount, attCount; const char* inMessage; };
    const std::int32_t big = std::numeric_limits<std::int32_t>::max();
    const Case cases[] = {
        {"no line after the header", "", 3, 2, 1, "after line 0"},
        {"the file ends where a comment line is expected", "# one\n1 2 3\n4 5 6\n", 3, 2, 2, "after line 3"},
        {"only blank lines where a comment line is expected", "# one\n1\n\n\n", 1, 1, 2, "after line 4"},
        {"more cells than an array can hold", "1\n", 70000, 70000, 1, "4900000000"},
        {"the largest counts", "1\n", big, big, 1, "4611686014132420609"},
    };
    for (const Case& c : cases) {
        TextFileReader file(WriteFile("fail.txt", c.data));
        EnSimParam header;
        header.attCount = c.attCount;
        try {
            LoadAttributeData(header, c.xCount, c.yCount, file);
            ADD_FAILURE() << c.rule << ": no error";
        } catch (const Fatal& f) {
            EXPECT_EQ(Fatal::kInputError, f.exitStatus()) << c.rule;
            EXPECT_NE(std::string::npos, std::string(f.what()).find(c.inMessage)) << c.rule << ": " << f.what();
        }
    }
}

}  // namespace
