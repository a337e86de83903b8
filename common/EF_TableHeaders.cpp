/*
 * Routes one header keyword of a table (tb0) file to the record field it sets, for several table
 * kinds. ParseTB0Param tries its own keyword table first, then the common EnSim keywords, then the
 * coordinate-system keywords. It moves on only while the status is kKeywordUnknown, so the first
 * parser that knows the keyword wins. ParseFlowParam puts its own two keywords in front of that
 * chain; the other kinds hand every keyword to the table part they hold.
 */
#include "EF_TableHeaders.h"

#include "EF_CommonKeywords.h"
#include "EF_Keywords.h"

namespace {

// A table's name goes into its own 30-character field; the EnSim name stays at the default.
constexpr KeywordEntry<TB0Param> kTB0Keywords[] = {
    {":deltat", [](TB0Param& h) { return TargetOf(h.deltaT); }},
    {":unitconversion", [](TB0Param& h) { return TargetOf(h.unitConversion); }},
    {":name", [](TB0Param& h) { return TargetOf(h.name); }},
};

// Each entry pairs a keyword with a lambda returning the FlowParam field it fills.
constexpr KeywordEntry<FlowParam> kFlowKeywords[] = {
    {":routingdeltat", [](FlowParam& h) { return TargetOf(h.routingDeltaT); }},
    {":fillflag", [](FlowParam& h) { return TargetOf(h.fillFlag); }},
};

}  // namespace

int ParseTB0Param(TB0Param& header, std::string_view keyword, int keyLen, std::string& subString) {
    int status = ParseKeywordTable(kTB0Keywords, header, keyword, keyLen, subString);
    // Each later parser runs only when every earlier one left the keyword unknown.
    if (status == kKeywordUnknown) status = ParseEnSimParamTB0(header, keyword, keyLen, subString);
    if (status == kKeywordUnknown) status = ParseCoordSysParamTB0(header, keyword, keyLen, subString);
    return status;
}

int ParseFlowParam(FlowParam& header, std::string_view keyword, int keyLen, std::string& subString) {
    const int status = ParseKeywordTable(kFlowKeywords, header, keyword, keyLen, subString);
    // A failure status ends the search just as a success does, so a bad :fillflag value is never
    // retried as a table keyword.
    if (status != kKeywordUnknown) return status;
    return ParseTB0Param(header.table, keyword, keyLen, subString);
}

// The kinds without keywords of their own are their table part.
int ParseTemp2Param(Temp2Param& header, std::string_view keyword, int keyLen, std::string& subString) {
    return ParseTB0Param(header.table, keyword, keyLen, subString);
}

int ParseRagParam(RagParam& header, std::string_view keyword, int keyLen, std::string& subString) {
    return ParseTB0Param(header.table, keyword, keyLen, subString);
}

int ParseResvParam(ResvParam& header, std::string_view keyword, int keyLen, std::string& subString) {
    return ParseTB0Param(header.table, keyword, keyLen, subString);
}

int ParseResvInParam(ResvInParam& header, std::string_view keyword, int keyLen, std::string& subString) {
    return ParseTB0Param(header.table, keyword, keyLen, subString);
}

int ParseDivParam(DivParam& header, std::string_view keyword, int keyLen, std::string& subString) {
    return ParseTB0Param(header.table, keyword, keyLen, subString);
}

int ParseCourseParam(CourseParam& header, std::string_view keyword, int keyLen, std::string& subString) {
    return ParseTB0Param(header.table, keyword, keyLen, subString);
}

int ParseLvlParam(LvlParam& header, std::string_view keyword, int keyLen, std::string& subString) {
    return ParseTB0Param(header.table, keyword, keyLen, subString);
}
