#pragma once
// Parsers of table (tb0) file headers. Each kind's parser tests its own keywords and hands the
// others to ParseTB0Param, which tests the table keywords and ends the chain in the common EnSim
// and coordinate-system keywords. Column keywords belong to the column-metadata parsers.

#include <string>
#include <string_view>

#include "EF_Records.h"

// ":deltat", ":unitconversion", ":name"; then ParseEnSimParamTB0, ParseCoordSysParamTB0.
int ParseTB0Param(TB0Param& header, std::string_view keyword, int keyLen, std::string& subString);

// ":routingdeltat", ":fillflag".
int ParseFlowParam(FlowParam& header, std::string_view keyword, int keyLen, std::string& subString);
int ParseTemp2Param(Temp2Param& header, std::string_view keyword, int keyLen, std::string& subString);
int ParseRagParam(RagParam& header, std::string_view keyword, int keyLen, std::string& subString);
int ParseResvParam(ResvParam& header, std::string_view keyword, int keyLen, std::string& subString);
int ParseResvInParam(ResvInParam& header, std::string_view keyword, int keyLen, std::string& subString);
int ParseDivParam(DivParam& header, std::string_view keyword, int keyLen, std::string& subString);
int ParseCourseParam(CourseParam& header, std::string_view keyword, int keyLen, std::string& subString);
int ParseLvlParam(LvlParam& header, std::string_view keyword, int keyLen, std::string& subString);
