// The data-section routines on arbitrary files: GoToStartOfData, CountDataLinesAfterHeader (its
// count checked against a plain reading of the same lines) and LoadAttributeData with small grids.
//
// Input: one byte choosing the routine, three for the attribute count and the grid size, then the
// file's bytes.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "EF_DataSection.h"
#include "EF_ParseUtilities.h"
#include "Fatal.h"
#include "FuzzSupport.h"

namespace {

// A line as the header reader sees it: tabs as blanks, leading blanks dropped.
std::string Cleaned(std::string_view line, std::size_t width) {
    std::string text(line.substr(0, width));
    std::replace(text.begin(), text.end(), '\t', ' ');
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

// The data lines of a file read plainly: the header runs over blank, "#" and ":" lines up to and
// including the first ":endheader" (first word, any capitals); a line of another kind ends it and
// is not counted. After it every line that is neither blank nor a comment counts.
std::int32_t ReferenceCount(std::string_view text) {
    const auto lines = fuzz::ReferenceLines(text);
    std::size_t i = 0;
    while (i < lines.size()) {
        const std::string clean = Cleaned(lines[i++], 32768);
        if (!clean.empty() && clean[0] != '#' && clean[0] != ':') break;
        if (clean.empty() || clean[0] != ':') continue;
        std::string word = clean.substr(0, clean.find(' '));
        for (char& c : word)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
        if (word == ":endheader") break;
    }
    std::int32_t count = 0;
    for (; i < lines.size(); ++i) {
        const std::string clean = Cleaned(lines[i], 256);
        if (!clean.empty() && clean[0] != '#') ++count;
    }
    return count;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceConsole();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::uint8_t mode = fuzz::TakeByte(input);
    const std::uint8_t attributes = fuzz::TakeByte(input);
    const std::int32_t xCount = static_cast<std::int32_t>(fuzz::TakeByte(input) % 20) - 2;
    const std::int32_t yCount = static_cast<std::int32_t>(fuzz::TakeByte(input) % 20) - 2;

    const std::string path = fuzz::ScratchFolder() + "/data_section.r2c";
    fuzz::WriteWholeFile(path, input);
    TextFileReader file;
    FUZZ_CHECK(file.Open(path));

    switch (mode % 3) {
        case 0: {
            GoToStartOfData(file);
            std::string_view line;
            while (file.NextRecord(line)) {
            }
            FUZZ_CHECK(file.AtEnd());
            break;
        }
        case 1:
            FUZZ_CHECK(CountDataLinesAfterHeader(file) == ReferenceCount(input));
            FUZZ_CHECK(file.AtEnd());
            break;
        default: {
            auto header = std::make_unique<EnSimParam>();
            InitEnSimParam(*header);
            // A few attributes; now and then more than the list holds.
            header->attCount = attributes == 0xff ? kAttListCapacity + 5 : attributes % 6;
            GoToStartOfData(file);
            try {
                LoadAttributeData(*header, xCount, yCount, file);
            } catch (const Fatal& fatal) {
                FUZZ_CHECK(fatal.exitStatus() == Fatal::kInputError);
                break;
            }
            // xCount * yCount entries each (none for a negative product).
            const int cells = std::max(xCount * yCount, 0);
            const int loaded = std::min<int>(header->attCount, kAttListCapacity);
            for (int i = 1; i <= loaded; ++i) FUZZ_CHECK(header->attList(i).val.Size() == cells);
            break;
        }
    }
    return 0;
}
