/*
 * Tests the keyword parsers for grid headers. Each parser takes a record, a key with its length,
 * and the value text, and returns 1 when it took the key, 0 when the key is not its own and -1
 * when the value is empty or refused. Keys a specific record does not know pass down through its
 * grid part to the common file and coordinate keywords. RunCases builds a fresh record per case,
 * checks that nothing is printed, and reads back one field as text through Show. Malformed numbers
 * raise Fatal with the input-error status.
 */
#include "EF_GridHeaders.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "Fatal.h"

namespace {

using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

std::string Show(std::int32_t v) { return std::to_string(v); }
// Floats go through a stream so 250.0f prints as "250" and 0.125f as "0.125", matching the
// expected strings.
std::string Show(float v) {
    std::ostringstream out;
    out << v;
    return out.str();
}
template <std::size_t N>
std::string Show(const FixedText<N>& t) {
    // Fixed-width text fields are compared without their padding blanks.
    return std::string(t.trimmed());
}

// The key length comes from the key itself, and the value is copied into a string because the
// parsers take it by non-const reference.
template <class Record, class Parser>
int Offer(Parser parse, Record& header, std::string_view key, std::string value) {
    return parse(header, key, static_cast<int>(key.size()), value);
}

// field is a captureless lambda stored as a plain function pointer; it picks the one field a case
// checks.
template <class Record>
struct Case {
    const char* key;
    const char* value;
    int status;
    std::string (*field)(const Record&);
    const char* expected;
};

template <class Record, class Parser, std::size_t N>
void RunCases(Parser parse, void (*init)(Record&), const Case<Record> (&cases)[N]) {
    for (const Case<Record>& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " '" + c.value + "'");
        // Each case gets its own freshly initialised record, so defaults such as xCount 0 and name
        // "Unknown" are what a rejected key must leave.
        auto header = std::make_unique<Record>();
        init(*header);
        CaptureStdout();
        EXPECT_EQ(c.status, Offer(parse, *header, c.key, c.value));
        // A case passes only if the parser printed nothing; printed errors are tested on their own
        // below.
        EXPECT_EQ("", GetCapturedStdout());
        EXPECT_EQ(c.expected, c.field(*header));
    }
}

// Numbers accept E and D exponents ("4.9D1" gives 49) and stop at a blank ("80 rows" gives 80). A
// '/' ends a text value, so the survey date keeps "2003". An empty value returns -1 and leaves the
// default.
TEST(EF_GridHeaders, R2CKeywords) {
    using R = R2CParam;
    const Case<R> cases[] = {
        {":xcount", "120", 1, [](const R& h) { return Show(h.xCount); }, "120"},
        {":xcount", "", -1, [](const R& h) { return Show(h.xCount); }, "0"},
        {":ycount", "80 rows", 1, [](const R& h) { return Show(h.yCount); }, "80"},
        {":xdelta", "1000", 1, [](const R& h) { return Show(h.xDelta); }, "1000"},
        {":xdelta", "2.5E2", 1, [](const R& h) { return Show(h.xDelta); }, "250"},
        {":ydelta", "0.125", 1, [](const R& h) { return Show(h.yDelta); }, "0.125"},
        {":xorigin", "-118.5", 1, [](const R& h) { return Show(h.xOrigin); }, "-118.5"},
        {":yorigin", "4.9D1", 1, [](const R& h) { return Show(h.yOrigin); }, "49"},
        {":angle", "30", 1, [](const R& h) { return Show(h.angle); }, "30"},
        {":unitconversion", "0.001", 1, [](const R& h) { return Show(h.unitConversion); }, "0.001"},
        {":unitconversion", "", -1, [](const R& h) { return Show(h.unitConversion); }, "1"},
        {":surveydate", "2003/06/01 12:00", 1, [](const R& h) { return Show(h.surveyDate); }, "2003"},
        {":surveytime", "12:00:00.0", 1, [](const R& h) { return Show(h.surveyTime); }, "12:00:00.0"},
        // Down the chain to the common keywords.
        {":filetype", "r2c ascii", 1, [](const R& h) { return Show(h.ensim.fileType); }, "r2c"},
        {":name", "Basin1", 1, [](const R& h) { return Show(h.ensim.name); }, "Basin1"},
        {":attributename", "1 Rain", 1, [](const R& h) { return Show(h.ensim.attList(1).name); }, "Rain"},
        {":projection", "UTM", 1, [](const R& h) { return Show(h.coordSys.projection); }, "UTM"},
        {":zone", "11", 1, [](const R& h) { return Show(h.coordSys.zone); }, "11"},
        // Not grid keywords: nothing changes.
        {":classcount", "5", 0, [](const R& h) { return Show(h.xCount); }, "0"},
        {":attributeunits", "mm", 0, [](const R& h) { return Show(h.attributeUnits); }, ""},
        {":deltat", "24", 0, [](const R& h) { return Show(h.xCount); }, "0"},
        {":frame", "1 1 \"2003/06/01\"", 0, [](const R& h) { return Show(h.ensim.name); }, "Unknown"},
    };
    // Keys R2CParam does not take, such as ":classcount" and ":frame", return 0 here even though
    // other parsers know them.
    RunCases(ParseR2CParam, InitR2CParam, cases);
}

TEST(EF_GridHeaders, ShedKeywords) {
    using S = ShedParam;
    // The 140-character name checks truncation: only the first 128 characters are stored.
    const std::string longName(140, 'f');
    const Case<S> cases[] = {
        {":sourcefilename", "basin.map", 1, [](const S& h) { return Show(h.sourceFileName); }, "basin.map"},
        {":sourcefilename", "maps/basin.map", 1, [](const S& h) { return Show(h.sourceFileName); }, "maps"},
        {":nominalgridsize_al", "1000.", 1, [](const S& h) { return Show(h.nominalGridSize_AL); }, "1000"},
        {":contourinterval", "2.5", 1, [](const S& h) { return Show(h.contourInterval); }, "2.5"},
        {":classcount", "7", 1, [](const S& h) { return Show(h.classCount); }, "7"},
        {":elevconversion", "0.3048", 1, [](const S& h) { return Show(h.elevConversion); }, "0.3048"},
        {":elevconversion", "", -1, [](const S& h) { return Show(h.elevConversion); }, "1"},
        {":numriverclasses", "3", 1, [](const S& h) { return Show(h.numRiverClasses); }, "3"},
        {":totalnumofgrids", "9600", 1, [](const S& h) { return Show(h.totalNumOfGrids); }, "9600"},
        {":numgridsinbasin", "4567", 1, [](const S& h) { return Show(h.numGridsInBasin); }, "4567"},
        {":debuggridno", "12", 1, [](const S& h) { return Show(h.debugGridNo); }, "12"},
        {":projection", "LATLONG", 1, [](const S& h) { return Show(h.grid.coordSys.projection); }, "LATLONG"},
        {":xcount", "12", 1, [](const S& h) { return Show(h.grid.xCount); }, "12"},
        {":name", "Shed", 1, [](const S& h) { return Show(h.grid.ensim.name); }, "Shed"},
        {":initheatdeficit", "0.5", 0, [](const S& h) { return Show(h.contourInterval); }, "0"},
    };
    // A '/' ends the file name ("maps/basin.map" keeps "maps"), and a shed record passes grid and
    // common keys on to its grid part.
    RunCases(ParseShedParam, InitShedParam, cases);

    auto shed = std::make_unique<ShedParam>();
    InitShedParam(*shed);
    EXPECT_EQ(1, Offer(ParseShedParam, *shed, ":sourcefilename", longName));
    EXPECT_EQ(std::string(128, 'f'), shed->sourceFileName.view());
}

// A rain header stores ":name" in its own grid.name and leaves ensim.name at "Unknown". It also
// takes ":attributeunits", which the R2C parser refuses.
TEST(EF_GridHeaders, RainKeepsItsNameInTheGridPart) {
    using R = RainParam;
    const Case<R> cases[] = {
        {":name", "Basin1", 1, [](const R& h) { return Show(h.grid.name); }, "Basin1"},
        {":name", "Basin1", 1, [](const R& h) { return Show(h.grid.ensim.name); }, "Unknown"},
        {":name", "", -1, [](const R& h) { return Show(h.grid.name); }, ""},
        {":attributeunits", "mm", 1, [](const R& h) { return Show(h.grid.attributeUnits); }, "mm"},
        {":attributeunits", "", -1, [](const R& h) { return Show(h.grid.attributeUnits); }, ""},
        {":ydelta", "0.5", 1, [](const R& h) { return Show(h.grid.yDelta); }, "0.5"},
        {":ellipsoid", "GRS80", 1, [](const R& h) { return Show(h.grid.coordSys.ellipsoid); }, "GRS80"},
        {":initheatdeficit", "0.5", 0, [](const R& h) { return Show(h.spare1); }, "0"},
    };
    RunCases(ParseRainParam, InitRainParam, cases);
}

TEST(EF_GridHeaders, TempGSMAndSWE) {
    // Unlike rain, a temperature header puts ":name" in ensim.name and refuses ":attributeunits".
    const Case<TempParam> temp[] = {
        {":name", "Basin1", 1, [](const TempParam& h) { return Show(h.grid.ensim.name); }, "Basin1"},
        {":name", "Basin1", 1, [](const TempParam& h) { return Show(h.grid.name); }, ""},
        {":xorigin", "5", 1, [](const TempParam& h) { return Show(h.grid.xOrigin); }, "5"},
        {":attributeunits", "C", 0, [](const TempParam& h) { return Show(h.grid.attributeUnits); }, ""},
    };
    RunCases(ParseTempParam, InitTempParam, temp);

    const Case<GSMParam> gsm[] = {
        {":name", "Basin1", 1, [](const GSMParam& h) { return Show(h.grid.ensim.name); }, "Basin1"},
        {":angle", "", -1, [](const GSMParam& h) { return Show(h.grid.angle); }, "0"},
        {":initheatdeficit", "1", 0, [](const GSMParam& h) { return Show(h.grid.angle); }, "0"},
    };
    RunCases(ParseGSMParam, InitGSMParam, gsm);

    // Only the SWE header takes ":initheatdeficit"; the shed, rain and GSM cases above return 0
    // for it.
    const Case<SWEParam> swe[] = {
        {":initheatdeficit", "0.5", 1, [](const SWEParam& h) { return Show(h.initHeatDeficit); }, "0.5"},
        {":initheatdeficit", "", -1, [](const SWEParam& h) { return Show(h.initHeatDeficit); }, "0"},
        {":unitconversion", "2", 1, [](const SWEParam& h) { return Show(h.grid.unitConversion); }, "2"},
    };
    RunCases(ParseSWEParam, InitSWEParam, swe);
}

// Every kind of grid header reaches the common keywords and rejects what no parser knows.
TEST(EF_GridHeaders, EveryKindEndsInTheCommonKeywords) {
    struct Line { const char* key; const char* value; int status; };
    const Line lines[] = {
        {":filetype", "r2c ASCII", 1}, {":application", "EnSimHydrologic", 1}, {":writtenby", "me", 1},
        {":creationdate", "2003-06-01", 1}, {":datatype", "2D", 1}, {":version", "1.0", 1},
        {":name", "Basin1", 1}, {":attributename", "1 Rain", 1}, {":projection", "UTM", 1},
        {":ellipsoid", "GRS80", 1}, {":zone", "11", 1}, {":xcount", "10", 1}, {":surveytime", "12:00", 1},
        {":frame", "1 1", 0}, {":deltat", "1", 0}, {":endheader", "", 0}, {":XCOUNT", "10", 0},
    };
    auto shed = std::make_unique<ShedParam>();
    auto rain = std::make_unique<RainParam>();
    auto temp = std::make_unique<TempParam>();
    auto gsm = std::make_unique<GSMParam>();
    auto swe = std::make_unique<SWEParam>();
    for (const Line& l : lines) {
        SCOPED_TRACE(l.key);
        EXPECT_EQ(l.status, Offer(ParseShedParam, *shed, l.key, l.value));
        EXPECT_EQ(l.status, Offer(ParseRainParam, *rain, l.key, l.value));
        EXPECT_EQ(l.status, Offer(ParseTempParam, *temp, l.key, l.value));
        EXPECT_EQ(l.status, Offer(ParseGSMParam, *gsm, l.key, l.value));
        EXPECT_EQ(l.status, Offer(ParseSWEParam, *swe, l.key, l.value));
    }
    std::string value = "10";
    // A key length of 0 matches nothing, even with a known key text.
    EXPECT_EQ(0, ParseShedParam(*shed, ":xcount", 0, value));  // empty key
}

// A temperature header expects file type r2c. Given "tb0" it prints an error whose found text is
// padded to 128 characters, returns -1, and still keeps "tb0" in fileType.
TEST(EF_GridHeaders, WrongFileTypeReportsDownTheChain) {
    auto temp = std::make_unique<TempParam>();
    InitTempParam(*temp);
    CaptureStdout();
    EXPECT_EQ(-1, Offer(ParseTempParam, *temp, ":filetype", "tb0 ASCII"));
    EXPECT_EQ("ERROR in file: \nExpected: r2c Found: tb0" + std::string(125, ' ') + "\n", GetCapturedStdout());
    EXPECT_EQ("tb0", temp->grid.ensim.fileType.trimmed());
}

// Integer keys refuse a fraction or an exponent ("12.5", "1e2", "3.0"), and numeric keys refuse
// trailing letters. Each throws Fatal with kInputError, and the message must name the key.
TEST(EF_GridHeaders, InvalidNumbersAreFatal) {
    struct Line { const char* key; const char* value; };
    const Line lines[] = {
        {":xcount", "12.5"}, {":xcount", "abc"}, {":ycount", "1e2"}, {":xdelta", "abc"},
        {":unitconversion", "one"}, {":classcount", "x"}, {":debuggridno", "3.0"},
        {":nominalgridsize_al", "1km"}, {":zone", "17T"},
    };
    for (const Line& l : lines) {
        auto shed = std::make_unique<ShedParam>();
        InitShedParam(*shed);
        // Reaching ADD_FAILURE means the parser returned instead of throwing.
        try {
            Offer(ParseShedParam, *shed, l.key, l.value);
            ADD_FAILURE() << l.key << " " << l.value << ": no error raised";
        } catch (const Fatal& e) {
            const std::string message = e.what();
            EXPECT_NE(std::string::npos, message.find(l.key)) << message;
            EXPECT_EQ(Fatal::kInputError, e.exitStatus());
        }
    }
    // Only the part before a comma is the value.
    auto grid = std::make_unique<R2CParam>();
    InitR2CParam(*grid);
    // "1,5x" is read as "1": the comma ends the value before the bad text.
    EXPECT_EQ(1, Offer(ParseR2CParam, *grid, ":xdelta", "1,5x"));
    EXPECT_EQ(1.0f, grid->xDelta);
}

}  // namespace
