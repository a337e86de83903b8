#include "FieldWriter.h"

#include <cmath>
#include <cstring>

namespace {

void PutAsterisks(std::string& out, int width) { out.append(static_cast<std::size_t>(width), '*'); }

// Writes the decimal digits of `magnitude` into the end of `buffer`, returning where they start.
char* WriteDigits(char* end, std::uint64_t magnitude, int minimumDigits) {
    char* p = end;
    int written = 0;
    do {
        *--p = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
        ++written;
    } while (magnitude != 0 || written < minimumDigits);
    return p;
}

constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};

}  // namespace

void PutFixed(std::string& out, float value, int width, int decimals) {
    if (!std::isfinite(value) || decimals < 0 || decimals > 9) {
        PutAsterisks(out, width);
        return;
    }
    // A float has 24 significant bits and 10^decimals at most 30 more, so the product is exact in
    // a double. Adding and taking away 2^52 rounds it to an integer, ties to even, in the default
    // rounding mode.
    const double scaledExact = std::fabs(static_cast<double>(value)) * kPowersOfTen[decimals];
    if (scaledExact >= 1e18) {
        PutAsterisks(out, width);
        return;
    }
    constexpr double kRoundingBias = 4503599627370496.0;  // 2^52: doubles from here on are integers
    const double rounded = scaledExact < kRoundingBias ? (scaledExact + kRoundingBias) - kRoundingBias : scaledExact;
    auto magnitude = static_cast<std::uint64_t>(rounded);

    // Digits from the right: the decimals, the point, at least one integer digit, the sign.
    char buffer[32];
    char* const end = buffer + sizeof buffer;
    char* p = end;
    for (int i = 0; i < decimals; ++i) {
        *--p = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    }
    *--p = '.';
    do {
        *--p = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (std::signbit(value)) *--p = '-';

    const auto length = static_cast<int>(end - p);
    if (length > width) {
        PutAsterisks(out, width);
        return;
    }
    const std::size_t at = out.size();
    out.resize(at + static_cast<std::size_t>(width), ' ');
    std::memcpy(&out[at + static_cast<std::size_t>(width - length)], p, static_cast<std::size_t>(length));
}

void PutInteger(std::string& out, std::int64_t value, int width) {
    char buffer[32];
    char* end = buffer + sizeof buffer;
    const std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    char* p = WriteDigits(end, magnitude, 1);
    if (value < 0) *--p = '-';
    const int length = static_cast<int>(end - p);
    if (length > width) {
        PutAsterisks(out, width);
        return;
    }
    out.append(static_cast<std::size_t>(width - length), ' ');
    out.append(p, static_cast<std::size_t>(length));
}

void PutText(std::string& out, std::string_view text, int width) {
    const auto w = static_cast<std::size_t>(width);
    if (text.size() >= w) {
        out.append(text.substr(0, w));
        return;
    }
    out.append(w - text.size(), ' ');
    out.append(text);
}
