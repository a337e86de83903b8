/*
 * Tests FreeFormatReader, which reads list-directed values into integers, floats and FixedText
 * from a string or a TextFileReader, and also tests TextFileReader. Values are separated by commas
 * or blanks and may be quoted text. They can carry repeat counts such as 3*9, and a slash ends the
 * read. An empty value leaves its target unchanged. A failure reports an error kind, the offending
 * text and a message. Reading from a file, one statement may run over line ends, and the next
 * reader starts on a fresh record, dropping what was left of the last one.
 */
#include "FreeFormat.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "FixedText.h"
#include "TextFileReader.h"

namespace {

// Reads "id, skipped word, year, month, day, level" the way a cleaned data line is read.
struct DataLine {
    // The id starts as seven zeros and the level at -999; the empty-level and slash cases expect
    // -999 because an unread value leaves its target as it was.
    FixedText<7> id{"0000000"};
    // Takes the second word, such as H or a quoted string, which the checks ignore.
    FixedText<20> skipped;
    std::int16_t year = -1, month = -1, day = -1;
    float level = -999.0f;
};

TEST(FreeFormat, ReadsSeparatedValues) {
    struct Case { const char* line; const char* id; int year, month, day; float level; };
    // The cases cover blanks around commas and blanks alone as separators. They also cover
    // exponents with E or D (2.5D1 is 25), quoted text holding a comma and a blank, and 1* as one
    // empty value. 3*9 fills year, month and day with 9, and an id longer than seven characters is
    // cut.
    const Case cases[] = {
        // line                                     id         year month day  level
        {"02AB003,H,2015,03,01,123.456",            "02AB003", 2015, 3, 1, 123.456f},
        {"02AB003 , H , 2015 ,03, 01 ,123.456,B",   "02AB003", 2015, 3, 1, 123.456f},
        {"  02AB003  H 2015 3 1 1.5E2",             "02AB003", 2015, 3, 1, 150.0f},
        {"02AB003,H,2015,03,01,,B",                 "02AB003", 2015, 3, 1, -999.0f},  // empty level
        {"02AB003,H,2015,03,01/5.0",                "02AB003", 2015, 3, 1, -999.0f},  // slash ends the read
        {"'02 AB,3',\"a/b\",2015,3,1,2.5D1",        "02 AB,3", 2015, 3, 1, 25.0f},
        {"02AB003,1*,2015,3,1,7",                   "02AB003", 2015, 3, 1, 7.0f},     // repeated empty value
        {"02AB003,H,3*9,-.5",                       "02AB003", 9, 9, 9, -0.5f},
        {"02AB00345,H,+2015,-3,1,5.",               "02AB003", 2015, -3, 1, 5.0f},    // cut to 7
    };
    for (const Case& c : cases) {
        DataLine d;
        FreeFormatReader reader(c.line);
        // DescribeError is shown only when the read fails, to say why.
        EXPECT_TRUE(reader.ReadAll(d.id, d.skipped, d.year, d.month, d.day, d.level)) << c.line << ": " << reader.DescribeError();
        EXPECT_EQ(c.id, d.id.trimmed()) << c.line;
        EXPECT_EQ(c.year, d.year) << c.line;
        EXPECT_EQ(c.month, d.month) << c.line;
        EXPECT_EQ(c.day, d.day) << c.line;
        EXPECT_EQ(c.level, d.level) << c.line;
    }
}

TEST(FreeFormat, EmptyValuesLeaveTargetsUnchanged) {
    std::int32_t a = 1, b = 2, c = 3;
    // Two leading commas are two empty values, so a and b keep 1 and 2 and only c takes 7.
    FreeFormatReader leadingComma(",,7");
    EXPECT_TRUE(leadingComma.ReadAll(a, b, c));
    EXPECT_EQ(1, a);
    EXPECT_EQ(2, b);
    EXPECT_EQ(7, c);

    a = 1, b = 2, c = 3;
    // The slash stops the read after 5: b and c keep their values and 6 and 7 are never read, yet
    // ReadAll still succeeds.
    FreeFormatReader slash("5 /  6 7");
    EXPECT_TRUE(slash.ReadAll(a, b, c));
    EXPECT_TRUE(slash.SlashSeen());
    EXPECT_EQ(5, a);
    EXPECT_EQ(2, b);
    EXPECT_EQ(3, c);
}

TEST(FreeFormat, FailsOnBadValuesAndShortRecords) {
    struct Case { const char* line; FreeFormatError error; const char* offending; };
    // Each case reads three 16-bit integers. A bad value fails with conversion and names its text
    // (40000 exceeds 32767, and a zero repeat count is rejected as 0*). Too few values fail with
    // endOfData and no text.
    const Case cases[] = {
        // line            error                         offending text
        {"12x 1 1",        FreeFormatError::conversion,  "12x"},
        {"1.5 1 1",        FreeFormatError::conversion,  "1.5"},     // not an integer
        {"40000 1 1",      FreeFormatError::conversion,  "40000"},   // outside 16 bits
        {"'12' 1 1",       FreeFormatError::conversion,  "12"},      // quoted text is no number
        {"1 2",            FreeFormatError::endOfData,   ""},
        {"1 2,",           FreeFormatError::endOfData,   ""},        // a trailing comma is no value
        {"",               FreeFormatError::endOfData,   ""},
        {"0*5 1 1",        FreeFormatError::conversion,  "0*"},
    };
    for (const Case& c : cases) {
        std::int16_t x = 0, y = 0, z = 0;
        FreeFormatReader reader(c.line);
        EXPECT_FALSE(reader.ReadAll(x, y, z)) << c.line;
        EXPECT_EQ(c.error, reader.Error()) << c.line;
        EXPECT_EQ(c.offending, reader.OffendingText()) << c.line;
    }

    struct RealCase { const char* text; bool valid; };
    // 12,5 reads as 12 because the comma ends the value. 1e60 is outside float range and fails,
    // while 1e-60 is accepted. A 30-digit run without * is a number, not a repeat count.
    const RealCase reals[] = {
        {"1", true}, {"-1.", true}, {".5", true}, {"+2.5e-3", true}, {"1D3", true}, {"1e-60", true},
        {".", false}, {"e5", false}, {"1e", false}, {"1.2.3", false}, {"--1", false}, {"nan", false},
        {"1e60", false}, {"12,5", true},
        {"123456789012345678901234567890", true},  // a long digit run is no repeat count
    };
    for (const RealCase& r : reals) {
        float f = 0;
        FreeFormatReader reader(r.text);
        EXPECT_EQ(r.valid, reader.Read(f)) << r.text;
    }
    // The 32-bit bounds are asymmetric: a magnitude of 2147483648 is accepted only with a minus
    // sign.
    std::int32_t big = 0;
    FreeFormatReader tooBig("2147483648");
    EXPECT_FALSE(tooBig.Read(big));
    FreeFormatReader largest("-2147483648");
    EXPECT_TRUE(largest.Read(big));
    EXPECT_EQ(INT32_MIN, big);
}

TEST(FreeFormat, MessagesShowUnprintableBytesAsHex) {
    float level = 0;
    // The length is given as 4 so the NUL byte is part of the input.
    FreeFormatReader reader(std::string_view("1\x01\xff\x00", 4));
    EXPECT_FALSE(reader.Read(level));
    // Each unprintable byte, the NUL included, appears as \x and two uppercase hex digits.
    EXPECT_EQ("'1\\x01\\xFF\\x00' is not a valid real number", reader.DescribeError());
}

TEST(FreeFormat, DoubledQuotesAndRepeatedText) {
    FixedText<12> a, b, c;
    // A doubled single quote inside single-quoted text stands for one quote, and 2* repeats the
    // double-quoted text into b and c.
    FreeFormatReader reader("'it''s' 2*\"x y\"");
    EXPECT_TRUE(reader.ReadAll(a, b, c));
    EXPECT_EQ("it's", a.trimmed());
    EXPECT_EQ("x y", b.trimmed());
    EXPECT_EQ("x y", c.trimmed());
}

class FileSource : public ::testing::Test {
protected:
    std::string path = ::testing::TempDir() + "free_format_source.txt";
    void Write(const std::string& text) {
        // Binary mode keeps \r\n as written, so the reader must strip the carriage returns itself.
        std::ofstream(path, std::ios::binary) << text;
    }
};

TEST_F(FileSource, ReadGoesOnIntoNextRecordAndNextReadStartsAfresh) {
    // The records are 1 2, a blank line, 3 4 5, 6 and ,7; the first two end in CRLF.
    Write("1 2\r\n\r\n3 4 5\n6\n,7\n");
    TextFileReader file(path);
    ASSERT_TRUE(file.IsOpen());
    std::int32_t a = 0, b = 0, c = 0;
    {
        // Each statement gets its own reader in its own block; the next reader starts on the
        // record after the one where the previous read ended.
        FreeFormatReader statement(file);
        EXPECT_TRUE(statement.ReadAll(a, b, c));  // runs over the blank line into line 3
    }
    EXPECT_EQ(3, c);
    // The record number is 3 because the blank second line counts as a record.
    EXPECT_EQ(3, file.RecordNumber());
    {
        FreeFormatReader statement(file);  // 4 and 5 are dropped with their record
        EXPECT_TRUE(statement.ReadAll(a));
    }
    EXPECT_EQ(6, a);
    {
        FreeFormatReader statement(file);
        a = 0;
        EXPECT_TRUE(statement.ReadAll(a, b));  // a leading comma is an empty value
    }
    EXPECT_EQ(0, a);
    EXPECT_EQ(7, b);
    // All five records have been read, so a further read finds no data and the file reports its
    // end.
    FreeFormatReader past(file);
    EXPECT_FALSE(past.Read(a));
    EXPECT_EQ(FreeFormatError::endOfData, past.Error());
    EXPECT_TRUE(file.AtEnd());
}

TEST_F(FileSource, LinesWithoutFinalLineFeedAndBackspace) {
    // The first line ends in CRLF and comes back without the carriage return. The last line has no
    // line feed but is still a record.
    Write("first\r\nsecond\nlast");
    TextFileReader file(path);
    std::vector<std::string> lines;
    std::string_view line;
    ASSERT_TRUE(file.NextRecord(line));
    lines.emplace_back(line);
    // Backspace steps back one record, so first is read again without adding to the record number,
    // which ends at 3 after four reads.
    file.Backspace();
    while (file.NextRecord(line)) lines.emplace_back(line);
    EXPECT_EQ((std::vector<std::string>{"first", "first", "second", "last"}), lines);
    EXPECT_EQ(3, file.RecordNumber());
    EXPECT_TRUE(file.AtEnd());
}

TEST_F(FileSource, LongLinesCrossTheBuffer) {
    // A line of three million characters checks that a record spanning several buffer fills comes
    // back whole, and that the next line follows intact.
    const std::string longLine(3'000'000, 'x');
    Write("a\n" + longLine + "\nb\n");
    TextFileReader file(path);
    std::string_view line;
    ASSERT_TRUE(file.NextRecord(line));
    ASSERT_TRUE(file.NextRecord(line));
    EXPECT_EQ(longLine.size(), line.size());
    ASSERT_TRUE(file.NextRecord(line));
    EXPECT_EQ("b", line);
    EXPECT_FALSE(file.NextRecord(line));
}

TEST(TextFileReaderOpen, MissingFileAndFolderFailToOpen) {
    // A default-constructed reader opens later; a missing file fails with a nonzero OpenStatus,
    // and a folder path fails as well.
    TextFileReader file;
    EXPECT_FALSE(file.Open(::testing::TempDir() + "no_such_file.txt"));
    EXPECT_NE(0, file.OpenStatus());
    EXPECT_FALSE(file.Open(::testing::TempDir()));
}

}  // namespace
