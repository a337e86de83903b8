/*
 * Checks the line-parsing helpers, one table of cases per helper: line splitting, word counting,
 * in-place character edits, number checks, file-name roots, and the JDate/GDate pair that turns
 * calendar dates into day numbers and back. Output fields start filled with '#', so a field a call
 * leaves alone can be told apart from one it padded with blanks. The calendar tests pin known
 * days, compare every day over a long span with std::chrono, and round-trip day numbers up to the
 * limit the tests set, past which the results wrap.
 */
#include "EF_ParseUtilities.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace {

// A field of the given width filled with a marker, so an untouched field shows.
std::string Field(std::size_t width) { return std::string(width, '#'); }

// Gives what a fixed-width field holds after a write: the text cut to the width, then padded with
// blanks, e.g. "ab" at width 4 gives "ab  ".
std::string Padded(std::string_view text, std::size_t width) {
    std::string s(text.substr(0, width));
    s.resize(width, ' ');
    return s;
}

TEST(EF_ParseUtilities, SplitLine) {
    struct Case {
        std::string line;
        std::size_t keyWidth, valueWidth;
        int result;
        const char* keyword;  // nullptr: field left untouched
        const char* value;
    };
    // The result counts the fields filled: 0 leaves both untouched, 1 fills the keyword and blanks
    // the value, 2 fills both. Quotes around a keyword are stripped and its inner blanks kept;
    // tabs become blanks, so "My \t Basin" keeps three blanks. For the long lines, only 32768
    // characters are read: 32765 blanks plus "ab " leaves no value, while 32762 blanks plus "ab
    // cde" gives the value "cde".
    const Case cases[] = {
        {"", 16, 16, 0, nullptr, nullptr},
        {" \t  ", 16, 16, 0, nullptr, nullptr},
        {":Projection      LATLONG", 16, 16, 2, ":Projection", "LATLONG"},
        {":EndHeader", 16, 16, 1, ":EndHeader", ""},
        {"\t  :Name\tMy \t Basin  ", 16, 16, 2, ":Name", "My   Basin"},
        {":key\t", 16, 16, 1, ":key", ""},  // a trailing tab turns into a blank first
        {"\"My Key\" rest of line", 16, 16, 2, "My Key", "rest of line"},
        {"  \"My Key\"value", 16, 16, 2, "My Key", "value"},
        {"\"\" x", 16, 16, 2, "", "x"},
        {"\"2003/06/01 12:30:45.250\"", 32, 16, 1, "2003/06/01 12:30:45.250", ""},
        {"\"open quote here", 16, 16, 2, " open", "quote here"},  // the unclosed quote became a blank
        {"\"open", 16, 16, 1, " open", ""},
        {"\"", 16, 16, 1, "", ""},
        {":filetype tb0  ASCII", 4, 16, 2, ":fil", "tb0  ASCII"},
        {":a 123456789", 4, 5, 2, ":a", "12345"},
        // Only the first 32768 characters are looked at.
        {std::string(32765, ' ') + "ab cdefg", 8, 8, 1, "ab", ""},
        {std::string(32762, ' ') + "ab cdefg", 8, 8, 2, "ab", "cde"},
    };
    for (const Case& c : cases) {
        std::string keyword = Field(c.keyWidth), value = Field(c.valueWidth);
        SCOPED_TRACE("line [" + c.line.substr(0, 40) + "] of " + std::to_string(c.line.size()));
        EXPECT_EQ(c.result, SplitLine(c.line, keyword, value));
        // A null expectation means the '#' fill must survive; otherwise the field must hold the
        // text padded to its width.
        EXPECT_EQ(c.keyword ? Padded(c.keyword, c.keyWidth) : Field(c.keyWidth), keyword);
        EXPECT_EQ(c.value ? Padded(c.value, c.valueWidth) : Field(c.valueWidth), value);
    }
}

// Words are runs split by blanks or tabs; commas and quotes split nothing. Scanning stops at 32768
// characters, so 32768 blanks hide "beyond", while with 32767 blanks the 'x' is the last character
// read and counts as one word.
TEST(EF_ParseUtilities, CountWords) {
    const std::pair<std::string, int> cases[] = {
        {"", 0},
        {"  \t ", 0},
        {"one", 1},
        {" a  b\t\tc ", 3},
        {"\"a b\" c", 3},  // quotes mean nothing here
        {"a,b,c", 1},
        {"02AB003     02AB008", 2},
        {std::string(32768, ' ') + "beyond", 0},
        {std::string(32767, ' ') + "xy", 1},
    };
    for (const auto& [line, words] : cases) EXPECT_EQ(words, CountWords(line)) << "[" << line.substr(0, 40) << "]";
}

TEST(EF_ParseUtilities, InPlaceEdits) {
    struct Case {
        bool (*edit)(TextRef);
        std::string text, expected;
        bool changed;
    };
    // Each edit returns true only if it changed a character. The literal "a\x1c" "b" is split in
    // two because a hex escape would otherwise take the 'b' as a further digit. Deslash turns '/'
    // and that character into blanks but keeps backslashes and tabs; ToLowerCase folds only 'A' to
    // 'Z', leaving '[', '@', '`', '{' and non-ASCII bytes.
    const Case cases[] = {
        {Detab, "a\tb  ", "a b  ", true},
        {Detab, "a\t", "a ", true},
        {Detab, "ab / c", "ab / c", false},
        {Deslash, "dir/sub\\f/", "dir sub\\f ", true},
        {Deslash, "a\x1c" "b", "a b", true},
        {Deslash, "a\\b\t", "a\\b\t", false},
        {ToLowerCase, "AbZ[@`{ 09", "abz[@`{ 09", true},
        {ToLowerCase, "x-1 \xC9\xE9", "x-1 \xC9\xE9", false},
        {ToLowerCase, ":ColumnUnits   ", ":columnunits   ", true},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(c.changed, c.edit(text)) << "[" << c.text << "]";
        EXPECT_EQ(c.expected, text);
    }
}

// Signs, digits and points pass in any arrangement, as do trailing blanks, and an empty or
// all-blank string counts as a number; an exponent, a leading or inner blank, a tab or a comma
// does not.
TEST(EF_ParseUtilities, IsNumber) {
    const std::pair<const char*, bool> cases[] = {
        {"12.5", true}, {"-3", true},  {"+7", true},  {"1..2", true}, {"--5", true},   {"5   ", true},
        {"", true},     {"   ", true}, {"1E5", false}, {" 5", false}, {"1 2", false}, {"abc", false},
        {"5\t", false}, {"1,5", false},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(expected, IsNumber(text)) << "[" << text << "]";
}

// '/' and the 0x1C character act as blanks, and the root is the last word of what remains, cut to
// the field width: "my dir/a b.txt" gives "b.txt" and "dir/" gives "dir". A path with no word left
// returns 0. Only 4096 characters are read: "a/" plus 4093 'b's plus "/" fill them, so the root is
// the run of 'b's.
TEST(EF_ParseUtilities, ExtractFileNameRoot) {
    struct Case {
        std::string path;
        std::size_t width;
        int result;
        const char* root;  // nullptr: left untouched
    };
    const Case cases[] = {
        {"dir/sub/file.r2c", 16, 1, "file.r2c"},
        {"  file.r2c  ", 16, 1, "file.r2c"},
        {"dir\\sub\\f.r2c", 16, 1, "dir\\sub\\f.r2c"},  // a backslash is no separator
        {"my dir/a b.txt", 16, 1, "b.txt"},
        {"dir/", 16, 1, "dir"},
        {"a\x1c" "b", 16, 1, "b"},
        {"dir/a_rather_long_name.tb0", 8, 1, "a_rather"},
        {"   ", 16, 0, nullptr},
        {"/", 16, 0, nullptr},
        // Only the first 4096 characters count: the trailing "/c" is out of reach.
        {"a/" + std::string(4093, 'b') + "/c", 8, 1, "bbbbbbbb"},
    };
    for (const Case& c : cases) {
        std::string root = Field(c.width);
        EXPECT_EQ(c.result, ExtractFileNameRoot(c.path, root)) << "[" << c.path.substr(0, 40) << "]";
        EXPECT_EQ(c.root ? Padded(c.root, c.width) : Field(c.width), root);
    }
}

// Day numbers follow the Julian Day Number, with day 0 on 24 November -4713 in the proleptic
// Gregorian calendar. A day past the end of a month rolls over: 2015 has 28 days in February, so
// 30 February is 2 March, and 2100 has no leap day, so 29 February is 1 March.
TEST(EF_ParseUtilities, CalendarFixedPoints) {
    struct Case { int year, month, day, dayNumber; };
    const Case cases[] = {
        {2000, 1, 1, 2451545},
        {1970, 1, 1, 2440588},
        {-4713, 11, 24, 0},
        {-4800, 3, 1, -32044},
        {2016, 2, 29, 2457448},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.dayNumber, JDate(c.year, c.month, c.day));
        int y = 0, m = 0, d = 0;
        GDate(c.dayNumber, y, m, d);
        EXPECT_EQ(c.year, y);
        EXPECT_EQ(c.month, m);
        EXPECT_EQ(c.day, d);
    }
    EXPECT_EQ(JDate(2016, 2, 29) + 1, JDate(2016, 3, 1));
    EXPECT_EQ(JDate(1900, 2, 28) + 1, JDate(1900, 3, 1));  // no 29 February in 1900
    EXPECT_EQ(JDate(2000, 2, 28) + 2, JDate(2000, 3, 1));  // but in 2000
    // Days beyond the end of a month count on into the next.
    EXPECT_EQ(JDate(2015, 3, 2), JDate(2015, 2, 30));
    EXPECT_EQ(JDate(2100, 3, 1), JDate(2100, 2, 29));
}

// Every day from 1 March -4800 to the end of 4000 against the standard library's calendar.
TEST(EF_ParseUtilities, CalendarAgreesWithGregorianCalendar) {
    using namespace std::chrono;
    // sys_days counts days from 1970-01-01, whose day number is 2440588; adding it turns a chrono
    // day into the day number JDate should return.
    constexpr int kUnixEpochDayNumber = 2440588;
    const sys_days first = year_month_day{year{-4800}, March, 1d};
    const sys_days last = year_month_day{year{4000}, December, 31d};
    int failures = 0;
    // The loop stops after five mismatches so that a broken calendar does not flood the output.
    for (sys_days day = first; day <= last && failures < 5; day += days{1}) {
        const year_month_day ymd{day};
        const int y = int(ymd.year()), m = int(unsigned(ymd.month())), d = int(unsigned(ymd.day()));
        const int expected = int(day.time_since_epoch().count()) + kUnixEpochDayNumber;
        int gy = 0, gm = 0, gd = 0;
        GDate(expected, gy, gm, gd);
        if (JDate(y, m, d) != expected || gy != y || gm != m || gd != d) {
            ++failures;
            ADD_FAILURE() << y << "-" << m << "-" << d << ": JDate " << JDate(y, m, d) << ", expected " << expected
                          << "; GDate " << gy << "-" << gm << "-" << gd;
        }
    }
}

TEST(EF_ParseUtilities, CalendarRoundTripUpToProductLimit) {
    // Starts at -32044, the day number of 1 March -4800, and samples every 9973rd day up to
    // 536000000, checking that GDate gives a valid month and day and that JDate maps it back.
    for (int n = -32044; n <= 536000000; n += 9973) {
        int y = 0, m = 0, d = 0;
        GDate(n, y, m, d);
        ASSERT_TRUE(m >= 1 && m <= 12 && d >= 1 && d <= 31) << n;
        ASSERT_EQ(n, JDate(y, m, d)) << n;
    }
}

// Beyond the range of the 32-bit products the results wrap around as 32-bit arithmetic does
// (the exact 64-bit value of JDate(2000000, 1, 1) would be 732206060).
TEST(EF_ParseUtilities, CalendarWrapsOutsideProductRange) {
    EXPECT_EQ(-341535763, JDate(2000000, 1, 1));
    int y = 0, m = 0, d = 0;
    GDate(600000000, y, m, d);
    EXPECT_EQ(-1301773, y);
    EXPECT_EQ(0, m);
    EXPECT_EQ(1073741797, d);
    // At the largest int only the year and the day are pinned.
    GDate(2147483647, y, m, d);
    EXPECT_EQ(-4713, y);
    EXPECT_EQ(-2147483625, d);
}

}  // namespace
