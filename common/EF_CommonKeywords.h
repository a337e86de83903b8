#pragma once
// Keywords common to every EnSim header (file type, application, author, dates, version, name,
// attribute names, coordinate system), and small tests offered to readers of these files.
//
// The parsers follow the keyword-parser contract of EF_Keywords.h. They come in twins, one for
// grid headers (R2CParam) and one for table headers (TB0Param); the chains of the grid and table
// parsers end in them, the EnSim parser first, then the coordinate-system parser.

#include <string>
#include <string_view>

#include "EF_Records.h"

// ":filetype" (type word "r2c"), ":application", ":writtenby", ":creationdate", ":datatype",
// ":version", ":name", ":attributename" into header.ensim.
int ParseEnSimParam(R2CParam& header, std::string_view keyword, int keyLen, std::string& subString);
// The same keywords for a table header; the type word must be "tb0".
int ParseEnSimParamTB0(TB0Param& header, std::string_view keyword, int keyLen, std::string& subString);

// ":projection", ":ellipsoid", ":zone" into header.coordSys.
int ParseCoordSysParam(R2CParam& header, std::string_view keyword, int keyLen, std::string& subString);
int ParseCoordSysParamTB0(TB0Param& header, std::string_view keyword, int keyLen, std::string& subString);

// True when the projection (its first 12 characters) is "latlong" in any case.
bool IsLatLong(std::string_view projection);
// True when the file name (its first 256 characters) ends in "r2c" / "tb0", in any case.
bool IsFileTypeR2C(std::string_view fileName);
bool IsFileTypeTB0(std::string_view fileName);
// True when the text begins with "y" or "t", in any case.
bool GetBoolean(std::string_view text);
