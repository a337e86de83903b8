/*
 * Drives the table-header parsers the way a reader does and checks both the status each returns
 * and what lands in the record. A status of 1 means the keyword was taken, 0 that it is not one of
 * this kind's keywords, and -1 that it was recognised but its value was missing or the file type
 * was wrong. Every table kind goes through the shared table and common keywords, and only the flow
 * kind adds the routing step and fill flag. Numbers that do not parse raise Fatal with the
 * input-error status, and a wrong file type prints an error line.
 */
#include "EF_TableHeaders.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "EF_CommonKeywords.h"
#include "EF_ParseUtilities.h"
#include "Fatal.h"

namespace {

using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

// Passes a keyword that is already lower case, with its full length as the key length. The value
// is passed by value, so whatever the parser does to it stays within this call.
template <class Record, class Parser>
int Offer(Parser parse, Record& header, std::string_view key, std::string value) {
    return parse(header, key, static_cast<int>(key.size()), value);
}

// What a reader does with one header line: split off the keyword, fold it to lower case, and
// offer it with the rest of the line.
template <class Record, class Parser>
int OfferLine(Parser parse, Record& header, std::string_view line) {
    FixedText<128> keyword;
    std::string rest(kLocalLineWidth, ' ');
    // A blank line fills no field; it is reported as status 0, the same as a keyword no parser
    // takes.
    if (SplitLine(line, keyword, rest) == 0) return 0;
    ToLowerCase(keyword);
    std::string subString(TrimBlanks(rest));
    // The key length leaves out the keyword's trailing blanks.
    return parse(header, keyword.view(), static_cast<int>(LenTrim(keyword.view())), subString);
}

// The header of a yearly level table as the converter writes it.
TEST(EF_TableHeaders, YearlyLevelTableHeader) {
    auto lvl = std::make_unique<LvlParam>();
    InitLvlParam(*lvl);
    struct Line { std::string text; int status; };
    // The lines with status 0, such as the source file, the start date and time, the attribute
    // units, the routing step and the column markers, are not level-table keywords and are left
    // for other parsers.
    const Line lines[] = {
        {":FileType tb0  ASCII  EnSim 1.0         ", 1},
        {":Application             EnSimHydrologic", 1},
        {":Version                 2.1.23         ", 1},
        {":WrittenBy          Tebrin.exe" + std::string(30, ' '), 1},
        {":CreationDate       2026-12-14  07:05", 1},
        {":SourceFile                   level_data" + std::string(20, ' '), 0},
        {":Name               level" + std::string(35, ' '), 1},
        {":Projection         LATLONG   ", 1},
        {":Ellipsoid          WGS84     ", 1},
        {":StartDate          2015/01/01", 0},
        {":StartTime          00:00:00.0", 0},
        {":AttributeUnits            1.0000000", 0},
        {":DeltaT               24                ", 1},
        {":RoutingDeltaT         1                ", 0},
        {":ColumnMetaData", 0},
        {":EndColumnMetaData", 0},
        {":endHeader", 0},
    };
    // None of these lines is faulty, so nothing may be printed.
    CaptureStdout();
    for (const Line& l : lines) EXPECT_EQ(l.status, OfferLine(ParseLvlParam, *lvl, l.text)) << l.text;
    EXPECT_EQ("", GetCapturedStdout());

    const TB0Param& t = lvl->table;
    EXPECT_EQ("tb0", t.ensim.fileType.trimmed());
    // The "ASCII" after the file type leaves fileFormat at 0.
    EXPECT_EQ(0, t.ensim.fileFormat);
    EXPECT_EQ("EnSimHydrologic", t.ensim.application.trimmed());
    EXPECT_EQ("2.1.23", t.ensim.version.trimmed());
    EXPECT_EQ("Tebrin.exe", t.ensim.writtenBy.trimmed());
    // Only the first word of the value is kept, so the time after the date is dropped.
    EXPECT_EQ("2026-12-14", t.ensim.creationDate.trimmed());
    EXPECT_EQ("Unknown", t.ensim.dataType.trimmed());
    EXPECT_EQ("level", t.name.trimmed());
    // ':name' fills the table's own name; the common name stays at its default.
    EXPECT_EQ("Unknown", t.ensim.name.trimmed());
    EXPECT_EQ(0, t.ensim.attCount);
    EXPECT_EQ("LATLONG", t.coordSys.projection.trimmed());
    EXPECT_TRUE(IsLatLong(t.coordSys.projection.view()));
    EXPECT_EQ("WGS84", t.coordSys.ellipsoid.trimmed());
    EXPECT_EQ(0, t.coordSys.zone);
    EXPECT_EQ(24, t.deltaT);
    // No line sets the unit conversion, so it keeps the 0 that the table Init gives it.
    EXPECT_EQ(0.0f, t.unitConversion);

    // Only the flow header knows the routing step.
    auto flow = std::make_unique<FlowParam>();
    InitFlowParam(*flow);
    EXPECT_EQ(1, OfferLine(ParseFlowParam, *flow, ":RoutingDeltaT         1                "));
    EXPECT_EQ(1, flow->routingDeltaT);
}

TEST(EF_TableHeaders, TableAndFlowKeywords) {
    struct Case {
        const char* key;
        const char* value;
        int status;
        int deltaT, routingDeltaT;
        float unitConversion;
        const char* name;      // the table's name (30 characters at most)
        const char* fillFlag;  // both characters
    };
    // Each case starts from a fresh, initialised flow header. A number is read from the first
    // word, so "-1 hours" gives -1, and ':name' keeps one word cut to 30 characters, e.g. "Bow
    // River" gives "Bow". The fill flag keeps its first two characters, so "yes" gives "ye". An
    // empty value returns -1 and leaves the field at its default.
    const Case cases[] = {
        // key               value                 st  dT rdT  unitC  name                               fill
        {":deltat",         "24",                  1, 24,  0,  0.0f, "",                                 "n "},
        {":deltat",         "",                   -1,  0,  0,  0.0f, "",                                 "n "},
        {":deltat",         "-1 hours",            1, -1,  0,  0.0f, "",                                 "n "},
        {":unitconversion", "0.0283",              1,  0,  0, 0.0283f, "",                               "n "},
        {":unitconversion", "35",                  1,  0,  0, 35.0f, "",                                 "n "},
        {":name",           "level",               1,  0,  0,  0.0f, "level",                            "n "},
        {":name",           "Bow River",           1,  0,  0,  0.0f, "Bow",                              "n "},
        {":name",           "abcdefghijklmnopqrstuvwxyz0123456789", 1, 0, 0, 0.0f, "abcdefghijklmnopqrstuvwxyz0123", "n "},
        {":routingdeltat",  "1",                   1,  0,  1,  0.0f, "",                                 "n "},
        {":routingdeltat",  "",                   -1,  0,  0,  0.0f, "",                                 "n "},
        {":fillflag",       "yes",                 1,  0,  0,  0.0f, "",                                 "ye"},
        {":fillflag",       "y",                   1,  0,  0,  0.0f, "",                                 "y "},
        {":fillflag",       "",                   -1,  0,  0,  0.0f, "",                                 "n "},
        {":xcount",         "10",                  0,  0,  0,  0.0f, "",                                 "n "},
        {":columnname",     "A B",                 0,  0,  0,  0.0f, "",                                 "n "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " '" + c.value + "'");
        auto flow = std::make_unique<FlowParam>();
        InitFlowParam(*flow);
        EXPECT_EQ(c.status, Offer(ParseFlowParam, *flow, c.key, c.value));
        EXPECT_EQ(c.deltaT, flow->table.deltaT);
        EXPECT_EQ(c.routingDeltaT, flow->routingDeltaT);
        EXPECT_EQ(c.unitConversion, flow->table.unitConversion);
        EXPECT_EQ(c.name, flow->table.name.trimmed());
        EXPECT_EQ("Unknown", flow->table.ensim.name.trimmed());
        EXPECT_EQ(c.fillFlag, flow->fillFlag.view());
        // For these cases GetBoolean is true exactly when the stored flag starts with 'y'.
        EXPECT_TRUE(GetBoolean(flow->fillFlag.view()) == (c.fillFlag[0] == 'y'));
    }
}

// Every kind of table header reaches the table and common keywords; the flow keywords are the
// flow header's alone.
TEST(EF_TableHeaders, EveryKindEndsInTheCommonKeywords) {
    // status is expected from every table kind but the flow kind, flowStatus from the flow kind.
    struct Line { const char* key; const char* value; int status, flowStatus; };
    const Line lines[] = {
        {":filetype", "tb0 ASCII", 1, 1}, {":application", "EnSimHydrologic", 1, 1},
        {":writtenby", "me", 1, 1}, {":creationdate", "2026-12-14", 1, 1}, {":datatype", "x", 1, 1},
        {":version", "1.0", 1, 1}, {":attributename", "1 Flow", 1, 1}, {":projection", "UTM", 1, 1},
        {":ellipsoid", "GRS80", 1, 1}, {":zone", "11", 1, 1}, {":deltat", "1", 1, 1},
        {":unitconversion", "1", 1, 1}, {":name", "n", 1, 1}, {":deltat", "", -1, -1},
        {":routingdeltat", "1", 0, 1}, {":fillflag", "y", 0, 1},
        {":xcount", "1", 0, 0}, {":surveydate", "2003", 0, 0}, {":startdate", "2015/01/01", 0, 0},
        {":columnunits", "m m", 0, 0}, {":DELTAT", "1", 0, 0},
    };
    // The records are never initialised and only the statuses are checked, so the lines may freely
    // overwrite one another's values.
    auto flow = std::make_unique<FlowParam>();
    auto temp2 = std::make_unique<Temp2Param>();
    auto rag = std::make_unique<RagParam>();
    auto resv = std::make_unique<ResvParam>();
    auto resvIn = std::make_unique<ResvInParam>();
    auto div = std::make_unique<DivParam>();
    auto course = std::make_unique<CourseParam>();
    auto lvl = std::make_unique<LvlParam>();
    for (const Line& l : lines) {
        SCOPED_TRACE(l.key);
        EXPECT_EQ(l.flowStatus, Offer(ParseFlowParam, *flow, l.key, l.value));
        EXPECT_EQ(l.status, Offer(ParseTemp2Param, *temp2, l.key, l.value));
        EXPECT_EQ(l.status, Offer(ParseRagParam, *rag, l.key, l.value));
        EXPECT_EQ(l.status, Offer(ParseResvParam, *resv, l.key, l.value));
        EXPECT_EQ(l.status, Offer(ParseResvInParam, *resvIn, l.key, l.value));
        EXPECT_EQ(l.status, Offer(ParseDivParam, *div, l.key, l.value));
        EXPECT_EQ(l.status, Offer(ParseCourseParam, *course, l.key, l.value));
        EXPECT_EQ(l.status, Offer(ParseLvlParam, *lvl, l.key, l.value));
    }
    std::string value = "24";
    // A key length of 0 leaves even a known keyword unclaimed, so deltaT keeps the 1 set by the
    // earlier ':deltat' line; the one with an empty value changed nothing.
    EXPECT_EQ(0, ParseTB0Param(lvl->table, ":deltat", 0, value));  // empty key
    EXPECT_EQ(1, lvl->table.deltaT);
}

// Any file type other than lower-case "tb0", "TB0" included, returns -1 and prints the word found,
// yet the word is still stored in fileType.
TEST(EF_TableHeaders, WrongFileTypeIsReported) {
    struct Case { const char* rest; const char* word; };
    const Case cases[] = {{"r2c ASCII", "r2c"}, {"TB0 ASCII", "TB0"}};
    for (const Case& c : cases) {
        auto flow = std::make_unique<FlowParam>();
        InitFlowParam(*flow);
        CaptureStdout();
        EXPECT_EQ(-1, Offer(ParseFlowParam, *flow, ":filetype", c.rest));
        std::string found = c.word;
        // The message prints the whole 128-character field, so the expected word is padded with
        // blanks to that width.
        found.resize(128, ' ');
        EXPECT_EQ("ERROR in file: \nExpected: TB0 Found: " + found + "\n", GetCapturedStdout());
        EXPECT_EQ(c.word, flow->table.ensim.fileType.trimmed());
    }
}

// "24.0" and "1.5" are refused for integer keywords just as words are. Each throw must name both
// the keyword and the value and carry the input-error exit status.
TEST(EF_TableHeaders, InvalidNumbersAreFatal) {
    struct Line { const char* key; const char* value; };
    const Line lines[] = {
        {":deltat", "24.0"}, {":deltat", "daily"}, {":routingdeltat", "1.5"},
        {":routingdeltat", "x"}, {":unitconversion", "abc"}, {":zone", "N"},
    };
    for (const Line& l : lines) {
        auto flow = std::make_unique<FlowParam>();
        InitFlowParam(*flow);
        try {
            Offer(ParseFlowParam, *flow, l.key, l.value);
            // Reached only if the parser returned instead of throwing.
            ADD_FAILURE() << l.key << " " << l.value << ": no error raised";
        } catch (const Fatal& e) {
            const std::string message = e.what();
            EXPECT_NE(std::string::npos, message.find(l.key)) << message;
            EXPECT_NE(std::string::npos, message.find(l.value)) << message;
            EXPECT_EQ(Fatal::kInputError, e.exitStatus());
        }
    }
}

}  // namespace
