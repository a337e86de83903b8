// The text primitives on arbitrary lines and fields of any width: SplitLine, CountWords,
// ExtractFileNameRoot, Detab, Deslash, ToLowerCase, IsNumber; and the calendar conversions on
// arbitrary numbers.
//
// Input: two bytes choosing the keyword and value widths, one the root width, then the line.

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "EF_ParseUtilities.h"
#include "FuzzSupport.h"

namespace {

// A field of exactly `width` characters on the heap, so that a write past it is seen.
struct Field {
    explicit Field(std::size_t width, char fill = '~') : chars(width, fill) {}
    TextRef ref() { return TextRef(chars.empty() ? nullptr : chars.data(), chars.size()); }
    std::vector<char> chars;
};

int ReferenceWordCount(std::string_view line) {
    line = line.substr(0, kLocalLineWidth);
    int count = 0;
    bool inWord = false;
    for (const char c : line) {
        const bool blank = c == ' ' || c == '\t';
        if (!blank && !inWord) ++count;
        inWord = !blank;
    }
    return count;
}

void CheckSplitLine(std::string_view line, std::size_t keyWidth, std::size_t valueWidth) {
    Field keyword(keyWidth), value(valueWidth);
    const int parts = SplitLine(line, keyword.ref(), value.ref());
    FUZZ_CHECK(parts >= 0 && parts <= 2);
    const std::string_view local = line.substr(0, kLocalLineWidth);
    const bool blank = local.find_first_not_of(" \t") == std::string_view::npos;
    FUZZ_CHECK((parts == 0) == blank);
    if (parts == 0) {
        // Both fields keep what they held.
        FUZZ_CHECK(std::string_view(keyword.chars.data(), keyWidth).find_first_not_of('~') == std::string_view::npos);
        FUZZ_CHECK(std::string_view(value.chars.data(), valueWidth).find_first_not_of('~') == std::string_view::npos);
    }
    if (parts == 1) FUZZ_CHECK(LenTrim(value.ref().view()) == 0);
}

void CheckEdits(std::string_view line) {
    std::string text(line.substr(0, 4096));
    const std::size_t n = LenTrim(text);

    std::string detabbed = text;
    const bool hadTab = Detab(detabbed);
    FUZZ_CHECK(hadTab == (text.substr(0, n).find('\t') != std::string::npos));
    FUZZ_CHECK(detabbed.substr(0, n).find('\t') == std::string::npos);

    std::string deslashed = text;
    Deslash(deslashed);
    FUZZ_CHECK(deslashed.substr(0, n).find_first_of("/\x1c") == std::string::npos);

    std::string lower = text;
    ToLowerCase(lower);
    for (std::size_t i = 0; i < n; ++i) FUZZ_CHECK(!(lower[i] >= 'A' && lower[i] <= 'Z'));
    FUZZ_CHECK(lower.size() == text.size());
    FUZZ_CHECK(!ToLowerCase(lower));  // a second pass changes nothing

    const bool number = IsNumber(text);
    FUZZ_CHECK(number == (TrimBlanks(text).find_first_not_of("0123456789.-+") == std::string_view::npos));
}

void CheckRoot(std::string_view path, std::size_t width) {
    Field root(width);
    const int stored = ExtractFileNameRoot(path, root.ref());
    FUZZ_CHECK(stored == 0 || stored == 1);
    // Stored roots hold no separator.
    if (stored == 1) FUZZ_CHECK(root.ref().trimmed().find_first_of("/\x1c") == std::string_view::npos);
}

std::int32_t TakeInt(std::string_view& data) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = (v << 8) | fuzz::TakeByte(data);
    return static_cast<std::int32_t>(v);
}

void CheckCalendar(std::string_view numbers) {
    const std::int32_t a = TakeInt(numbers), b = TakeInt(numbers), c = TakeInt(numbers);
    // Any numbers: defined results, nothing else asked.
    int y = 0, m = 0, d = 0;
    GDate(JDate(a, b, c), y, m, d);
    GDate(a, y, m, d);
    // A valid date of years 1 to 99999 comes back from its day number.
    const int year = 1 + static_cast<int>(static_cast<std::uint32_t>(a) % 99999);
    const int month = 1 + static_cast<int>(static_cast<std::uint32_t>(b) % 12);
    static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    const int days = month == 2 && !leap ? 28 : kDays[month - 1];
    const int day = 1 + static_cast<int>(static_cast<std::uint32_t>(c) % static_cast<std::uint32_t>(days));
    GDate(JDate(year, month, day), y, m, d);
    FUZZ_CHECK(y == year && m == month && d == day);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t keyWidth = fuzz::TakeByte(input);
    const std::size_t valueWidth = fuzz::TakeByte(input) * 4u;
    const std::size_t rootWidth = fuzz::TakeByte(input);

    FUZZ_CHECK(CountWords(input) == ReferenceWordCount(input));
    CheckSplitLine(input, keyWidth, valueWidth);
    CheckSplitLine(input, 128, kLocalLineWidth);
    CheckEdits(input);
    CheckRoot(input, rootWidth);
    CheckCalendar(input);
    return 0;
}
