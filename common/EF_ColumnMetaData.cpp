/*
 * Reads the column-metadata keywords of a table header into the header records. Each table pairs a
 * keyword with a routine stamped out from the Column template, which counts the words on the line,
 * recreates the matching array at that size, sets colCount and fills the array through a
 * free-format reader. It raises an input error when a line holds too few values or a value fails
 * to convert. Variant parsers try their own table first and pass any keyword they do not know to
 * the common table on their columns member. Kinds with no keywords of their own send every keyword
 * there.
 */
#include "EF_ColumnMetaData.h"

#include <cstddef>

#include "EF_Keywords.h"
#include "EF_ParseUtilities.h"
#include "Fatal.h"
#include "FreeFormat.h"

namespace {

// A keyword literal usable as a template argument, so each column entry's routine knows the
// keyword it reports in its error messages.
template <std::size_t N>
struct KeywordLiteral {
    char text[N]{};
    constexpr KeywordLiteral(const char (&literal)[N]) {
        for (std::size_t i = 0; i < N; ++i) text[i] = literal[i];
    }
    // N includes the terminating null, which the view drops: ":coeff1" gives N = 8 and a view of 7
    // characters.
    constexpr std::string_view view() const { return {text, N - 1}; }
};

// The plain header is its own column part, while the template overload returns a variant's columns
// member, so ReadColumnLine serves every record type.
TB0ColumnMetaData& ColumnsOf(TB0ColumnMetaData& header) { return header; }
template <class Variant>
TB0ColumnMetaData& ColumnsOf(Variant& header) {
    return header.columns;
}

// The step every column keyword takes: the line's word count becomes colCount and the size of
// the keyword's new array, which then receives that many values read as one free-format list.
template <class T>
int ReadColumnValues(std::string_view keyword, TB0ColumnMetaData& columns, RecordArray<T>& array,
                     std::string_view subString) {
    // Only the first kLocalLineWidth characters count, both for the word count and for the values
    // read.
    const std::string_view copy = subString.substr(0, kLocalLineWidth);
    const int n = CountWords(copy);
    // A line with no words is rejected before anything changes, so colCount and the array keep
    // their old contents.
    if (n <= 0) return kKeywordRejected;
    // Each line sets colCount from its own word count, so the last column line read decides it.
    // Arrays filled from lines with different word counts keep different sizes.
    columns.colCount = n;
    array.Release();
    array.Create(n);
    FreeFormatReader reader(copy);
    for (T& element : array) {
        if (reader.Read(element)) continue;
        const std::string where = "keyword " + std::string(keyword) + " with values '" + std::string(TrimBlanks(copy)) + "': ";
        // Running out of data before all n elements means the line had more words than values. Any
        // other failure is reported with the reader's own description.
        if (reader.Error() == FreeFormatError::endOfData)
            RaiseInputError("Input error: " + where + "fewer values than its " + std::to_string(n) + " words");
        RaiseInputError("Input conversion error: " + where + reader.DescribeError());
    }
    return kKeywordTaken;
}

// Array is a pointer to the destination member, so each instantiation binds one keyword text to
// one array at compile time.
template <class Record, KeywordLiteral Key, auto Array>
int ReadColumnLine(Record& header, std::string& subString) {
    return ReadColumnValues(Key.view(), ColumnsOf(header), header.*Array, subString);
}

template <class Record, KeywordLiteral Key, auto Array>
constexpr KeywordEntry<Record> Column() {
    // The entry's routine is the ReadColumnLine instantiation for this keyword and member.
    return {Key.view(), nullptr, &ReadColumnLine<Record, Key, Array>};
}

// Units come with a fresh elevation array of "no value" for as many columns.
int ReadColumnUnits(TB0ColumnMetaData& header, std::string& subString) {
    // Elevation is rebuilt only when the units were taken, at the colCount they just set. A later
    // ":elevation" line therefore replaces these -999 values, while an earlier one is discarded.
    const int status = ReadColumnLine<TB0ColumnMetaData, ":columnunits", &TB0ColumnMetaData::colUnits>(header, subString);
    if (status == kKeywordTaken) {
        header.elevation.Release();
        header.elevation.Create(header.colCount);
        for (float& e : header.elevation) e = -999.0f;
    }
    return status;
}

using TB0 = TB0ColumnMetaData;
// Common keywords for every column-metadata kind. ":columnunits" uses its own routine because of
// the elevation reset.
constexpr KeywordEntry<TB0> kColumnKeywords[] = {
    Column<TB0, ":columnlocationx", &TB0::colLocX>(),
    Column<TB0, ":columnlocationy", &TB0::colLocY>(),
    Column<TB0, ":columnlocationx1", &TB0::colLocX1>(),
    Column<TB0, ":columnlocationy1", &TB0::colLocY1>(),
    Column<TB0, ":columnname", &TB0::colName>(),
    Column<TB0, ":columclasscount", &TB0::colType>(),  // the class keyword is spelt so in the files
    {":columnunits", nullptr, ReadColumnUnits},
    Column<TB0, ":elevation", &TB0::elevation>(),
};

using Flow = FlowColumnMetaData;
constexpr KeywordEntry<Flow> kFlowKeywords[] = {
    Column<Flow, ":coeff1", &Flow::colCoeff1>(),
    Column<Flow, ":coeff2", &Flow::colCoeff2>(),
    Column<Flow, ":coeff3", &Flow::colCoeff3>(),
    Column<Flow, ":coeff4", &Flow::colCoeff4>(),
    Column<Flow, ":value1", &Flow::colValue1>(),
};

using Resv = ResvColumnMetaData;
constexpr KeywordEntry<Resv> kResvKeywords[] = {
    Column<Resv, ":coeff1", &Resv::colCoeff1>(),
    Column<Resv, ":coeff2", &Resv::colCoeff2>(),
    Column<Resv, ":coeff3", &Resv::colCoeff3>(),
    Column<Resv, ":coeff4", &Resv::colCoeff4>(),
    Column<Resv, ":coeff5", &Resv::colCoeff5>(),
    Column<Resv, ":coeff6", &Resv::colCoeff6>(),
    Column<Resv, ":coeff7", &Resv::colCoeff7>(),
};

constexpr KeywordEntry<DivColumnMetaData> kDivKeywords[] = {
    Column<DivColumnMetaData, ":value1", &DivColumnMetaData::colValue1>(),
};

constexpr KeywordEntry<ResvInColumnMetaData> kResvInKeywords[] = {
    Column<ResvInColumnMetaData, ":value1", &ResvInColumnMetaData::colValue1>(),
};

// A variant's own keywords first, then the common column keywords.
template <class Variant, std::size_t N>
int ParseVariant(const KeywordEntry<Variant> (&table)[N], Variant& header, std::string_view keyword, int keyLen,
                 std::string& subString) {
    // Only kKeywordUnknown falls through to the common table. A variant keyword spelt like a
    // common one would hide it, but none of the tables here overlap.
    const int status = ParseKeywordTable(table, header, keyword, keyLen, subString);
    if (status != kKeywordUnknown) return status;
    return ParseTB0ColumnMetaData(header.columns, keyword, keyLen, subString);
}

}  // namespace

int ParseTB0ColumnMetaData(TB0ColumnMetaData& header, std::string_view keyword, int keyLen, std::string& subString) {
    return ParseKeywordTable(kColumnKeywords, header, keyword, keyLen, subString);
}

int ParseFlowColumnMetaData(FlowColumnMetaData& header, std::string_view keyword, int keyLen, std::string& subString) {
    return ParseVariant(kFlowKeywords, header, keyword, keyLen, subString);
}

int ParseResvColumnMetaData(ResvColumnMetaData& header, std::string_view keyword, int keyLen, std::string& subString) {
    return ParseVariant(kResvKeywords, header, keyword, keyLen, subString);
}

int ParseDivColumnMetaData(DivColumnMetaData& header, std::string_view keyword, int keyLen, std::string& subString) {
    return ParseVariant(kDivKeywords, header, keyword, keyLen, subString);
}

int ParseResvInColumnMetaData(ResvInColumnMetaData& header, std::string_view keyword, int keyLen,
                              std::string& subString) {
    return ParseVariant(kResvInKeywords, header, keyword, keyLen, subString);
}

// The kinds without keywords of their own are their common part.
int ParseRagColumnMetaData(RagColumnMetaData& header, std::string_view keyword, int keyLen, std::string& subString) {
    return ParseTB0ColumnMetaData(header.columns, keyword, keyLen, subString);
}

int ParseLvlColumnMetaData(LvlColumnMetaData& header, std::string_view keyword, int keyLen, std::string& subString) {
    return ParseTB0ColumnMetaData(header.columns, keyword, keyLen, subString);
}

int ParseCourseColumnMetaData(CourseColumnMetaData& header, std::string_view keyword, int keyLen,
                              std::string& subString) {
    return ParseTB0ColumnMetaData(header.columns, keyword, keyLen, subString);
}
