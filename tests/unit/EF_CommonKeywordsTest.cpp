/*
 * Tests the keyword parsers that grid (R2CParam) and table (TB0Param) headers share. Most cases
 * run on a freshly initialised pair of headers, so both parsers are held to the same expectations.
 * The thin wrappers pass the key length taken from the string_view, and FieldOf maps a keyword
 * back to the field it should have written, so a case compares one trimmed text. Cases cover the
 * one-word keywords, how keys are matched, :filetype with its console messages, the attribute list
 * up to its capacity, numbers that end the run, and the name and boolean helpers. Most parses run
 * under captured stdout, so console text is part of the expectation.
 */
#include "EF_CommonKeywords.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "EF_Keywords.h"
#include "Fatal.h"

namespace {

using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

// A grid and a table header side by side: every common keyword is tried on both twins.
struct Headers {
    // Each Headers owns its two headers on the heap, and a fresh Headers per case keeps one case's
    // writes out of the next.
    std::unique_ptr<R2CParam> grid = std::make_unique<R2CParam>();
    std::unique_ptr<TB0Param> table = std::make_unique<TB0Param>();
    // The untouched values that cases expect, such as "Unknown" for :name, "Cartesian" for
    // :projection and 0 for :zone, are the ones left by this initialisation.
    Headers() {
        InitR2CParam(*grid);
        InitTB0Param(*table);
    }
};

// The wrappers always pass the whole key as keyLen; tests that need a shorter or odd keyLen call
// the parsers directly.
int EnSimGrid(R2CParam& h, std::string_view key, std::string& sub) {
    return ParseEnSimParam(h, key, static_cast<int>(key.size()), sub);
}
int EnSimTable(TB0Param& h, std::string_view key, std::string& sub) {
    return ParseEnSimParamTB0(h, key, static_cast<int>(key.size()), sub);
}
int CoordGrid(R2CParam& h, std::string_view key, std::string& sub) {
    return ParseCoordSysParam(h, key, static_cast<int>(key.size()), sub);
}
int CoordTable(TB0Param& h, std::string_view key, std::string& sub) {
    return ParseCoordSysParamTB0(h, key, static_cast<int>(key.size()), sub);
}

// The text of one common field, by keyword, for comparison across the twins.
std::string FieldOf(const EnSimParam& e, const CoordSysParam& c, std::string_view key) {
    // Fields are compared trimmed, so the padding of the fixed fields does not count.
    if (key == ":application") return std::string(e.application.trimmed());
    if (key == ":writtenby") return std::string(e.writtenBy.trimmed());
    if (key == ":creationdate") return std::string(e.creationDate.trimmed());
    if (key == ":datatype") return std::string(e.dataType.trimmed());
    if (key == ":version") return std::string(e.version.trimmed());
    if (key == ":name") return std::string(e.name.trimmed());
    if (key == ":projection") return std::string(c.projection.trimmed());
    if (key == ":ellipsoid") return std::string(c.ellipsoid.trimmed());
    // The zone is an integer and is compared as its decimal text, so an untouched zone reads "0".
    if (key == ":zone") return std::to_string(c.zone);
    // No case expects "?", so an unlisted key fails its comparison instead of passing by accident.
    return "?";
}

TEST(EF_CommonKeywords, OneWordKeywordsOnBothTwins) {
    struct Case { const char* key; const char* value; int status; const char* field; };
    // Status 1 means the line was taken and -1 that the value was blank. The last column is the
    // trimmed field afterwards: "a,b" gives "a", and the 20-digit version keeps 16 characters.
    // ",Basin" and "/Basin" return 1 but leave "Unknown", because the item read is empty.
    const Case cases[] = {
        // key             value                          status field afterwards
        {":application",  "EnSimHydrologic",              1, "EnSimHydrologic"},
        {":application",  "a,b",                          1, "a"},            // a comma ends the item
        {":writtenby",    "Tebrin.exe",                   1, "Tebrin.exe"},
        {":creationdate", "2026-12-14  07:05",            1, "2026-12-14"},   // date only
        {":datatype",     "2D Rect Cell",                 1, "2D"},
        {":version",      "2.1.23",                       1, "2.1.23"},
        {":version",      "12345678901234567890",         1, "1234567890123456"},  // cut to 16
        {":name",         "My Basin",                     1, "My"},
        {":name",         "\"My Basin\"",                 1, "My"},
        {":name",         ",Basin",                       1, "Unknown"},      // empty item: taken, unchanged
        {":name",         "/Basin",                       1, "Unknown"},
        {":name",         "",                            -1, "Unknown"},
        {":name",         "  \t ",                       -1, "Unknown"},
        {":projection",   "LATLONG",                      1, "LATLONG"},      // not folded
        {":projection",   "UTM Zone",                     1, "UTM"},
        {":projection",   "",                            -1, "Cartesian"},
        {":ellipsoid",    "WGS84",                        1, "WGS84"},
        {":zone",         "17",                           1, "17"},
        {":zone",         "-3 N",                         1, "-3"},
        {":zone",         "",                            -1, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " '" + c.value + "'");
        Headers h;
        std::string gridSub = c.value, tableSub = c.value;
        // The three coordinate keywords go to the coordinate parsers and all others to the EnSim
        // parsers, each once on the grid and once on the table.
        const bool coord = std::string_view(c.key) == ":projection" || std::string_view(c.key) == ":ellipsoid" ||
                           std::string_view(c.key) == ":zone";
        // No case may print anything, not even the rejected blank values.
        CaptureStdout();
        const int gridStatus = coord ? CoordGrid(*h.grid, c.key, gridSub) : EnSimGrid(*h.grid, c.key, gridSub);
        const int tableStatus = coord ? CoordTable(*h.table, c.key, tableSub) : EnSimTable(*h.table, c.key, tableSub);
        EXPECT_EQ("", GetCapturedStdout());
        EXPECT_EQ(c.status, gridStatus);
        EXPECT_EQ(c.status, tableStatus);
        EXPECT_EQ(c.field, FieldOf(h.grid->ensim, h.grid->coordSys, c.key));
        EXPECT_EQ(c.field, FieldOf(h.table->ensim, h.table->coordSys, c.key));
    }
}

// A key matches only when its first keyLen characters equal a known keyword exactly. A zero or
// negative keyLen, other capitals, a longer or shorter word, or a keyword of the other parser
// returns 0.
TEST(EF_CommonKeywords, KeysAreComparedAsFixedText) {
    Headers h;
    std::string sub = "EnSimHydrologic";
    EXPECT_EQ(0, ParseEnSimParam(*h.grid, ":application", 0, sub));       // empty key
    EXPECT_EQ(0, ParseEnSimParam(*h.grid, ":application", -1, sub));
    EXPECT_EQ(0, ParseEnSimParam(*h.grid, ":APPLICATION", 12, sub));      // the caller folds case
    EXPECT_EQ(0, ParseEnSimParam(*h.grid, ":applicationX", 13, sub));
    EXPECT_EQ(0, ParseEnSimParam(*h.grid, ":app", 4, sub));               // no prefix matching
    EXPECT_EQ(0, ParseEnSimParam(*h.grid, ":xcount", 7, sub));
    EXPECT_EQ(0, ParseEnSimParam(*h.grid, ":projection", 11, sub));       // the coordinate parser's
    EXPECT_EQ(0, ParseCoordSysParam(*h.grid, ":name", 5, sub));
    // The calls that returned 0 wrote nothing, although a value was passed each time.
    EXPECT_EQ("Unknown", h.grid->ensim.application.trimmed());
    EXPECT_EQ("Cartesian", h.grid->coordSys.projection.trimmed());

    // Only the first keyLen characters are the key; trailing blanks of a fixed field do not count.
    EXPECT_EQ(1, ParseEnSimParam(*h.grid, ":applicationXYZ", 12, sub));
    // `sub = "1.0"` assigns the new value inside the argument list, before the call reads it.
    EXPECT_EQ(1, ParseEnSimParam(*h.grid, ":version        ", 16, sub = "1.0"));
    EXPECT_EQ("EnSimHydrologic", h.grid->ensim.application.trimmed());
    EXPECT_EQ("1.0", h.grid->ensim.version.trimmed());
}

TEST(EF_CommonKeywords, FileType) {
    // The message shows the word found in its 128-character field.
    auto found = [](std::string word) {
        word.resize(128, ' ');
        return word;
    };
    struct Case {
        bool table;  // ParseEnSimParamTB0 rather than ParseEnSimParam
        const char* rest;
        int status;
        const char* fileType;
        // Starting at 7 lets a case tell an unchanged format (7) from one that was set: 0 for
        // ASCII, 1 for binary in these cases.
        int fileFormat;  // starts at 7
        std::string console;
        const char* restAfter;
    };
    // When the type word is accepted, sub keeps the rest of the line ("r2c binary" leaves
    // "binary"). A wrong word prints the message and leaves the whole line. The grid parser wants
    // lower-case r2c and the table parser lower-case tb0, so "R2C" and "TB0" fail. A missing
    // format word returns -1 silently, and an unknown one prints " Stopped: invalid file format".
    const Case cases[] = {
        {false, "r2c  ASCII  EnSim 1.0", 1, "r2c", 0, "", "ASCII  EnSim 1.0"},
        {false, "r2c binary", 1, "r2c", 1, "", "binary"},
        {false, "r2c Ascii", 1, "r2c", 0, "", "Ascii"},
        {true, "tb0  ASCII  EnSim 1.0", 1, "tb0", 0, "", "ASCII  EnSim 1.0"},
        {false, "r2c", -1, "r2c", 7, "", ""},
        {false, "r2c xyz", -1, "r2c", 7, " Stopped: invalid file format\n", "xyz"},
        {false, "", -1, "Unknown", 7, "", ""},
        {false, "tb0 ASCII", -1, "tb0", 7, "ERROR in file: \nExpected: r2c Found: " + found("tb0") + "\n", "tb0 ASCII"},
        {false, "R2C ASCII", -1, "R2C", 7, "ERROR in file: \nExpected: r2c Found: " + found("R2C") + "\n", "R2C ASCII"},
        {true, "r2c ASCII", -1, "r2c", 7, "ERROR in file: \nExpected: TB0 Found: " + found("r2c") + "\n", "r2c ASCII"},
        {true, "TB0 ASCII", -1, "TB0", 7, "ERROR in file: \nExpected: TB0 Found: " + found("TB0") + "\n", "TB0 ASCII"},
        // fileType keeps 8 characters of the word; the message shows the whole word.
        {true, "tb0extended ASCII", -1, "tb0exten", 7,
         "ERROR in file: \nExpected: TB0 Found: " + found("tb0extended") + "\n", "tb0extended ASCII"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table ? "tb0 twin: " : "r2c twin: ") + c.rest);
        Headers h;
        EnSimParam& ensim = c.table ? h.table->ensim : h.grid->ensim;
        // Set before the parse so that a format left alone reads 7 afterwards.
        ensim.fileFormat = 7;
        std::string sub = c.rest;
        CaptureStdout();
        const int status = c.table ? EnSimTable(*h.table, ":filetype", sub) : EnSimGrid(*h.grid, ":filetype", sub);
        EXPECT_EQ(c.console, GetCapturedStdout());
        EXPECT_EQ(c.status, status);
        EXPECT_EQ(c.fileType, ensim.fileType.trimmed());
        EXPECT_EQ(c.fileFormat, ensim.fileFormat);
        // The rest is compared after TrimBlanks, so blanks left between the type word and the rest
        // do not count.
        EXPECT_EQ(c.restAfter, TrimBlanks(sub));
    }
}

// Each accepted :attributename line adds one entry: the number read and the first word after it. A
// line whose first word is not a number prints "Read '...' but expected a number", counts nothing
// and returns -1. A number alone counts the entry, sets its number and still returns -1.
TEST(EF_CommonKeywords, AttributeNames) {
    struct Case {
        const char* rest;
        int status;
        int attCount;  // afterwards, starting from 0
        int number;    // of entry 1
        const char* name;
        const char* console;
    };
    const Case cases[] = {
        {"1 Flow", 1, 1, 1, "Flow", ""},
        {"5 X", 1, 1, 5, "X", ""},  // the entry is the count, not the number
        {"+3 Snow Depth", 1, 1, 3, "Snow", ""},
        {"4 \"Snow Depth\"", 1, 1, 4, "Snow", ""},  // the word keeps the blank, the read ends there
        {"2", -1, 1, 2, "", ""},                    // counted, name untouched
        {"Flow", -1, 0, 0, "", "Read 'Flow' but expected a number\n"},
        {"1E5 Flow", -1, 0, 0, "", "Read '1E5' but expected a number\n"},
        {"", -1, 0, 0, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rest);
        Headers h;
        std::string sub = c.rest;
        CaptureStdout();
        const int status = EnSimGrid(*h.grid, ":attributename", sub);
        EXPECT_EQ(c.console, GetCapturedStdout());
        EXPECT_EQ(c.status, status);
        EXPECT_EQ(c.attCount, h.grid->ensim.attCount);
        EXPECT_EQ(c.number, h.grid->ensim.attList(1).number);
        EXPECT_EQ(c.name, h.grid->ensim.attList(1).name.trimmed());
    }
}

// Entries are filled 1-based, each at attCount + 1, and the numbers are kept as read (10, 20), not
// as positions.
TEST(EF_CommonKeywords, AttributeListFillsInOrderUpToItsCapacity) {
    Headers h;
    TB0Param& t = *h.table;
    std::string sub = "10 Flow";
    EXPECT_EQ(1, EnSimTable(t, ":attributename", sub));
    EXPECT_EQ(1, EnSimTable(t, ":attributename", sub = "20 Level"));
    EXPECT_EQ(2, t.ensim.attCount);
    EXPECT_EQ(10, t.ensim.attList(1).number);
    EXPECT_EQ("Level", t.ensim.attList(2).name.trimmed());
    EXPECT_EQ(20, t.ensim.attList(2).number);

    // Setting attCount directly jumps to the last free entry without filling those before it.
    t.ensim.attCount = kAttListCapacity - 1;
    EXPECT_EQ(1, EnSimTable(t, ":attributename", sub = "1000 Last"));
    EXPECT_EQ(kAttListCapacity, t.ensim.attCount);
    EXPECT_EQ("Last", t.ensim.attList(kAttListCapacity).name.trimmed());

    // A full list rejects the line and changes nothing.
    CaptureStdout();
    // Once attCount equals kAttListCapacity the line returns -1 silently, and the last entry keeps
    // its earlier number and name.
    EXPECT_EQ(-1, EnSimTable(t, ":attributename", sub = "1001 Over"));
    EXPECT_EQ("", GetCapturedStdout());
    EXPECT_EQ(kAttListCapacity, t.ensim.attCount);
    EXPECT_EQ(1000, t.ensim.attList(kAttListCapacity).number);
    EXPECT_EQ("Last", t.ensim.attList(kAttListCapacity).name.trimmed());
}

// Unlike the words rejected with -1 above, these values throw Fatal with kInputError, and the
// message must contain both the key and the value's first word.
TEST(EF_CommonKeywords, InvalidNumbersAreFatal) {
    struct Case { const char* key; const char* value; };
    const Case cases[] = {
        {":zone", "17T"},
        {":zone", "1.5"},
        {":attributename", "1.5 Flow"},  // passes the character test, not the integer read
        {":attributename", "- Flow"},
        {":attributename", "1-2 Flow"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.value);
        for (bool table : {false, true}) {
            Headers h;
            std::string sub = c.value;
            const bool coord = std::string_view(c.key) == ":zone";
            try {
                if (table)
                    coord ? CoordTable(*h.table, c.key, sub) : EnSimTable(*h.table, c.key, sub);
                else
                    coord ? CoordGrid(*h.grid, c.key, sub) : EnSimGrid(*h.grid, c.key, sub);
                ADD_FAILURE() << "no error raised";
            } catch (const Fatal& e) {
                const std::string message = e.what();
                // The word is the value up to its first blank, such as "1.5" from "1.5 Flow". With
                // no blank, as in "17T", find gives npos and substr keeps the whole value.
                const std::string word = std::string(c.value).substr(0, std::string(c.value).find(' '));
                EXPECT_NE(std::string::npos, message.find(c.key)) << message;
                EXPECT_NE(std::string::npos, message.find(word)) << message;
                EXPECT_EQ(Fatal::kInputError, e.exitStatus());
            }
        }
    }
}

// Capitals do not matter, trailing blanks are allowed but a tab or a leading blank is not, and
// only 12 characters are compared. "latlong" plus five blanks is 12 characters, so a later "x" is
// never seen.
TEST(EF_CommonKeywords, IsLatLong) {
    struct Case { const char* projection; bool expected; };
    const Case cases[] = {
        {"LatLong", true}, {"LATLONG", true}, {"latlong", true}, {"latlong     ", true},
        {" latlong", false}, {"latlong2", false}, {"latlon", false}, {"Cartesian", false},
        {"", false}, {"latlong\t", false}, {"latlong     x", true},  // only 12 characters are looked at
    };
    for (const Case& c : cases) EXPECT_EQ(c.expected, IsLatLong(c.projection)) << "'" << c.projection << "'";
}

// A name counts when it ends in r2c or tb0, in any capitals, after trailing blanks; no dot is
// needed. Only the first 256 characters are looked at: 253 x's and "tb0" fill exactly 256 and
// match, while 260 x's push "r2c" out of range.
TEST(EF_CommonKeywords, FileTypeFromName) {
    struct Case { std::string name; bool r2c, tb0; };
    const Case cases[] = {
        {"basin.R2C", true, false},
        {"BASIN.r2c   ", true, false},
        {"r2c", true, false},
        {"dir/basinr2c", true, false},  // no dot needed
        {"2015010_lvl.tb0", false, true},
        {"..\\20150101_lvl.TB0", false, true},
        {"basin.r2c.bak", false, false},
        {"2c", false, false},
        {"", false, false},
        {std::string(260, 'x') + "r2c", false, false},  // the ending lies beyond 256 characters
        {std::string(253, 'x') + "tb0", false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.r2c, IsFileTypeR2C(c.name)) << "'" << c.name << "'";
        EXPECT_EQ(c.tb0, IsFileTypeTB0(c.name)) << "'" << c.name << "'";
    }
}

// The cases show true exactly when the first character is y or t in either case, so "yellow" and
// "y " are true, while " yes", "1", "F" and an empty string are false.
TEST(EF_CommonKeywords, GetBoolean) {
    for (const char* yes : {"yes", "Y", "true", "T", "yellow", "y "})
        EXPECT_TRUE(GetBoolean(yes)) << "'" << yes << "'";
    for (const char* no : {"no", "false", "1", "", " yes", "n", "F"})
        EXPECT_FALSE(GetBoolean(no)) << "'" << no << "'";
}

}  // namespace
