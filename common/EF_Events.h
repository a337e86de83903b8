#pragma once
// The event record of a model run and the parser of the event file's keyword lines.
//
// An event file describes one simulation event in a keyword header: the start, the scale factors
// of the meteorological input, the one-character model switches, the names of the event's input
// files and the number of events that follow. The caller reads the file, splits each header line
// into its keyword (folded to lower case) and the rest, and passes them to ParseEventParam.

#include <cstdint>
#include <string>
#include <string_view>

#include "EF_Records.h"
#include "FixedText.h"

// Number of file-name slots; the event file sets slots 1 to 68.
constexpr int kEventFileNameSlots = 68;

using EventFileName = FixedText<60>;
using EventFlag = FixedText<1>;

// The file-name table, counted by slot number from 1 as the model numbers its input files:
// fileNames(1) is the basin file, fileNames(68) the gridded daily precipitation.
using EventFileNames = FixedList<EventFileName, kEventFileNameSlots>;

struct EventParam {
    // Numbers read as reals.
    float intSoilMoisture = 0.0f;
    float rainConvFactor = 0.0f;
    float eventPrecipScaleFactor = 0.0f;
    float precipScaleFactor = 0.0f;
    float eventSnowScaleFactor = 0.0f;
    float eventTempScaleFactor = 0.0f;
    float snowScaleFactor = 0.0f;
    float hoursRainData = 0.0f;
    float hoursFlowData = 0.0f;
    float tempScaleFactor = 0.0f;
    float disaggregate = 0.0f;

    // Counts and date parts.
    std::int32_t year = 0;
    std::int32_t month = 0;
    std::int32_t day = 0;
    std::int32_t hour = 0;
    std::int32_t deltatReport = 0;
    std::int32_t noEventsToFollow = 0;
    std::int32_t spinupEvents = 0;

    // The event flags: the one character written after each keyword.
    EventFlag snwflg;
    EventFlag sedflg;
    EventFlag vapflg;
    EventFlag smrflg;
    EventFlag resinflg;
    EventFlag tbcflg;
    EventFlag resumflg;
    EventFlag contflg;
    EventFlag routeflg;
    EventFlag crseflg;
    EventFlag ensimflg;
    EventFlag kenueflg;
    EventFlag picflg;
    EventFlag wetflg;
    EventFlag modelflg;
    EventFlag shdflg;
    EventFlag trcflg;
    EventFlag hdrflg;
    EventFlag frcflg;
    EventFlag initflg;
    EventFlag grdflg;
    EventFlag ntrlflg;
    EventFlag nudgeflg;
    EventFlag resetflg;
    EventFlag lakeflg;
    EventFlag iceflg;
    EventFlag icerivflg;
    EventFlag icelakeflg;
    EventFlag divertflg;
    EventFlag pafflg;
    EventFlag fliflg;
    EventFlag tb0flg;
    EventFlag xmlflg;
    EventFlag nbsflg;
    EventFlag fewsflg;

    EventFileNames fileNames;
};

// Sets the start to 0/0/0 hour 0, the report step to 1 and the spin-up events to 0; every
// other field keeps what it holds.
void InitEventParam(EventParam& header);

// Takes one keyword line of an event file. Returns 1 when the value was taken, -1 when the
// keyword's value is missing (or a basin or parameter file name has no root). A value that cannot
// be read as its field's type raises Fatal; an unrecognised keyword writes its explanation to the
// console and raises Fatal with the stop text "Program aborted in EF_module @ 2763".
int ParseEventParam(EventParam& header, std::string_view keyword, int keyLen, std::string& subString);
