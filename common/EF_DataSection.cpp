#include "EF_DataSection.h"

#include <algorithm>
#include <limits>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>

#include "EF_ParseUtilities.h"
#include "Fatal.h"
#include "FixedText.h"
#include "FreeFormat.h"

namespace {

// How much of a line each routine looks at; characters beyond are dropped.
constexpr std::size_t kHeaderLineWidth = 32768;
constexpr std::size_t kCountLineWidth = 256;

// The first `width` characters of the line with tabs turned into blanks and the leading blanks
// removed; `work` holds the text the result views.
std::string_view CleanLine(std::string_view line, std::size_t width, std::string& work) {
    work.assign(line.substr(0, std::min(width, line.size())));
    Detab(work);
    const std::size_t first = work.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return std::string_view(work).substr(first);
}

bool IsHeaderLine(std::string_view clean) { return clean.empty() || clean[0] == '#' || clean[0] == ':'; }

bool IsEndOfHeader(std::string_view clean) {
    if (clean.empty() || clean[0] != ':') return false;
    // Buffers as wide as the line, so that no keyword is cut into ":endheader".
    std::string keyword(clean.size(), ' ');
    std::string value(clean.size(), ' ');
    SplitLine(clean, keyword, value);
    ToLowerCase(keyword);
    return TextEqual(keyword, ":endheader");
}

std::string Position(const TextFileReader& unitNum) { return "after line " + std::to_string(unitNum.RecordNumber()); }

// Creates an attribute's value array of `cells` entries, all 0. The array type counts its entries
// with a 32-bit integer, so a larger grid cannot be held and fails like memory that is not there.
void CreateValues(Attribute& attribute, int index, std::int64_t cells, std::int32_t xCount, std::int32_t yCount,
                  const TextFileReader& unitNum) {
    attribute.val.Release();
    const std::string failure = "Cannot allocate the " + std::to_string(cells) + " values of attribute " +
                                std::to_string(index) + " (" + std::to_string(xCount) + " x " +
                                std::to_string(yCount) + " grid), data section " + Position(unitNum);
    if (cells > std::numeric_limits<int>::max()) RaiseInputError(failure);
    try {
        attribute.val.Create(static_cast<int>(cells));
    } catch (const std::bad_alloc&) {
        RaiseInputError(failure);
    } catch (const std::length_error&) {
        RaiseInputError(failure);
    }
}

}  // namespace

void GoToStartOfData(TextFileReader& unitNum) {
    std::string work;
    std::string_view line;
    bool found = false;
    bool headerLine = true;
    while (!found && headerLine) {
        if (!unitNum.NextRecord(line)) return;  // the file ended inside the header
        const std::string_view clean = CleanLine(line, kHeaderLineWidth, work);
        headerLine = IsHeaderLine(clean);
        found = IsEndOfHeader(clean);
    }
}

std::int32_t CountDataLinesAfterHeader(TextFileReader& unitNum) {
    std::int32_t count = 0;
    GoToStartOfData(unitNum);
    std::string work;
    std::string_view line;
    while (!unitNum.AtEnd()) {
        if (!unitNum.NextRecord(line)) break;
        const std::string_view clean = CleanLine(line, kCountLineWidth, work);
        if (!clean.empty() && clean[0] != '#' && count < std::numeric_limits<std::int32_t>::max()) ++count;
    }
    return count;
}

void LoadAttributeData(EnSimParam& header, std::int32_t xCount, std::int32_t yCount, TextFileReader& unitNum) {
    // The product of two 32-bit counts fits in 64 bits; a negative product makes an empty grid.
    // Two negative counts make a positive product, but then no row is read into it.
    const std::int64_t cells = std::max<std::int64_t>(std::int64_t{xCount} * yCount, 0);

    // Comment lines before each attribute's rows are announced by a "#" in the first column of the
    // first data line.
    std::string_view first;
    if (!unitNum.NextRecord(first))
        RaiseInputError("End of file " + Position(unitNum) + ": no data follows the header");
    const bool hasComments = !first.empty() && first[0] == '#';
    unitNum.Backspace();

    const int attCount = std::min<std::int32_t>(header.attCount, kAttListCapacity);
    for (int i = 1; i <= attCount; ++i) {
        Attribute& attribute = header.attList(i);
        CreateValues(attribute, i, cells, xCount, yCount, unitNum);

        if (hasComments) {
            FreeFormatReader comment(unitNum);
            FixedText<12> text;
            if (!comment.Read(text)) {
                if (comment.Error() == FreeFormatError::endOfData)
                    RaiseInputError("End of file " + Position(unitNum) + ": the comment line of attribute " +
                                    std::to_string(i) + " is missing");
                RaiseInputError("Error reading the comment line of attribute " + std::to_string(i) + " " +
                                Position(unitNum) + ": " + comment.DescribeError());
            }
        }

        for (std::int32_t row = 1; row <= yCount; ++row) {
            if (xCount <= 0) {
                // A read of no values still takes its line.
                std::string_view skipped;
                unitNum.NextRecord(skipped);
                continue;
            }
            // One read per row: it begins at a new line, goes on over short lines and drops what is
            // left on its last one. A failed read leaves the rest of the row at 0.
            FreeFormatReader reader(unitNum);
            const int base = (row - 1) * xCount;
            for (int column = 1; column <= xCount; ++column)
                if (!reader.Read(attribute.val(base + column))) break;
        }
    }
}
