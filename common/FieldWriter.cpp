/*
 * Builds the fixed-width fields of output lines. Digits are produced right to left, ending at the
 * field's end, then padded on the left. FormatFixed picks a template by decimal count so each
 * scale is a compile-time constant. PutFixed reserves the field in the string and formats it in
 * place; PutInteger and PutText append directly.
 */
#include "FieldWriter.h"

#include <cmath>
#include <cstring>

namespace {

void PutAsterisks(std::string& out, int width) { out.append(static_cast<std::size_t>(width), '*'); }

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes the decimal digits of `magnitude`, at least `minimumDigits` of them (leading zeros),
// so that they end at `end`; returns where they start.
char* WriteDigits(char* end, std::uint64_t magnitude, int minimumDigits) {
    char* p = end;
    while (magnitude >= 100) {
        // Two digits per step: the remainder 0..99, doubled, indexes the two characters of its
        // pair.
        const auto pair = static_cast<std::size_t>(magnitude % 100) * 2;
        magnitude /= 100;
        *--p = kDigitPairs[pair + 1];
        *--p = kDigitPairs[pair];
    }
    if (magnitude >= 10) {
        const auto pair = static_cast<std::size_t>(magnitude) * 2;
        *--p = kDigitPairs[pair + 1];
        *--p = kDigitPairs[pair];
    } else {
        *--p = static_cast<char>('0' + magnitude);
    }
    while (end - p < minimumDigits) *--p = '0';
    return p;
}

constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
constexpr std::uint64_t kIntegerPowersOfTen[] = {1,      10,      100,      1000,      10000,
                                                 100000, 1000000, 10000000, 100000000, 1000000000};

}  // namespace

namespace {

template <int Decimals>
void FormatFixedWith(char* field, std::size_t width, float value) {
    // A float has 24 significant bits and 10^decimals at most 30 more, so the product is exact in
    // a double. Adding and taking away 2^52 rounds it to an integer, ties to even, in the default
    // rounding mode.
    const double scaledExact = std::fabs(static_cast<double>(value)) * kPowersOfTen[Decimals];
    // Magnitudes of 1e18 and up would overflow the uint64 conversion below, so they fill the field
    // with asterisks.
    if (!(scaledExact < 1e18)) {
        std::memset(field, '*', width);
        return;
    }
    constexpr double kRoundingBias = 4503599627370496.0;  // 2^52: doubles from here on are integers
    // Example: 1.25f with one decimal scales to 12.5, which rounds to the even 12, giving integer
    // part 1 and decimal 2, written 1.2; at or above 2^52 the value is already an integer.
    const double rounded = scaledExact < kRoundingBias ? (scaledExact + kRoundingBias) - kRoundingBias : scaledExact;
    const auto magnitude = static_cast<std::uint64_t>(rounded);
    constexpr std::uint64_t kUnit = kIntegerPowersOfTen[Decimals];
    const std::uint64_t integerPart = magnitude / kUnit;

    std::size_t integerDigits = 1;
    for (std::uint64_t rest = integerPart; rest >= 10; rest /= 10) ++integerDigits;
    // signbit, not value < 0, so -0.0 and negatives that round to zero, such as -0.04 with one
    // decimal, are written -0.0.
    const bool negative = std::signbit(value);
    // Example: -12.5 with two decimals needs 1 + 2 + 1 + 2 = 6 characters, so a width of 5 gives
    // asterisks.
    const std::size_t length = (negative ? 1 : 0) + integerDigits + 1 + Decimals;
    if (length > width) {
        std::memset(field, '*', width);
        return;
    }
    // From the right: the decimals, the point, the integer digits, the sign, the blanks.
    char* p = field + width;
    if constexpr (Decimals > 0) p = WriteDigits(p, magnitude % kUnit, Decimals);
    *--p = '.';
    p = WriteDigits(p, integerPart, 1);
    if (negative) *--p = '-';
    while (p > field) *--p = ' ';
}

}  // namespace

void FormatFixed(char* field, float value, int width, int decimals) {
    const auto w = static_cast<std::size_t>(width);
    if (!std::isfinite(value)) {
        std::memset(field, '*', w);
        return;
    }
    // Decimals outside 0..9 have no power in the tables and fill the field with asterisks.
    switch (decimals) {
        case 0: return FormatFixedWith<0>(field, w, value);
        case 1: return FormatFixedWith<1>(field, w, value);
        case 2: return FormatFixedWith<2>(field, w, value);
        case 3: return FormatFixedWith<3>(field, w, value);
        case 4: return FormatFixedWith<4>(field, w, value);
        case 5: return FormatFixedWith<5>(field, w, value);
        case 6: return FormatFixedWith<6>(field, w, value);
        case 7: return FormatFixedWith<7>(field, w, value);
        case 8: return FormatFixedWith<8>(field, w, value);
        case 9: return FormatFixedWith<9>(field, w, value);
        default: std::memset(field, '*', w);
    }
}

void PutFixed(std::string& out, float value, int width, int decimals) {
    const std::size_t at = out.size();
    // The field is sized first, so FormatFixed writes exactly its width into the string.
    out.resize(at + static_cast<std::size_t>(width));
    FormatFixed(&out[at], value, width, decimals);
}

void PutInteger(std::string& out, std::int64_t value, int width) {
    char buffer[32];
    char* end = buffer + sizeof buffer;
    // The negation is done in unsigned arithmetic, so the most negative int64 gets its magnitude
    // without signed overflow.
    const std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    char* p = WriteDigits(end, magnitude, 1);
    if (value < 0) *--p = '-';
    const int length = static_cast<int>(end - p);
    // Example: -123 in width 3 needs 4 characters and becomes ***.
    if (length > width) {
        PutAsterisks(out, width);
        return;
    }
    out.append(static_cast<std::size_t>(width - length), ' ');
    out.append(p, static_cast<std::size_t>(length));
}

void PutText(std::string& out, std::string_view text, int width) {
    const auto w = static_cast<std::size_t>(width);
    // A text exactly as wide as the field also takes this branch and is written unchanged.
    if (text.size() >= w) {
        out.append(text.substr(0, w));
        return;
    }
    out.append(w - text.size(), ' ');
    out.append(text);
}
