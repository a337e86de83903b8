/*
 * Maps each event-file keyword to the EventParam member it fills, through one table whose entries
 * carry a variant target. A target is an integer or real field, a one-character flag that may also
 * be copied into a second flag, a numbered file-name slot, a slot that keeps only the path's last
 * component, or nothing. ParseEventParam finds the entry by a linear scan and stops the program on
 * an unknown keyword. It then takes only the first word of the value, which std::visit routes to
 * the matching store. InitEventParam sets only the start time, report step and spin-up count, so
 * calling it after parsing would overwrite those values.
 */
#include "EF_Events.h"

#include <iostream>
#include <type_traits>
#include <variant>

#include "EF_Keywords.h"
#include "EF_ParseUtilities.h"
#include "Fatal.h"

namespace {

// What a keyword's value goes into.
struct IntegerField { std::int32_t EventParam::*field; };
// Pointer-to-member targets let one table entry name any EventParam field of the matching type.
struct RealField { float EventParam::*field; };
struct FlagField {
    EventFlag EventParam::*field;
    // Only ":kenueflg" sets this; its value is copied into ensimflg after it has been stored.
    EventFlag EventParam::*alsoField = nullptr;  // a second flag that follows the first
};
// Slot numbers are indices into EventParam::fileNames, counted from 1. Slots the table never
// names, such as 4, 16 to 18 or 22, are never set by this parser.
struct FileNameSlot { int slot; };
// The root comes from ExtractFileNameRoot, and an empty root rejects the line.
struct FileNameRootSlot { int slot; };  // stores the last component of the path only
// Used by ":griddedwind" and ":pointwind": the first word is still taken, but nothing is stored.
struct Discarded {};                    // accepted, stored nowhere

using EventTarget = std::variant<IntegerField, RealField, FlagField, FileNameSlot, FileNameRootSlot, Discarded>;

struct EventKeyword {
    std::string_view keyword;
    EventTarget target;
};

using P = EventParam;

// The event file's whole vocabulary. No two keywords are equal, so the order does not matter.
const EventKeyword kEventKeywords[] = {
    {":year", IntegerField{&P::year}},
    {":month", IntegerField{&P::month}},
    {":day", IntegerField{&P::day}},
    {":hour", IntegerField{&P::hour}},
    {":intsoilmoisture", RealField{&P::intSoilMoisture}},
    {":rainconvfactor", RealField{&P::rainConvFactor}},
    {":eventprecipscalefactor", RealField{&P::eventPrecipScaleFactor}},
    {":precipscalefactor", RealField{&P::precipScaleFactor}},
    {":eventsnowscalefactor", RealField{&P::eventSnowScaleFactor}},
    {":snowscalefactor", RealField{&P::snowScaleFactor}},
    {":eventtempscalefactor", RealField{&P::eventTempScaleFactor}},
    {":tempscalefactor", RealField{&P::tempScaleFactor}},
    {":disaggregate", RealField{&P::disaggregate}},
    {":hoursraindata", RealField{&P::hoursRainData}},
    {":hoursflowdata", RealField{&P::hoursFlowData}},
    {":deltat_report", IntegerField{&P::deltatReport}},
    {":spinupevents", IntegerField{&P::spinupEvents}},
    {":noeventstofollow", IntegerField{&P::noEventsToFollow}},

    {":snwflg", FlagField{&P::snwflg}},
    {":sedflg", FlagField{&P::sedflg}},
    {":vapflg", FlagField{&P::vapflg}},
    {":smrflg", FlagField{&P::smrflg}},
    {":resinflg", FlagField{&P::resinflg}},
    {":tbcflg", FlagField{&P::tbcflg}},
    {":resumflg", FlagField{&P::resumflg}},
    {":contflg", FlagField{&P::contflg}},
    {":routeflg", FlagField{&P::routeflg}},
    {":crseflg", FlagField{&P::crseflg}},
    {":ensimflg", FlagField{&P::ensimflg}},
    // Older event files switch the EnSim output with this keyword alone.
    {":kenueflg", FlagField{&P::kenueflg, &P::ensimflg}},
    {":picflg", FlagField{&P::picflg}},
    {":wetflg", FlagField{&P::wetflg}},
    {":modelflg", FlagField{&P::modelflg}},
    {":shdflg", FlagField{&P::shdflg}},
    {":trcflg", FlagField{&P::trcflg}},
    {":frcflg", FlagField{&P::frcflg}},
    {":initflg", FlagField{&P::initflg}},
    {":grdflg", FlagField{&P::grdflg}},
    {":ntrlflg", FlagField{&P::ntrlflg}},
    {":nudgeflg", FlagField{&P::nudgeflg}},
    {":resetflg", FlagField{&P::resetflg}},
    {":hdrflg", FlagField{&P::hdrflg}},
    {":divertflg", FlagField{&P::divertflg}},
    {":pafflg", FlagField{&P::pafflg}},
    {":fliflg", FlagField{&P::fliflg}},
    {":lakeflg", FlagField{&P::lakeflg}},
    {":iceflg", FlagField{&P::iceflg}},
    {":icerivflg", FlagField{&P::icerivflg}},
    {":icelakeflg", FlagField{&P::icelakeflg}},
    {":tb0flg", FlagField{&P::tb0flg}},
    {":xmlflg", FlagField{&P::xmlflg}},
    {":nbsflg", FlagField{&P::nbsflg}},
    {":fewsflg", FlagField{&P::fewsflg}},

    {":basinfilename", FileNameRootSlot{1}},
    {":parfilename", FileNameRootSlot{2}},
    {":pointdatalocations", FileNameSlot{3}},
    {":pointprecip", FileNameSlot{5}},
    {":streamflowdatafile", FileNameSlot{6}},
    {":reservoirreleasefile", FileNameSlot{7}},
    {":reservoirinflowfile", FileNameSlot{8}},
    {":radarfile", FileNameSlot{9}},
    {":griddedrainfile", FileNameSlot{10}},
    {":rawradarfile", FileNameSlot{11}},
    // The clutter file and the gridded model file share one slot: the later line wins.
    {":clutterfile", FileNameSlot{12}},
    {":griddedmodelfile", FileNameSlot{12}},
    {":snowcoverdepletioncurve", FileNameSlot{13}},
    {":pointtemps", FileNameSlot{14}},
    {":griddedtemperaturefile", FileNameSlot{15}},
    {":griddednetradiation", FileNameSlot{19}},
    {":pointnetradiation", FileNameSlot{20}},
    {":griddedhumidity", FileNameSlot{21}},
    {":griddedwind", Discarded{}},
    {":griddedlongwave", FileNameSlot{23}},
    {":griddedshortwave", FileNameSlot{24}},
    {":griddedatmpressure", FileNameSlot{25}},
    {":pointhumidity", FileNameSlot{26}},
    {":pointwind", Discarded{}},
    {":pointlongwave", FileNameSlot{28}},
    {":pointshortwave", FileNameSlot{29}},
    {":pointatmpressure", FileNameSlot{30}},
    {":griddedrunoff", FileNameSlot{31}},
    {":griddedrecharge", FileNameSlot{32}},
    {":griddedleakage", FileNameSlot{33}},
    {":griddedsnowfile", FileNameSlot{34}},
    {":snowcoursefile", FileNameSlot{35}},
    {":griddedinitsnowweq", FileNameSlot{36}},
    {":griddedinitsoilmoisture", FileNameSlot{37}},
    {":griddedinitlzs", FileNameSlot{38}},
    {":pointsoilmoisture", FileNameSlot{39}},
    {":waterqualitydatafile", FileNameSlot{40}},
    {":channelparfile", FileNameSlot{41}},
    {":pointsnow", FileNameSlot{44}},
    {":pointdrain", FileNameSlot{45}},
    {":pointdsnow", FileNameSlot{46}},
    {":griddedsnow", FileNameSlot{47}},
    {":griddeddrain", FileNameSlot{48}},
    {":griddeddsnow", FileNameSlot{49}},
    {":initlakelevel", FileNameSlot{50}},
    {":griddedevaporation", FileNameSlot{51}},
    {":diversionflowfile", FileNameSlot{52}},
    {":observedlakelevel", FileNameSlot{53}},
    {":observedswe", FileNameSlot{54}},
    {":flowinit", FileNameSlot{55}},
    {":pointwindspd", FileNameSlot{56}},
    {":pointwinddir", FileNameSlot{57}},
    {":griddedwindspd", FileNameSlot{58}},
    {":griddedwinddir", FileNameSlot{59}},
    {":climatenormalsdiff", FileNameSlot{60}},
    {":griddeddailydifference", FileNameSlot{62}},
    {":pointhourlyprecip", FileNameSlot{63}},
    {":pointdailyprecip", FileNameSlot{64}},
    {":griddedhourlyprecip", FileNameSlot{65}},
    {":griddeddailyprecip", FileNameSlot{68}},
};

// Returns the first entry that KeyMatches accepts with the caller's keyLen, or null when none
// does.
const EventKeyword* FindEventKeyword(std::string_view keyword, int keyLen) {
    for (const EventKeyword& entry : kEventKeywords)
        if (KeyMatches(keyword, keyLen, entry.keyword)) return &entry;
    return nullptr;
}

// One console record: a leading blank before its text; an empty record is an empty line.
void WriteRecord(std::string_view text) {
    // An empty text prints a bare newline rather than a lone blank.
    if (text.empty())
        std::cout << '\n';
    else
        std::cout << ' ' << text << '\n';
}

// Writes the explanation and flushes it so it appears before the stop, then raises. Because it
// never returns, ParseEventParam needs no separate handling for a null entry.
[[noreturn]] void StopOnUnknownKeyword(std::string_view key) {
    WriteRecord("");
    WriteRecord(key);
    WriteRecord("This key word is not recognized");
    WriteRecord("Please update this program");
    WriteRecord("to the latest version");
    WriteRecord("");
    WriteRecord("If this exec is an older version & you would");
    WriteRecord("like to use it on a newer event file that has");
    WriteRecord("keywords that have been added since this exec");
    WriteRecord("was built, please edit the event files to");
    WriteRecord("delete these unrecognized lines");
    WriteRecord("!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!");
    WriteRecord("");
    std::cout.flush();
    RaiseStop("Program aborted in EF_module @ 2763");
}

}  // namespace

// Only these six fields change. Flags, factors, file names and noEventsToFollow keep what the
// object holds, which in a fresh EventParam are its member initialisers. deltatReport becomes 1,
// unlike its in-class 0.
void InitEventParam(EventParam& header) {
    header.year = 0;
    header.month = 0;
    header.day = 0;
    header.hour = 0;
    header.deltatReport = 1;
    header.spinupEvents = 0;
}

int ParseEventParam(EventParam& header, std::string_view keyword, int keyLen, std::string& subString) {
    const EventKeyword* entry = FindEventKeyword(keyword, keyLen);
    if (entry == nullptr) StopOnUnknownKeyword(KeyOf(keyword, keyLen));

    // Only the first word of the value counts; the rest of the line is ignored.
    if (TakeFirstWord(subString) == 0) return kKeywordRejected;
    // This view points into the shared buffer, so it holds the word only until something refills
    // SharedKeywordBuffers.
    const std::string_view word = SharedKeywordBuffers().word.view();
    const std::string_view name = entry->keyword;

    // std::visit picks the branch for the entry's target type at compile time. Discarded matches
    // no branch and goes straight to kKeywordTaken.
    return std::visit(
        [&](const auto& target) -> int {
            using T = std::decay_t<decltype(target)>;
            if constexpr (std::is_same_v<T, IntegerField> || std::is_same_v<T, RealField>) {
                // Integer and real fields share one call because TargetOf is handed the member
                // itself; for example, ":hour 6" stores 6 into hour. A word that cannot be read as
                // the field's type raises Fatal.
                ReadKeywordValue(name, TargetOf(header.*target.field), word);
            } else if constexpr (std::is_same_v<T, FlagField>) {
                ReadKeywordValue(name, TargetOf(header.*target.field), word);
                // The copy follows the read, so ":kenueflg y" sets both kenueflg and ensimflg to
                // "y". A later ":ensimflg" line still overrides ensimflg.
                if (target.alsoField != nullptr) header.*target.alsoField = header.*target.field;
            } else if constexpr (std::is_same_v<T, FileNameSlot>) {
                // The word is stored as written, path included, with slot 3 going into
                // fileNames(3).
                ReadKeywordValue(name, TargetOf(header.fileNames(target.slot)), word);
            } else if constexpr (std::is_same_v<T, FileNameRootSlot>) {
                // The buffer is static: it persists across calls and is overwritten each time, so
                // nothing should keep its view after return.
                static FixedText<kKeywordWordWidth> root;
                // A zero return means no root was found; the line is rejected and the slot keeps
                // its old name.
                if (ExtractFileNameRoot(word, root) == 0) return kKeywordRejected;
                // Only the root goes into the slot, so a path ending in basin.shd stores
                // basin.shd.
                ReadKeywordValue(name, TargetOf(header.fileNames(target.slot)), root.view());
            }
            // Every branch that gets here, Discarded included, reports the value as taken.
            return kKeywordTaken;
        },
        entry->target);
}
