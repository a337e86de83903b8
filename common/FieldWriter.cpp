#include "FieldWriter.h"

#include <cmath>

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
    // a double; rounding it to an integer in the default mode rounds ties to even.
    const double scaled = std::nearbyint(std::fabs(static_cast<double>(value)) * kPowersOfTen[decimals]);
    if (scaled >= 1e18) {
        PutAsterisks(out, width);
        return;
    }
    const auto magnitude = static_cast<std::uint64_t>(scaled);

    char buffer[32];
    char* end = buffer + sizeof buffer;
    char* p = end;
    if (decimals > 0) {
        // The fraction digits, then the point, then at least one integer digit.
        p = WriteDigits(end, magnitude, decimals + 1);
        const int integerDigits = static_cast<int>(end - p) - decimals;
        char* point = p + integerDigits;
        for (char* q = p; q < point; ++q) q[-1] = q[0];
        point[-1] = '.';
        --p;
    } else {
        *--p = '.';
        p = WriteDigits(p, magnitude, 1);
    }
    if (std::signbit(value)) *--p = '-';

    const int length = static_cast<int>(end - p);
    if (length > width) {
        PutAsterisks(out, width);
        return;
    }
    out.append(static_cast<std::size_t>(width - length), ' ');
    out.append(p, static_cast<std::size_t>(length));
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
