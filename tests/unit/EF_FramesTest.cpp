/*
 * Tests the frame-line and timestamp parsers and the hour-span helper. Each case starts from a
 * frame whose timestamp holds marker values, so any field the parser left alone still shows its
 * marker. ParseFrameLine reads two frame numbers and then a quoted timestamp. The cases check
 * which fields change on success and on rejection, and what text stays in the rest string.
 * Unreadable fields raise an input error whose message must name the field and its text.
 * TimeSpanHours cases cover year ends, leap days and truncation of partial hours.
 */
#include "EF_Frames.h"

#include <gtest/gtest.h>

#include "FatalMessage.h"

#include <array>
#include <string>

#include "Fatal.h"

namespace {

using Stamp = std::array<int, 7>;  // year, month, day, hour, minute, second, fraction

// Flattens a stamp in year-to-fraction order, so a whole stamp compares with one EXPECT_EQ and a
// failure prints all seven values.
Stamp Fields(const TimeStamp& t) { return {t.year, t.month, t.day, t.hour, t.minute, t.second, t.fraction}; }

// Inverse of Fields: Make(Fields(t)) gives back t's seven values in the same order.
TimeStamp Make(const Stamp& s) { return TimeStamp{s[0], s[1], s[2], s[3], s[4], s[5], s[6]}; }

// Values no line sets, so an untouched field shows.
constexpr Stamp kMarked = {91, 92, 93, 94, 95, 96, 97};

// Frame numbers -1 and -2 differ from each other and from every parsed value, so a case can tell
// which numbers were read; for example "5" leaves frameNumber2 at -2.
FrameRecord MarkedFrame() {
    FrameRecord frame;
    InitFrameRecord(frame);
    frame.tStamp = Make(kMarked);
    frame.frameNumber1 = -1;
    frame.frameNumber2 = -2;
    return frame;
}


TEST(EF_Frames, ParseFrameLine) {
    struct Case {
        const char* rest;
        int result;
        int number1, number2;
        Stamp stamp;
        const char* restAfter;
    };
    // restAfter is the quoted timestamp that stays in rest, trimmed of outer blanks with tabs
    // turned to blanks. Stamp fields at 91..97 were never written; for example "  8:" sets only
    // the hour to 8.
    const Case cases[] = {
        {"1 1 \"2003/06/01 00:00:00.000\"", 1, 1, 1, {2003, 6, 1, 0, 0, 0, 0}, "\"2003/06/01 00:00:00.000\""},
        {"  12   345  \"2003/06/01 12:30:45.250\"  ", 1, 12, 345, {2003, 6, 1, 12, 30, 45, 250},
         "\"2003/06/01 12:30:45.250\""},
        // Without seconds, second and fraction keep what they held.
        {"3 4 \"2003/06/01 12:30\"", 1, 3, 4, {2003, 6, 1, 12, 30, 96, 97}, "\"2003/06/01 12:30\""},
        {"5 6 \"12:30:45\"", 1, 5, 6, {91, 92, 93, 12, 30, 45, 97}, "\"12:30:45\""},
        {"5 6 \"2003/06/01\t7:05:09.5\"", 1, 5, 6, {2003, 6, 1, 7, 5, 9, 5}, "\"2003/06/01 7:05:09.5\""},  // the tab became a blank
        {"5 6 \"  8:\"", 1, 5, 6, {91, 92, 93, 8, 95, 96, 97}, "\"  8:\""},
        // Rejected lines keep what was read before the failing part.
        {"7 8 \"2003/06/01\"", -1, 7, 8, {2003, 6, 93, 94, 95, 96, 97}, "\"2003/06/01\""},
        {"7 8 2003/06/01 00:00:00.000", -1, 7, 8, {2003, 6, 93, 94, 95, 96, 97}, "2003/06/01 00:00:00.000"},
        {"7 8 \"2003/06/01 12\"", -1, 7, 8, {2003, 6, 1, 94, 95, 96, 97}, "\"2003/06/01 12\""},
        {"7 8 \"2003\"", -1, 7, 8, kMarked, "\"2003\""},
        {"5", -1, 5, -2, kMarked, ""},
        {"5 6", -1, 5, 6, kMarked, ""},
        {"   ", -1, -1, -2, kMarked, "   "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rest);
        // A fresh marked frame per case, so no case sees what an earlier one wrote.
        FrameRecord frame = MarkedFrame();
        std::string rest = c.rest;
        // The key is passed with length 6, the full length of ":frame".
        EXPECT_EQ(c.result, ParseFrameLine(frame, ":frame", 6, rest));
        EXPECT_EQ(c.number1, frame.frameNumber1);
        EXPECT_EQ(c.number2, frame.frameNumber2);
        EXPECT_EQ(c.stamp, Fields(frame.tStamp));
        EXPECT_EQ(c.restAfter, rest);
        // ParseFrameLine must leave spare1 at 0 and spareText as five blanks whatever the line
        // holds.
        EXPECT_EQ(0, frame.spare1);
        EXPECT_EQ("     ", frame.spareText.view());
    }
}

// A key that is not exactly ":frame" over its given length returns 0 and changes nothing, not even
// rest. The match is case-sensitive (":Frame"), so ":frames" with length 7 and ":fram" with 5 both
// fail, as does any length 0.
TEST(EF_Frames, OtherKeysAreNotFrameLines) {
    const std::pair<const char*, int> keys[] = {
        {":frame", 0}, {":Frame", 6}, {":frames", 7}, {":fram", 5}, {":endheader", 10}, {":frame  ", 0},
    };
    for (const auto& [key, keyLen] : keys) {
        FrameRecord frame = MarkedFrame();
        std::string rest = "1 1 \"2003/06/01 00:00:00.000\"";
        EXPECT_EQ(0, ParseFrameLine(frame, key, keyLen, rest)) << key << " " << keyLen;
        EXPECT_EQ(-1, frame.frameNumber1);
        EXPECT_EQ(kMarked, Fields(frame.tStamp));
        EXPECT_EQ("1 1 \"2003/06/01 00:00:00.000\"", rest);
    }
    // The key is the first keyLen characters: trailing blanks carry no meaning.
    FrameRecord frame = MarkedFrame();
    // rest is refilled through assignment inside the second call, because the first call may have
    // changed it.
    std::string rest = "2 3 \"1:\"";
    EXPECT_EQ(1, ParseFrameLine(frame, ":frame   ", 9, rest));
    // ":framework" with length 6 is taken: characters past keyLen are never compared.
    EXPECT_EQ(1, ParseFrameLine(frame, ":framework", 6, rest = "2 3 \"1:\""));
}

// ParseTimeStamp returns 1 once an hour has been read and 0 otherwise. "2003/06" writes only the
// year before giving up, so a 0 result can still leave fields changed.
TEST(EF_Frames, ParseTimeStampForms) {
    struct Case {
        const char* text;
        int result;
        Stamp stamp;
    };
    const Case cases[] = {
        {"2003/06/01 12:30:45.250", 1, {2003, 6, 1, 12, 30, 45, 250}},
        {"\t 1999/12/31   23:59 ", 1, {1999, 12, 31, 23, 59, 96, 97}},
        {"6:7:8", 1, {91, 92, 93, 6, 7, 8, 97}},
        {"6: 7 : 8 . 25", 1, {91, 92, 93, 6, 7, 8, 25}},
        {"6:", 1, {91, 92, 93, 6, 95, 96, 97}},
        {"", 0, kMarked},
        {"12", 0, kMarked},
        {"2003/06", 0, {2003, 92, 93, 94, 95, 96, 97}},
        // A comma ends the item; a field that begins with one is left as it was.
        {"2003,x/,/1 2:3", 1, {2003, 92, 1, 2, 3, 96, 97}},
    };
    for (const Case& c : cases) {
        // Each case parses into a freshly marked stamp, so the expected values show exactly which
        // fields the text reached.
        TimeStamp t = Make(kMarked);
        EXPECT_EQ(c.result, ParseTimeStamp(t, c.text)) << c.text;
        EXPECT_EQ(c.stamp, Fields(t)) << c.text;
    }
}

// With no '/' present, as in "2003-06-01 12:00", the whole text before the colon is read as the
// hour, and the message quotes it.
TEST(EF_Frames, UnreadableFieldsEndTheRun) {
    struct Case {
        const char* text;
        const char* mentions;  // the field and its text, as the message must name them
    };
    const Case cases[] = {
        {"2003-06-01 12:00", "hour '2003-06-01 12'"},
        {"2003/06/01 12:3.5:00", "minute '3.5'"},
        {"2003//01 12:00", "month ''"},
        {"2003/06/01 12::00", "minute ''"},
        {"2003/06/01 12:30:.5", "second ''"},
        {"2003/06/01 12:30:45.", "fraction ''"},
        {"12:ab", "minute 'ab'"},
        {"x/06/01 12:00", "year 'x'"},
    };
    for (const Case& c : cases) {
        TimeStamp t = Make(kMarked);
        // The message captured from the failing call must contain the field name followed by its
        // text in quotes.
        const std::string message = InputErrorOf([&] { ParseTimeStamp(t, c.text); });
        EXPECT_NE(std::string::npos, message.find(c.mentions)) << c.text << " -> " << message;
    }
    // On a frame line the message names the keyword too, whichever part is unreadable.
    for (const char* rest : {"1x 2 \"12:00\"", "1 2 \"2003/06/01 1x:00\""}) {
        FrameRecord frame = MarkedFrame();
        std::string line = rest;
        const std::string message = InputErrorOf([&] { ParseFrameLine(frame, ":frame", 6, line); });
        EXPECT_NE(std::string::npos, message.find(":frame")) << message;
        EXPECT_NE(std::string::npos, message.find("1x")) << message;
    }
}

// TimeSpanHours is second minus first in whole hours, negative when second is earlier. 1900 has no
// Feb 29 (24 hours) but 2016 does (48). 2000 to 2100 spans 36500 + 25 leap days = 36525 days.
TEST(EF_Frames, TimeSpanHours) {
    struct Case {
        Stamp first, second;
        int hours;
    };
    const Case cases[] = {
        {{2003, 6, 1, 0, 0, 0, 0}, {2003, 6, 1, 0, 0, 0, 0}, 0},
        {{2003, 6, 1, 0, 0, 0, 0}, {2003, 6, 1, 1, 0, 0, 0}, 1},
        {{2015, 12, 31, 23, 0, 0, 0}, {2016, 1, 1, 1, 0, 0, 0}, 2},
        {{2016, 2, 28, 0, 0, 0, 0}, {2016, 3, 1, 0, 0, 0, 0}, 48},
        {{1900, 2, 28, 0, 0, 0, 0}, {1900, 3, 1, 0, 0, 0, 0}, 24},
        {{2016, 3, 1, 0, 0, 0, 0}, {2016, 2, 28, 0, 0, 0, 0}, -48},
        {{2003, 6, 1, 0, 30, 0, 0}, {2003, 6, 1, 1, 29, 59, 999}, 0},
        {{2003, 6, 1, 0, 30, 0, 0}, {2003, 6, 1, 1, 30, 0, 0}, 1},
        {{2003, 6, 1, 1, 30, 0, 0}, {2003, 6, 1, 0, 30, 1, 0}, 0},  // partial hours truncate toward zero
        {{2000, 1, 1, 0, 0, 0, 0}, {2100, 1, 1, 0, 0, 0, 0}, 36525 * 24},  // 25 leap days, 2000 among them
    };
    // Both stamps are built from arrays, so a case can set every field, fraction included.
    for (const Case& c : cases) EXPECT_EQ(c.hours, TimeSpanHours(Make(c.first), Make(c.second)));
}

}  // namespace
