/*
 * Tests the event-file keyword parser and InitEventParam against the whole EventParam record.
 * Member-pointer tables list each real, integer and flag field, and together with the file name
 * slots they let Snapshot turn a record into named text values. A test fills a record with
 * Sentinels, edits a copy of its snapshot to the fields a call should write, and Differences names
 * every field that came out otherwise. FieldsAreInDeclarationOrder checks that the tables follow
 * the record's layout. Unknown keywords and unreadable numbers end in Fatal, and the console text
 * is caught by CoutCapture.
 */
#include "EF_Events.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <iostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Fatal.h"

namespace {

using P = EventParam;

// Every field of the record, in declaration order, as this test knows them.
const std::pair<const char*, float P::*> kReals[] = {
    {"intSoilMoisture", &P::intSoilMoisture}, {"rainConvFactor", &P::rainConvFactor},
    {"eventPrecipScaleFactor", &P::eventPrecipScaleFactor}, {"precipScaleFactor", &P::precipScaleFactor},
    {"eventSnowScaleFactor", &P::eventSnowScaleFactor}, {"eventTempScaleFactor", &P::eventTempScaleFactor},
    {"snowScaleFactor", &P::snowScaleFactor}, {"hoursRainData", &P::hoursRainData},
    {"hoursFlowData", &P::hoursFlowData}, {"tempScaleFactor", &P::tempScaleFactor},
    {"disaggregate", &P::disaggregate},
};
// The integers come after the reals in the record, as the offset test checks across the tables
// joined in this order.
const std::pair<const char*, std::int32_t P::*> kIntegers[] = {
    {"year", &P::year}, {"month", &P::month}, {"day", &P::day}, {"hour", &P::hour},
    {"deltatReport", &P::deltatReport}, {"noEventsToFollow", &P::noEventsToFollow},
    {"spinupEvents", &P::spinupEvents},
};
// Flags are EventFlag fields one character wide, compared with == against text and shown with
// str().
const std::pair<const char*, EventFlag P::*> kFlags[] = {
    {"snwflg", &P::snwflg}, {"sedflg", &P::sedflg}, {"vapflg", &P::vapflg}, {"smrflg", &P::smrflg},
    {"resinflg", &P::resinflg}, {"tbcflg", &P::tbcflg}, {"resumflg", &P::resumflg},
    {"contflg", &P::contflg}, {"routeflg", &P::routeflg}, {"crseflg", &P::crseflg},
    {"ensimflg", &P::ensimflg}, {"kenueflg", &P::kenueflg}, {"picflg", &P::picflg},
    {"wetflg", &P::wetflg}, {"modelflg", &P::modelflg}, {"shdflg", &P::shdflg}, {"trcflg", &P::trcflg},
    {"hdrflg", &P::hdrflg}, {"frcflg", &P::frcflg}, {"initflg", &P::initflg}, {"grdflg", &P::grdflg},
    {"ntrlflg", &P::ntrlflg}, {"nudgeflg", &P::nudgeflg}, {"resetflg", &P::resetflg},
    {"lakeflg", &P::lakeflg}, {"iceflg", &P::iceflg}, {"icerivflg", &P::icerivflg},
    {"icelakeflg", &P::icelakeflg}, {"divertflg", &P::divertflg}, {"pafflg", &P::pafflg},
    {"fliflg", &P::fliflg}, {"tb0flg", &P::tb0flg}, {"xmlflg", &P::xmlflg}, {"nbsflg", &P::nbsflg},
    {"fewsflg", &P::fewsflg},
};

// Slots are named by their 1-based number, the index fileNames takes.
std::string SlotName(int slot) { return "fileNames(" + std::to_string(slot) + ")"; }

// The whole record as (field, value) pairs, so that a comparison names the field that differs.
std::vector<std::pair<std::string, std::string>> Snapshot(const EventParam& e) {
    // The order is reals, integers, flags, then slots 1 to kEventFileNameSlots; Differences relies
    // on two snapshots sharing this order. Reals go through std::to_string, so expected reals must
    // be written the same way (0.25f gives "0.250000").
    std::vector<std::pair<std::string, std::string>> s;
    for (const auto& [name, f] : kReals) s.emplace_back(name, std::to_string(e.*f));
    for (const auto& [name, f] : kIntegers) s.emplace_back(name, std::to_string(e.*f));
    for (const auto& [name, f] : kFlags) s.emplace_back(name, (e.*f).str());
    for (int slot = 1; slot <= kEventFileNameSlots; ++slot) s.emplace_back(SlotName(slot), e.fileNames(slot).str());
    return s;
}

using Fields = std::vector<std::pair<std::string, std::string>>;

// The fields whose values differ, as "field: expected -> actual" lines (empty when none does).
std::string Differences(const Fields& expected, const Fields& actual) {
    std::string out;
    // Entries are compared position by position, and a length mismatch is added as one more line.
    for (std::size_t i = 0; i < expected.size() && i < actual.size(); ++i)
        if (expected[i] != actual[i])
            out += expected[i].first + ": '" + expected[i].second + "' -> '" + actual[i].second + "'\n";
    if (expected.size() != actual.size()) out += "field counts differ\n";
    return out;
}

// A field name not found is reported as a failure, so a misspelt field in a case cannot pass
// silently.
void Set(std::vector<std::pair<std::string, std::string>>& snapshot, const std::string& field, const std::string& value) {
    for (auto& [name, v] : snapshot)
        if (name == field) {
            v = value;
            return;
        }
    ADD_FAILURE() << "no field " << field;
}

// A record whose every field holds a value that no test line writes.
EventParam Sentinels() {
    // Each slot gets its own text "old N", so a write to the wrong slot differs from no write at
    // all. The flag value "#" fits the one-character flag width.
    EventParam e;
    for (const auto& [name, f] : kReals) e.*f = -7.5f;
    for (const auto& [name, f] : kIntegers) e.*f = -77;
    for (const auto& [name, f] : kFlags) e.*f = "#";
    for (int slot = 1; slot <= kEventFileNameSlots; ++slot) e.fileNames(slot) = "old " + std::to_string(slot);
    return e;
}

int Parse(EventParam& e, std::string_view keyword, std::string value) {
    // keyLen is always the whole keyword here; tests of shorter keyLen call ParseEventParam
    // directly.
    return ParseEventParam(e, keyword, static_cast<int>(keyword.size()), value);
}

// Expected file names are padded with blanks to the slot width of 60, to compare with what a slot
// holds.
std::string Padded(std::string text, std::size_t width) {
    text.resize(width, ' ');
    return text;
}

// The static_assert backs the byte-offset arithmetic below, which is only meaningful for a
// standard-layout type. Offsets must rise strictly through the tables joined in order, so a table
// entry out of the record's order fails here.
TEST(EF_Events, FieldsAreInDeclarationOrder) {
    static_assert(std::is_standard_layout_v<EventParam>);
    std::vector<std::size_t> offsets;
    const EventParam e;
    const auto at = [&](const void* p) {
        return static_cast<std::size_t>(static_cast<const char*>(p) - reinterpret_cast<const char*>(&e));
    };
    for (const auto& [name, f] : kReals) offsets.push_back(at(&(e.*f)));
    for (const auto& [name, f] : kIntegers) offsets.push_back(at(&(e.*f)));
    for (const auto& [name, f] : kFlags) offsets.push_back(at(&(e.*f)));
    for (int slot = 1; slot <= kEventFileNameSlots; ++slot) offsets.push_back(at(&e.fileNames(slot)));
    // The reported field number is the 1-based position in the joined list.
    for (std::size_t i = 1; i < offsets.size(); ++i) EXPECT_LT(offsets[i - 1], offsets[i]) << "field " << i + 1;
    EXPECT_EQ(60u, EventFileName::width());
    EXPECT_EQ(1u, EventFlag::width());
}

// On a fresh record the start, step and spinup come from Init, and noEventsToFollow, the flags and
// the slots are as constructed.
TEST(EF_Events, InitSetsOnlyTheStartReportStepAndSpinup) {
    EventParam fresh;
    InitEventParam(fresh);
    EXPECT_EQ(0, fresh.year);
    EXPECT_EQ(0, fresh.month);
    EXPECT_EQ(0, fresh.day);
    EXPECT_EQ(0, fresh.hour);
    EXPECT_EQ(1, fresh.deltatReport);
    EXPECT_EQ(0, fresh.spinupEvents);
    EXPECT_EQ(0, fresh.noEventsToFollow);
    EXPECT_TRUE(fresh.snwflg == " ");
    EXPECT_TRUE(fresh.fileNames(68) == "");

    // On a used record only year, month, day, hour and spinupEvents become 0 and deltatReport
    // becomes 1. noEventsToFollow keeps -77, and flags and slots keep their sentinels.
    EventParam used = Sentinels();
    auto expected = Snapshot(used);
    for (const char* f : {"year", "month", "day", "hour", "spinupEvents"}) Set(expected, f, "0");
    Set(expected, "deltatReport", "1");
    InitEventParam(used);
    EXPECT_EQ("", Differences(expected, Snapshot(used)));
}

// Each keyword of the event file: the fields it writes, and that it writes nothing else.
TEST(EF_Events, EveryKeywordWritesItsOwnFieldsOnly) {
    // A name keyword stores the value's first item; a root keyword keeps only the last part of its
    // path ("event/rain/x.r2c" gives "x.r2c"). A discarded keyword is accepted but writes nothing.
    // :kenueflg writes ensimflg too, and :clutterfile and :griddedmodelfile share slot 12.
    enum Kind { integer, real, flag, name, root, discarded };
    struct Case { const char* keyword; Kind kind; std::vector<std::string> fields; };
    const auto slot = [](int n) { return std::vector<std::string>{SlotName(n)}; };
    const std::vector<Case> cases = {
        {":year", integer, {"year"}},
        {":month", integer, {"month"}},
        {":day", integer, {"day"}},
        {":hour", integer, {"hour"}},
        {":intsoilmoisture", real, {"intSoilMoisture"}},
        {":rainconvfactor", real, {"rainConvFactor"}},
        {":eventprecipscalefactor", real, {"eventPrecipScaleFactor"}},
        {":precipscalefactor", real, {"precipScaleFactor"}},
        {":eventsnowscalefactor", real, {"eventSnowScaleFactor"}},
        {":snowscalefactor", real, {"snowScaleFactor"}},
        {":eventtempscalefactor", real, {"eventTempScaleFactor"}},
        {":tempscalefactor", real, {"tempScaleFactor"}},
        {":disaggregate", real, {"disaggregate"}},
        {":hoursraindata", real, {"hoursRainData"}},
        {":hoursflowdata", real, {"hoursFlowData"}},
        {":deltat_report", integer, {"deltatReport"}},
        {":spinupevents", integer, {"spinupEvents"}},
        {":noeventstofollow", integer, {"noEventsToFollow"}},
        {":snwflg", flag, {"snwflg"}},
        {":sedflg", flag, {"sedflg"}},
        {":vapflg", flag, {"vapflg"}},
        {":smrflg", flag, {"smrflg"}},
        {":resinflg", flag, {"resinflg"}},
        {":tbcflg", flag, {"tbcflg"}},
        {":resumflg", flag, {"resumflg"}},
        {":contflg", flag, {"contflg"}},
        {":routeflg", flag, {"routeflg"}},
        {":crseflg", flag, {"crseflg"}},
        {":ensimflg", flag, {"ensimflg"}},
        {":kenueflg", flag, {"kenueflg", "ensimflg"}},
        {":picflg", flag, {"picflg"}},
        {":wetflg", flag, {"wetflg"}},
        {":modelflg", flag, {"modelflg"}},
        {":shdflg", flag, {"shdflg"}},
        {":trcflg", flag, {"trcflg"}},
        {":frcflg", flag, {"frcflg"}},
        {":initflg", flag, {"initflg"}},
        {":grdflg", flag, {"grdflg"}},
        {":ntrlflg", flag, {"ntrlflg"}},
        {":nudgeflg", flag, {"nudgeflg"}},
        {":resetflg", flag, {"resetflg"}},
        {":hdrflg", flag, {"hdrflg"}},
        {":divertflg", flag, {"divertflg"}},
        {":pafflg", flag, {"pafflg"}},
        {":fliflg", flag, {"fliflg"}},
        {":lakeflg", flag, {"lakeflg"}},
        {":iceflg", flag, {"iceflg"}},
        {":icerivflg", flag, {"icerivflg"}},
        {":icelakeflg", flag, {"icelakeflg"}},
        {":tb0flg", flag, {"tb0flg"}},
        {":xmlflg", flag, {"xmlflg"}},
        {":nbsflg", flag, {"nbsflg"}},
        {":fewsflg", flag, {"fewsflg"}},
        {":basinfilename", root, slot(1)},
        {":parfilename", root, slot(2)},
        {":pointdatalocations", name, slot(3)},
        {":pointprecip", name, slot(5)},
        {":streamflowdatafile", name, slot(6)},
        {":reservoirreleasefile", name, slot(7)},
        {":reservoirinflowfile", name, slot(8)},
        {":radarfile", name, slot(9)},
        {":griddedrainfile", name, slot(10)},
        {":rawradarfile", name, slot(11)},
        {":clutterfile", name, slot(12)},
        {":griddedmodelfile", name, slot(12)},
        {":snowcoverdepletioncurve", name, slot(13)},
        {":pointtemps", name, slot(14)},
        {":griddedtemperaturefile", name, slot(15)},
        {":griddednetradiation", name, slot(19)},
        {":pointnetradiation", name, slot(20)},
        {":griddedhumidity", name, slot(21)},
        {":griddedwind", discarded, {}},
        {":griddedlongwave", name, slot(23)},
        {":griddedshortwave", name, slot(24)},
        {":griddedatmpressure", name, slot(25)},
        {":pointhumidity", name, slot(26)},
        {":pointwind", discarded, {}},
        {":pointlongwave", name, slot(28)},
        {":pointshortwave", name, slot(29)},
        {":pointatmpressure", name, slot(30)},
        {":griddedrunoff", name, slot(31)},
        {":griddedrecharge", name, slot(32)},
        {":griddedleakage", name, slot(33)},
        {":griddedsnowfile", name, slot(34)},
        {":snowcoursefile", name, slot(35)},
        {":griddedinitsnowweq", name, slot(36)},
        {":griddedinitsoilmoisture", name, slot(37)},
        {":griddedinitlzs", name, slot(38)},
        {":pointsoilmoisture", name, slot(39)},
        {":waterqualitydatafile", name, slot(40)},
        {":channelparfile", name, slot(41)},
        {":pointsnow", name, slot(44)},
        {":pointdrain", name, slot(45)},
        {":pointdsnow", name, slot(46)},
        {":griddedsnow", name, slot(47)},
        {":griddeddrain", name, slot(48)},
        {":griddeddsnow", name, slot(49)},
        {":initlakelevel", name, slot(50)},
        {":griddedevaporation", name, slot(51)},
        {":diversionflowfile", name, slot(52)},
        {":observedlakelevel", name, slot(53)},
        {":observedswe", name, slot(54)},
        {":flowinit", name, slot(55)},
        {":pointwindspd", name, slot(56)},
        {":pointwinddir", name, slot(57)},
        {":griddedwindspd", name, slot(58)},
        {":griddedwinddir", name, slot(59)},
        {":climatenormalsdiff", name, slot(60)},
        {":griddeddailydifference", name, slot(62)},
        {":pointhourlyprecip", name, slot(63)},
        {":pointdailyprecip", name, slot(64)},
        {":griddedhourlyprecip", name, slot(65)},
        {":griddeddailyprecip", name, slot(68)},
    };
    // The value written after each kind of keyword, with more words that must be ignored, and
    // what it stores.
    struct Value { const char* line; std::string stored; };
    // Each line carries a second word that must not be stored, and the real starts with a tab to
    // show leading blanks are skipped. "yes" stores only "y". The backslash in the name line is
    // kept, since only a slash ends an item.
    const auto valueOf = [](Kind k) -> Value {
        switch (k) {
            case integer: return {"  2004 more words", "2004"};
            case real: return {"\t2.5e-1 12", std::to_string(0.25f)};
            case flag: return {"yes no", "y"};
            case name: return {"rain\\x.r2c second.r2c", Padded("rain\\x.r2c", 60)};
            case root: return {"event/rain/x.r2c second.r2c", Padded("x.r2c", 60)};
            case discarded: return {"event/wind.r2c", ""};
        }
        // Reached only for a value outside the enum.
        return {};
    };

    // Index 0 is unused, since slots count from 1.
    std::vector<bool> slotWritten(kEventFileNameSlots + 1, false);
    for (const Case& c : cases) {
        EventParam e = Sentinels();
        auto expected = Snapshot(e);
        const Value v = valueOf(c.kind);
        for (const std::string& field : c.fields) {
            Set(expected, field, v.stored);
            // The slot number starts after the 10 characters of "fileNames(", and stoul stops at
            // the closing parenthesis.
            if (field.rfind("fileNames(", 0) == 0) slotWritten[std::stoul(field.substr(10))] = true;
        }
        EXPECT_EQ(1, Parse(e, c.keyword, v.line)) << c.keyword;
        EXPECT_EQ("", Differences(expected, Snapshot(e))) << c.keyword;

        // A blank value is refused and changes nothing.
        EventParam blank = Sentinels();
        // Every keyword, the discarded ones included, refuses a blank value with -1 and writes
        // nothing.
        EXPECT_EQ(-1, Parse(blank, c.keyword, " \t  ")) << c.keyword;
        EXPECT_EQ("", Differences(Snapshot(Sentinels()), Snapshot(blank))) << c.keyword;
    }
    // The slots no keyword of the event file sets.
    std::vector<int> unwritten;
    for (int s = 1; s <= kEventFileNameSlots; ++s)
        if (!slotWritten[static_cast<std::size_t>(s)]) unwritten.push_back(s);
    // A keyword added later that writes one of these slots changes this list.
    EXPECT_EQ((std::vector<int>{4, 16, 17, 18, 22, 27, 42, 43, 61, 66, 67}), unwritten);
}

TEST(EF_Events, ValuesAsWritten) {
    struct Case { const char* keyword; std::string value; int status; std::string field; std::string stored; };
    const std::string seventy(70, 'f');
    // An empty value returns -1, while "," and "/" return 1 but store nothing, because the item
    // read is empty. "1.5D2" is read with a D exponent as 150. A quoted value is still split at
    // its first blank, while quotes keep a slash that would otherwise end the item. Names are cut
    // to 60 characters. Only the root keywords refuse "/".
    const Case cases[] = {
        //  keyword            value                 status  field           stored
        {":year",           "2004",                   1, "year",            "2004"},
        {":year",           "-3",                     1, "year",            "-3"},
        {":year",           "",                      -1, "year",            "-77"},
        {":year",           ",",                      1, "year",            "-77"},   // empty item
        {":year",           "/",                      1, "year",            "-77"},   // slash ends the read
        {":year",           "7,8",                    1, "year",            "7"},
        {":hoursraindata",  "12",                     1, "hoursRainData",   std::to_string(12.0f)},
        {":rainconvfactor", "1.5D2",                  1, "rainConvFactor",  std::to_string(150.0f)},
        {":rainconvfactor", "-.5",                    1, "rainConvFactor",  std::to_string(-0.5f)},
        {":snwflg",         "n",                      1, "snwflg",          "n"},
        {":snwflg",         "'a b'",                  1, "snwflg",          "a"},
        {":snwflg",         ",",                      1, "snwflg",          "#"},
        {":radarfile",      seventy,                  1, SlotName(9),       seventy.substr(0, 60)},
        {":radarfile",      "'my dir/radar file.r2c'", 1, SlotName(9),      Padded("my", 60)},  // split at the blank first
        {":radarfile",      "\"my radar.r2c\"",       1, SlotName(9),       Padded("my", 60)},
        {":radarfile",      "a.r2c,b.r2c",            1, SlotName(9),       Padded("a.r2c", 60)},
        {":radarfile",      "/",                      1, SlotName(9),       Padded("old 9", 60)},
        {":radarfile",      "dir/x.r2c",              1, SlotName(9),       Padded("dir", 60)},  // a slash ends the item
        {":radarfile",      "'dir/x.r2c'",            1, SlotName(9),       Padded("dir/x.r2c", 60)},
        {":basinfilename",  "/",                     -1, SlotName(1),       Padded("old 1", 60)},  // no root
        {":basinfilename",  "basin\\bsn.r2c",         1, SlotName(1),       Padded("basin\\bsn.r2c", 60)},
        {":parfilename",    "../par/model.par",       1, SlotName(2),       Padded("model.par", 60)},
        {":noeventstofollow", "3",                    1, "noEventsToFollow", "3"},
    };
    for (const Case& c : cases) {
        EventParam e = Sentinels();
        auto expected = Snapshot(e);
        Set(expected, c.field, c.stored);
        EXPECT_EQ(c.status, Parse(e, c.keyword, c.value)) << c.keyword << " " << c.value;
        EXPECT_EQ("", Differences(expected, Snapshot(e))) << c.keyword << " " << c.value;
    }
}

// A later keyword overwrites an earlier one. Here :ensimflg after :kenueflg replaces the "n" that
// :kenueflg also wrote there, and the second file in slot 12 replaces the first.
TEST(EF_Events, KeywordsInSequence) {
    EventParam e;
    InitEventParam(e);
    EXPECT_EQ(1, Parse(e, ":kenueflg", "n"));
    EXPECT_EQ(1, Parse(e, ":ensimflg", "y"));
    EXPECT_TRUE(e.kenueflg == "n");
    EXPECT_TRUE(e.ensimflg == "y");

    EXPECT_EQ(1, Parse(e, ":clutterfile", "clutter.r2c"));
    EXPECT_EQ(1, Parse(e, ":griddedmodelfile", "model.r2c"));
    EXPECT_TRUE(e.fileNames(12) == "model.r2c");

    EXPECT_EQ(1, Parse(e, ":year", "2004"));
    EXPECT_EQ(1, Parse(e, ":year", "2005"));
    EXPECT_EQ(2005, e.year);

    // Trailing blanks of the key do not matter; only keyLen characters of the keyword count.
    std::string value = "9";
    // keyLen 9 takes ":month" with three trailing blanks, which still matches; keyLen 4 reads
    // ":dayxyz" as ":day".
    EXPECT_EQ(1, ParseEventParam(e, ":month   ", 9, value));
    EXPECT_EQ(9, e.month);
    value = "11";
    EXPECT_EQ(1, ParseEventParam(e, ":dayxyz", 4, value));
    EXPECT_EQ(11, e.day);
}

// A number that cannot be read ends the run with Fatal kInputError rather than returning -1, and
// the message names the keyword and the value. "99999999999" is beyond the 32-bit range.
TEST(EF_Events, UnreadableValuesEndTheRun) {
    struct Case { const char* keyword; const char* value; };
    const Case cases[] = {
        {":year", "12.5"},          // a point in an integer
        {":year", "20o4"},
        {":year", "99999999999"},   // beyond 32 bits
        {":deltat_report", "1e3"},
        {":rainconvfactor", "x1"},
        {":hoursflowdata", "1.2.3"},
    };
    for (const Case& c : cases) {
        EventParam e = Sentinels();
        try {
            Parse(e, c.keyword, c.value);
            ADD_FAILURE() << c.keyword << " " << c.value << " was accepted";
        } catch (const Fatal& f) {
            EXPECT_EQ(Fatal::kInputError, f.exitStatus());
            const std::string message = f.what();
            EXPECT_NE(std::string::npos, message.find(c.keyword)) << message;
            EXPECT_NE(std::string::npos, message.find(c.value)) << message;
        }
    }
}

// Captures what goes to std::cout while it lives.
class CoutCapture {
public:
    // buffer_ is declared before old_, so it exists when the initialiser takes its rdbuf and swaps
    // it into std::cout.
    CoutCapture() : old_(std::cout.rdbuf(buffer_.rdbuf())) {}
    // The destructor body runs before buffer_ is destroyed, so std::cout never holds a dead
    // buffer.
    ~CoutCapture() { std::cout.rdbuf(old_); }
    std::string Text() const { return buffer_.str(); }

private:
    std::ostringstream buffer_;
    std::streambuf* old_;
};

// An unknown key prints an explanation with the key, cut to keyLen characters, after a blank. It
// then throws Fatal with kStop and a fixed message, and leaves the record untouched. ":endheader"
// is not an event keyword, and keyLen 0 prints an empty key line.
TEST(EF_Events, UnknownKeywordExplainsAndStops) {
    struct Case { std::string keyword; int keyLen; std::string keyLine; };
    const Case cases[] = {
        {":YEAR", 5, " :YEAR"},          // not folded by the caller
        {":years", 6, " :years"},
        {":year", 3, " :ye"},            // only keyLen characters form the key
        {":endheader", 10, " :endheader"},
        {":year", 0, ""},                // an empty key
    };
    for (const Case& c : cases) {
        EventParam e = Sentinels();
        std::string value = "2004";
        std::string text;
        try {
            CoutCapture capture;
            // The inner catch reads the text before the exception leaves the outer block, whose
            // exit destroys the capture and restores std::cout.
            try {
                ParseEventParam(e, c.keyword, c.keyLen, value);
            } catch (...) {
                text = capture.Text();
                throw;
            }
            ADD_FAILURE() << c.keyword << " was accepted";
        } catch (const Fatal& f) {
            EXPECT_EQ(Fatal::kStop, f.exitStatus());
            EXPECT_STREQ("Program aborted in EF_module @ 2763", f.what());
        }
        const std::string expected = "\n" + c.keyLine + "\n" +
                                     " This key word is not recognized\n"
                                     " Please update this program\n"
                                     " to the latest version\n"
                                     "\n"
                                     " If this exec is an older version & you would\n"
                                     " like to use it on a newer event file that has\n"
                                     " keywords that have been added since this exec\n"
                                     " was built, please edit the event files to\n"
                                     " delete these unrecognized lines\n"
                                     " !!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!\n"
                                     "\n";
        EXPECT_EQ(expected, text) << c.keyword;
        // The rejected keyword wrote no field.
        EXPECT_EQ("", Differences(Snapshot(Sentinels()), Snapshot(e)));
    }
}

}  // namespace
