/*
 * Checks the fixed-width field writers PutFixed, PutInteger and PutText, each of which appends one
 * field of the given width to a string. The fixed-point cases check right alignment and rounding
 * to nearest with ties to even. They also check that the point is kept when there are no decimals,
 * and that a value too wide for its field becomes a field of asterisks. A seeded random sweep then
 * compares PutFixed with the C library's printf over many values.
 */
#include "FieldWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

// Starts from an empty string, so each case compares only the one field PutFixed appended.
std::string Fixed(float v, int w, int d) {
    std::string s;
    PutFixed(s, v, w, d);
    return s;
}

TEST(FieldWriter, FixedPointFields) {
    struct Case { float value; int width, decimals; const char* expected; };
    const Case cases[] = {
        //  value        w   d   expected
        {123.456f,     12, 3, "     123.456"},
        {-999.0f,      12, 3, "    -999.000"},
        {0.5f,         12, 3, "       0.500"},
        {-0.25f,       12, 3, "      -0.250"},
        {0.0f,         12, 3, "       0.000"},
        {-75.5f,       12, 4, "    -75.5000"},
        {1.0f,         16, 7, "       1.0000000"},
        {1234.4f,      10, 0, "     1234."},
        {1234.5f,      10, 0, "     1234."},   // tie rounds to even
        {1235.5f,      10, 0, "     1236."},
        {0.3f,         10, 0, "        0."},
        {100000000.0f, 12, 3, "************"},  // needs 13 characters
        {9999.999f,    8, 3,  "9999.999"},   // exactly fills the field
        {2.0005f,      12, 3, "       2.000"},  // the float lies below 2.0005
        {0.125f,       12, 2, "        0.12"},  // exact tie, to even
        {0.375f,       12, 2, "        0.38"},
        {-0.0004f,     8, 3,  "  -0.000"},
        {1e30f,        12, 3, "************"},
    };
    // The message names the value and the width and decimals in F12.3 form, so a failing row can
    // be found in the table.
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, Fixed(c.value, c.width, c.decimals)) << "value " << c.value << " F" << c.width << "." << c.decimals;
}

TEST(FieldWriter, IntegerAndTextFields) {
    std::string s;
    PutInteger(s, 2015, 5);
    PutInteger(s, -12, 4);
    PutInteger(s, 123456, 5);
    // Fields follow each other directly: -12 fills its four characters with one leading blank, and
    // 123456 needs six characters for a width of five, so it becomes five asterisks.
    EXPECT_EQ(" 2015 -12*****", s);

    s.clear();
    PutText(s, "02AB003", 12);
    PutText(s, "ABCDEFGHIJ", 4);
    PutText(s, "", 3);
    // Text is right-aligned: 02AB003 gets five leading blanks in twelve, longer text keeps its
    // first four characters, and empty text gives three blanks.
    EXPECT_EQ("     02AB003ABCD   ", s);
}

}  // namespace

namespace {

// The C library prints the exact binary value rounded to nearest, ties to even: the same rule
// ("#" keeps the point of a field without decimals).
TEST(FieldWriter, FixedPointAgreesWithExactPrintingOverManyValues) {
    // A linear congruential generator with a fixed seed, so every run tests the same sequence and
    // a failure can be reproduced from the printed bits.
    std::uint32_t state = 12345;
    auto next = [&state] { return state = state * 1664525u + 1013904223u; };
    int compared = 0;
    for (int i = 0; i < 300000; ++i) {
        std::uint32_t bits = next();
        float value;
        std::memcpy(&value, &bits, sizeof value);
        if (!std::isfinite(value)) continue;
        // Half the values become multiples of 0.001 in [-1000, 1000]; every seventh becomes a
        // multiple of 1/8 in [-1250, 1250], whose exact decimals such as 0.125 make true ties at
        // low decimal counts.
        if (i % 2 == 0) value = static_cast<float>(static_cast<int>(next() % 2000001) - 1000000) / 1000.0f;  // levels
        if (i % 7 == 0) value = static_cast<float>(static_cast<int>(next() % 20001) - 10000) / 8.0f;  // exact ties
        const int decimals = static_cast<int>(next() % 8);
        char expected[400];
        const int length = std::snprintf(expected, sizeof expected, "%#12.*f", decimals, static_cast<double>(value));
        // A printed length above 12 means the value overflows the field, which PutFixed writes as
        // twelve asterisks.
        const std::string want = length > 12 ? std::string(12, '*') : std::string(expected);
        ASSERT_EQ(want, Fixed(value, 12, decimals)) << "bits " << bits << " decimals " << decimals;
        ++compared;
    }
    // Raw bit patterns that are NaN or infinite are skipped before any replacement, so somewhat
    // fewer than 300000 values are compared.
    EXPECT_GT(compared, 250000);
}

}  // namespace
