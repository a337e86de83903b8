// The converter's station list reader on arbitrary bytes: the input is "levelstations.tb0" of a
// level folder without station files, converted for one year. A stop or an input error is an
// expected end; a crash, a hang or an output error is not.

#include <cstdint>
#include <string_view>

#include "ConverterFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& level = fuzz::LevelFolder();
    fuzz::WriteWholeFile(level + "/levelstations.tb0", std::string_view(reinterpret_cast<const char*>(data), size));
    fuzz::RunConverterHere("2015\n2015\n");
    return 0;
}
