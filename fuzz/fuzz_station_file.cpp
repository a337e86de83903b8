// The converter's daily level reader on arbitrary bytes: a fixed station list of a full and a
// short identifier, and the input as their historical files and (after a line "~~~~") the first
// station's provisional file, converted for 2015 and 2016. Each data line of the first station is
// also read by both data-line readers, which must agree wherever the plain one takes a line.

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "ConverterFuzz.h"
#include "DataLineFastPath.h"
#include "FreeFormat.h"

namespace {

constexpr std::string_view kStationList =
    ":FileType tb0  ASCII  EnSim 1.0\r\n"
    ":EndHeader\r\n"
    "02AB003 1 \"Kaministiquia River\" ON WSC 48.5333 -89.5833 6460.0\r\n"
    "02AB0 1 Short ON WSC 48.40 -89.60 187.0\r\n";

constexpr std::string_view kId = "02AB003";

bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Where the plain reader takes a line, the general reader of the cleaned line gives the same
// values; a line it leaves is the general reader's alone.
void CompareReaders(std::string_view file, char separator, bool historical) {
    bool first = true;
    for (std::string_view record : fuzz::ReferenceLines(file)) {
        if (first) {  // the first line is never data
            first = false;
            continue;
        }
        record = record.substr(0, 512);
        if (record.substr(0, kId.size()) != kId) continue;
        DataLineValues plain;
        plain.year = 11, plain.month = 22, plain.day = 33;
        if (!ReadPlainDataLine(record, kId, separator, historical, plain)) continue;

        std::string cleaned(record);
        for (char& c : cleaned)
            if (c == separator) c = ',';
        DataLineValues general;
        general.year = 11, general.month = 22, general.day = 33;
        FixedText<20> scratch;
        FreeFormatReader reader(cleaned);
        const bool ok = historical
                            ? reader.ReadAll(general.line_id, scratch, general.year, general.month, general.day, general.level)
                            : reader.ReadAll(general.line_id, general.year, general.month, general.day, general.level);
        FUZZ_CHECK(ok);
        FUZZ_CHECK(plain.line_id == general.line_id);
        FUZZ_CHECK(plain.year == general.year && plain.month == general.month && plain.day == general.day);
        FUZZ_CHECK(SameBits(plain.level, general.level));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& level = fuzz::LevelFolder();
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    static constexpr std::string_view kMarker = "\n~~~~\n";
    const std::size_t at = input.find(kMarker);
    const std::string_view historical = input.substr(0, at);
    const std::string_view provisional =
        at == std::string_view::npos ? std::string_view() : input.substr(at + kMarker.size());

    fuzz::WriteWholeFile(level + "/levelstations.tb0", kStationList);
    fuzz::WriteWholeFile(level + "/02AB003_Daily_Level_ts.csv", historical);
    fuzz::WriteWholeFile(level + "/02AB0  _Daily_Level_ts.csv", historical);
    const std::string provisionalFile = level + "/Level_02AB003.csv";
    if (at == std::string_view::npos)
        std::remove(provisionalFile.c_str());
    else
        fuzz::WriteWholeFile(provisionalFile, provisional);

    CompareReaders(historical, '/', true);
    CompareReaders(provisional, '-', false);
    fuzz::RunConverterHere("2015\n2016\n");
    return 0;
}
