#pragma once
// Column metadata of a table (tb0) header: the lines between ":ColumnMetaData" and
// ":EndColumnMetaData", one keyword per property and one value per column.
//
// The parsers follow the keyword-parser contract of EF_Keywords.h; `subString` is only read. The
// number of columns is declared nowhere: each line's word count sets colCount and the size of the
// array it fills (created anew, old contents lost). Values a slash or an empty item leaves unread
// hold 0 (numbers) or blanks (texts). A value that does not convert, or a line that holds fewer
// values than words (a quoted text with blanks), ends the run with an input error.

#include <string>
#include <string_view>

#include "EF_Records.h"

// ":columnlocationx", ":columnlocationy", ":columnlocationx1", ":columnlocationy1",
// ":columnname", ":columclasscount" (column types), ":columnunits" (which also recreates
// `elevation` filled with -999.0) and ":elevation".
int ParseTB0ColumnMetaData(TB0ColumnMetaData& header, std::string_view keyword, int keyLen, std::string& subString);

// The variants try their own keywords first and hand the others to ParseTB0ColumnMetaData on
// their `columns`.
// ":coeff1" to ":coeff4", ":value1".
int ParseFlowColumnMetaData(FlowColumnMetaData& header, std::string_view keyword, int keyLen, std::string& subString);
// ":coeff1" to ":coeff7" (the first five in double precision).
int ParseResvColumnMetaData(ResvColumnMetaData& header, std::string_view keyword, int keyLen, std::string& subString);
// ":value1".
int ParseDivColumnMetaData(DivColumnMetaData& header, std::string_view keyword, int keyLen, std::string& subString);
// ":value1".
int ParseResvInColumnMetaData(ResvInColumnMetaData& header, std::string_view keyword, int keyLen,
                              std::string& subString);
// No keywords of their own.
int ParseRagColumnMetaData(RagColumnMetaData& header, std::string_view keyword, int keyLen, std::string& subString);
int ParseLvlColumnMetaData(LvlColumnMetaData& header, std::string_view keyword, int keyLen, std::string& subString);
int ParseCourseColumnMetaData(CourseColumnMetaData& header, std::string_view keyword, int keyLen,
                              std::string& subString);
