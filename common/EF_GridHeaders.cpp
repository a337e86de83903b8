/*
 * Parses the header keywords of each gridded kind by chaining keyword tables, from the most
 * specific record to the shared ones. A kind's parser walks its own table with ParseKeywordTable.
 * Only when the key is none of its keywords does it pass the line on to ParseR2CParam with the
 * embedded grid record, which walks the grid table before the EnSim and coordinate-system parsers.
 * The first table that knows a keyword decides its status, so a keyword listed early hides any
 * later one with the same literal.
 */
#include "EF_GridHeaders.h"

#include "EF_CommonKeywords.h"
#include "EF_Keywords.h"

namespace {

// Every entry fills one field from the first word of the line's rest, and none has a special
// routine. A missing value therefore gives kKeywordRejected, and the field keeps its value.
constexpr KeywordEntry<R2CParam> kR2CKeywords[] = {
    {":xcount", [](R2CParam& h) { return TargetOf(h.xCount); }},
    {":ycount", [](R2CParam& h) { return TargetOf(h.yCount); }},
    {":xdelta", [](R2CParam& h) { return TargetOf(h.xDelta); }},
    {":ydelta", [](R2CParam& h) { return TargetOf(h.yDelta); }},
    {":xorigin", [](R2CParam& h) { return TargetOf(h.xOrigin); }},
    {":yorigin", [](R2CParam& h) { return TargetOf(h.yOrigin); }},
    {":angle", [](R2CParam& h) { return TargetOf(h.angle); }},
    {":unitconversion", [](R2CParam& h) { return TargetOf(h.unitConversion); }},
    {":surveydate", [](R2CParam& h) { return TargetOf(h.surveyDate); }},
    {":surveytime", [](R2CParam& h) { return TargetOf(h.surveyTime); }},
};

constexpr KeywordEntry<ShedParam> kShedKeywords[] = {
    {":sourcefilename", [](ShedParam& h) { return TargetOf(h.sourceFileName); }},
    {":nominalgridsize_al", [](ShedParam& h) { return TargetOf(h.nominalGridSize_AL); }},
    {":contourinterval", [](ShedParam& h) { return TargetOf(h.contourInterval); }},
    {":classcount", [](ShedParam& h) { return TargetOf(h.classCount); }},
    {":elevconversion", [](ShedParam& h) { return TargetOf(h.elevConversion); }},
    {":numriverclasses", [](ShedParam& h) { return TargetOf(h.numRiverClasses); }},
    {":totalnumofgrids", [](ShedParam& h) { return TargetOf(h.totalNumOfGrids); }},
    {":numgridsinbasin", [](ShedParam& h) { return TargetOf(h.numGridsInBasin); }},
    {":debuggridno", [](ShedParam& h) { return TargetOf(h.debugGridNo); }},
};

// A rain grid keeps its name in the grid part, so its EnSim name stays at the default.
constexpr KeywordEntry<RainParam> kRainKeywords[] = {
    {":name", [](RainParam& h) { return TargetOf(h.grid.name); }},
    {":attributeunits", [](RainParam& h) { return TargetOf(h.grid.attributeUnits); }},
};

constexpr KeywordEntry<SWEParam> kSWEKeywords[] = {
    {":initheatdeficit", [](SWEParam& h) { return TargetOf(h.initHeatDeficit); }},
};

}  // namespace

int ParseR2CParam(R2CParam& header, std::string_view keyword, int keyLen, std::string& subString) {
    int status = ParseKeywordTable(kR2CKeywords, header, keyword, keyLen, subString);
    // Only an unknown key falls through to the next parser. A rejected keyword stops here, so an
    // ":xcount" line without a value returns -1 instead of reaching the EnSim or coordinate-system
    // parsers.
    if (status == kKeywordUnknown) status = ParseEnSimParam(header, keyword, keyLen, subString);
    if (status == kKeywordUnknown) status = ParseCoordSysParam(header, keyword, keyLen, subString);
    return status;
}

int ParseShedParam(ShedParam& header, std::string_view keyword, int keyLen, std::string& subString) {
    const int status = ParseKeywordTable(kShedKeywords, header, keyword, keyLen, subString);
    if (status != kKeywordUnknown) return status;
    return ParseR2CParam(header.grid, keyword, keyLen, subString);
}

int ParseRainParam(RainParam& header, std::string_view keyword, int keyLen, std::string& subString) {
    const int status = ParseKeywordTable(kRainKeywords, header, keyword, keyLen, subString);
    // Returning on any known status keeps a rejected ":name" from being tried again by the grid
    // and EnSim parsers.
    if (status != kKeywordUnknown) return status;
    return ParseR2CParam(header.grid, keyword, keyLen, subString);
}

// Temperature and GSM headers add no keywords of their own, so their parsers are the grid parser
// applied to the embedded grid record.
int ParseTempParam(TempParam& header, std::string_view keyword, int keyLen, std::string& subString) {
    return ParseR2CParam(header.grid, keyword, keyLen, subString);
}

int ParseGSMParam(GSMParam& header, std::string_view keyword, int keyLen, std::string& subString) {
    return ParseR2CParam(header.grid, keyword, keyLen, subString);
}

int ParseSWEParam(SWEParam& header, std::string_view keyword, int keyLen, std::string& subString) {
    const int status = ParseKeywordTable(kSWEKeywords, header, keyword, keyLen, subString);
    if (status != kKeywordUnknown) return status;
    return ParseR2CParam(header.grid, keyword, keyLen, subString);
}
