/*
 * Routes the EnSim and coordinate-system keywords of grid and table headers through two constant
 * tables that ParseKeywordTable searches. Most entries name the field a value goes into, while
 * ":filetype" and ":attributename" have their own parsers. The grid and table entry points differ
 * only in the EnSimTarget they build, which carries the type word the file must state. Both custom
 * parsers work through the shared keyword buffers: TakeFirstWord leaves the first word in `word`
 * and what follows in `rest`, which is trimmed back into subString before the next word is taken.
 * The file also offers case-insensitive tests on file names, projections and yes/no text, each
 * made on a fixed-width copy.
 */
#include "EF_CommonKeywords.h"

#include <iostream>

#include "EF_Keywords.h"
#include "EF_ParseUtilities.h"

namespace {

// The EnSim part of a header together with what its twin expects after ":filetype".
struct EnSimTarget {
    EnSimParam& ensim;
    std::string_view expectedType;   // compared exactly as written in the file
    // Used only in the mismatch message, so the table twin can report "TB0" while matching "tb0".
    std::string_view expectedLabel;  // as the message names it
};

// ":filetype": the type word, checked against the twin's type, then the storage format.
int ParseFileType(EnSimTarget& target, std::string& subString) {
    KeywordBuffers& b = SharedKeywordBuffers();
    if (TakeFirstWord(subString) == 0) return kKeywordRejected;
    // The type word is stored before it is checked, so a rejected header still holds what the file
    // said.
    target.ensim.fileType = b.word.view();
    // No case folding: a table written "TB0" is not taken for a "tb0" one.
    if (!TextEqual(b.word.view(), target.expectedType)) {
        std::cout << "ERROR in file: " << '\n';
        std::cout << "Expected: " << target.expectedLabel << " Found: " << b.word.view() << '\n';
        return kKeywordRejected;
    }
    // The remainder after the type word goes back into subString, so the next TakeFirstWord sees
    // the format word.
    subString.assign(TrimBlanks(b.rest));
    if (TakeFirstWord(subString) == 0) return kKeywordRejected;
    // Unlike the type word, the format word is folded, so "ASCII" and "Binary" are both taken; 0
    // marks ascii and 1 marks binary.
    ToLowerCase(b.word);
    if (b.word == "ascii") {
        target.ensim.fileFormat = 0;
        return kKeywordTaken;
    }
    if (b.word == "binary") {
        target.ensim.fileFormat = 1;
        return kKeywordTaken;
    }
    std::cout << " Stopped: " << "invalid file format" << '\n';
    return kKeywordRejected;
}

// ":attributename": the attribute's number, then its name, into the next entry of the list.
int ParseAttributeName(EnSimTarget& target, std::string& subString) {
    KeywordBuffers& b = SharedKeywordBuffers();
    if (TakeFirstWord(subString) == 0) return kKeywordRejected;
    if (!IsNumber(b.word.view())) {
        std::cout << "Read '" << b.word.trimmed() << "'" << " but expected a number" << '\n';
        return kKeywordRejected;
    }
    EnSimParam& ensim = target.ensim;
    // attCount counts the entries already stored, and attList is numbered from 1. With attCount 0,
    // the first attribute goes into entry 1. A negative count or a full list rejects the line
    // without touching the list.
    if (ensim.attCount < 0 || ensim.attCount >= kAttListCapacity) return kKeywordRejected;  // list full
    ++ensim.attCount;
    Attribute& entry = ensim.attList(ensim.attCount);
    // The word has passed IsNumber, and the trimmed rest then becomes the name. For example,
    // ":attributename 2 Rain" stores number 2 and hands "Rain" to TakeKeywordValue.
    ReadKeywordValue(":attributename", TargetOf(entry.number), b.word.view());
    subString.assign(TrimBlanks(b.rest));
    return TakeKeywordValue(":attributename", TargetOf(entry.name), subString);
}

// Entries with a null accessor are handled by the parser function given third; the others return
// the field that takes the value.
constexpr KeywordEntry<EnSimTarget> kEnSimKeywords[] = {
    {":filetype", nullptr, ParseFileType},
    {":application", [](EnSimTarget& t) { return TargetOf(t.ensim.application); }},
    {":writtenby", [](EnSimTarget& t) { return TargetOf(t.ensim.writtenBy); }},
    {":creationdate", [](EnSimTarget& t) { return TargetOf(t.ensim.creationDate); }},
    {":datatype", [](EnSimTarget& t) { return TargetOf(t.ensim.dataType); }},
    {":version", [](EnSimTarget& t) { return TargetOf(t.ensim.version); }},
    {":name", [](EnSimTarget& t) { return TargetOf(t.ensim.name); }},
    {":attributename", nullptr, ParseAttributeName},
};

constexpr KeywordEntry<CoordSysParam> kCoordSysKeywords[] = {
    {":projection", [](CoordSysParam& c) { return TargetOf(c.projection); }},
    {":ellipsoid", [](CoordSysParam& c) { return TargetOf(c.ellipsoid); }},
    {":zone", [](CoordSysParam& c) { return TargetOf(c.zone); }},
};

// True when the lower-cased name, cut to 256 characters, ends in `ending`.
bool EndsInType(std::string_view fileName, std::string_view ending) {
    FixedText<256> name(fileName);
    ToLowerCase(name);
    const std::string_view trimmed = name.trimmed();
    // For example, "Basin.R2C" lowers to "basin.r2c", whose last three characters equal "r2c". A
    // name shorter than the ending gives false, and no dot is required, so "xr2c" matches too.
    return trimmed.size() >= ending.size() && trimmed.substr(trimmed.size() - ending.size()) == ending;
}

}  // namespace

int ParseEnSimParam(R2CParam& header, std::string_view keyword, int keyLen, std::string& subString) {
    // The grid twin checks for and reports the same lower-case word.
    EnSimTarget target{header.ensim, "r2c", "r2c"};
    return ParseKeywordTable(kEnSimKeywords, target, keyword, keyLen, subString);
}

int ParseEnSimParamTB0(TB0Param& header, std::string_view keyword, int keyLen, std::string& subString) {
    EnSimTarget target{header.ensim, "tb0", "TB0"};
    return ParseKeywordTable(kEnSimKeywords, target, keyword, keyLen, subString);
}

int ParseCoordSysParam(R2CParam& header, std::string_view keyword, int keyLen, std::string& subString) {
    // One table serves both header kinds, and only each header's coordSys member is handed over.
    return ParseKeywordTable(kCoordSysKeywords, header.coordSys, keyword, keyLen, subString);
}

int ParseCoordSysParamTB0(TB0Param& header, std::string_view keyword, int keyLen, std::string& subString) {
    return ParseKeywordTable(kCoordSysKeywords, header.coordSys, keyword, keyLen, subString);
}

bool IsLatLong(std::string_view projection) {
    FixedText<12> name(projection);
    ToLowerCase(name);
    return name.trimmed() == "latlong";
}

bool IsFileTypeR2C(std::string_view fileName) { return EndsInType(fileName, "r2c"); }

bool IsFileTypeTB0(std::string_view fileName) { return EndsInType(fileName, "tb0"); }

bool GetBoolean(std::string_view text) {
    FixedText<256> copy(text);
    ToLowerCase(copy);
    // Only the first character, after lowering, decides: "True" and "yes" give true, while "no"
    // and "1" give false.
    return copy[0] == 'y' || copy[0] == 't';
}
