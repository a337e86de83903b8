#pragma once
// Parsers of gridded (r2c) file headers. Each kind's parser tests its own keywords and hands the
// others to ParseR2CParam, which tests the grid keywords and ends the chain in the common EnSim
// and coordinate-system keywords.

#include <string>
#include <string_view>

#include "EF_Records.h"

// ":xcount", ":ycount", ":xdelta", ":ydelta", ":xorigin", ":yorigin", ":angle",
// ":unitconversion", ":surveydate", ":surveytime"; then ParseEnSimParam, ParseCoordSysParam.
int ParseR2CParam(R2CParam& header, std::string_view keyword, int keyLen, std::string& subString);

// ":sourcefilename", ":nominalgridsize_al", ":contourinterval", ":classcount",
// ":elevconversion", ":numriverclasses", ":totalnumofgrids", ":numgridsinbasin", ":debuggridno".
int ParseShedParam(ShedParam& header, std::string_view keyword, int keyLen, std::string& subString);
// ":name" and ":attributeunits" into the grid part (not the EnSim name).
int ParseRainParam(RainParam& header, std::string_view keyword, int keyLen, std::string& subString);
int ParseTempParam(TempParam& header, std::string_view keyword, int keyLen, std::string& subString);
int ParseGSMParam(GSMParam& header, std::string_view keyword, int keyLen, std::string& subString);
// ":initheatdeficit".
int ParseSWEParam(SWEParam& header, std::string_view keyword, int keyLen, std::string& subString);
