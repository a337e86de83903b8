#include "DataLineFastPath.h"

#include <charconv>
#include <cstdint>

namespace {

// Characters that make a value more than a plain run: separators, quotes, repeat counts.
bool IsSpecial(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == ',' || c == '/' || c == '\'' || c == '"' || c == '*';
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

class PlainLine {
public:
    PlainLine(std::string_view line, char separator) : line_(line), separator_(separator) {}

    bool AtComma() const { return pos_ < line_.size() && IsComma(line_[pos_]); }
    bool AtEnd() const { return pos_ >= line_.size(); }
    void Skip(std::size_t n) { pos_ += n; }

    // A word without special characters, up to and over its comma.
    bool TakeWord() {
        while (pos_ < line_.size() && !IsComma(line_[pos_])) {
            if (IsSpecial(line_[pos_]) || line_[pos_] == separator_) return false;
            ++pos_;
        }
        if (pos_ >= line_.size()) return false;
        ++pos_;
        return true;
    }

    // A date part: one to four digits, up to and over its comma.
    bool TakeDatePart(std::int16_t& value) {
        const std::size_t start = pos_;
        int number = 0;
        while (pos_ < line_.size() && IsDigit(line_[pos_]) && pos_ - start < 4) number = number * 10 + (line_[pos_++] - '0');
        if (pos_ == start || !AtComma()) return false;
        ++pos_;
        value = static_cast<std::int16_t>(number);
        return true;
    }

    // The usual date, yyyy,mm,dd followed by its comma, read at fixed places.
    bool TakeUsualDate(std::int16_t& year, std::int16_t& month, std::int16_t& day) {
        if (line_.size() - pos_ < 11) return false;
        const char* c = line_.data() + pos_;
        if (!IsComma(c[4]) || !IsComma(c[7]) || !IsComma(c[10])) return false;
        for (int i : {0, 1, 2, 3, 5, 6, 8, 9})
            if (!IsDigit(c[i])) return false;
        year = static_cast<std::int16_t>((c[0] - '0') * 1000 + (c[1] - '0') * 100 + (c[2] - '0') * 10 + (c[3] - '0'));
        month = static_cast<std::int16_t>((c[5] - '0') * 10 + (c[6] - '0'));
        day = static_cast<std::int16_t>((c[8] - '0') * 10 + (c[9] - '0'));
        pos_ += 11;
        return true;
    }

    // A decimal number [-]digits[.digits] ending at a comma or the end of the line.
    bool TakeLevel(float& level) {
        const std::size_t start = pos_;
        bool negative = false;
        if (pos_ < line_.size() && line_[pos_] == '-' && separator_ != '-') {
            negative = true;
            ++pos_;
        }
        std::uint64_t mantissa = 0;
        int digits = 0;
        int fractionDigits = 0;
        while (pos_ < line_.size() && IsDigit(line_[pos_])) {
            mantissa = mantissa * 10 + static_cast<std::uint64_t>(line_[pos_++] - '0');
            ++digits;
        }
        if (pos_ < line_.size() && line_[pos_] == '.') {
            ++pos_;
            while (pos_ < line_.size() && IsDigit(line_[pos_])) {
                mantissa = mantissa * 10 + static_cast<std::uint64_t>(line_[pos_++] - '0');
                ++digits;
                ++fractionDigits;
            }
        }
        if (digits == 0 || !(AtEnd() || AtComma())) return false;
        // Both a mantissa below 2^24 and a power of ten up to 10^10 are exact floats, so one
        // division rounds the decimal value correctly. Longer numbers go the long way.
        static constexpr float kPowersOfTen[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
        if (digits <= 19 && mantissa < (1u << 24) && fractionDigits <= 10) {
            const float magnitude = static_cast<float>(mantissa) / kPowersOfTen[fractionDigits];
            level = negative ? -magnitude : magnitude;
            return true;
        }
        const auto [end, ec] = std::from_chars(line_.data() + start, line_.data() + pos_, level);
        return ec == std::errc() && end == line_.data() + pos_;
    }

private:
    bool IsComma(char c) const { return c == ',' || c == separator_; }

    std::string_view line_;
    char separator_;
    std::size_t pos_ = 0;
};

}  // namespace

bool IsPlainIdentifier(std::string_view idsta) {
    for (char c : idsta)
        if (IsSpecial(c) || c == '-') return false;
    return !idsta.empty();
}

bool ReadPlainDataLine(std::string_view line, std::string_view idsta, char separator, bool withSkippedWord,
                       DataLineValues& v) {
    PlainLine plain(line, separator);
    plain.Skip(idsta.size());
    if (!plain.AtComma()) return false;
    plain.Skip(1);
    if (withSkippedWord && !plain.TakeWord()) return false;
    std::int16_t year = 0, month = 0, day = 0;
    if (!plain.TakeUsualDate(year, month, day) &&
        (!plain.TakeDatePart(year) || !plain.TakeDatePart(month) || !plain.TakeDatePart(day)))
        return false;

    // The level: empty when a comma follows at once. A line that ends here is left to the
    // general reader, which reports it as too short.
    if (plain.AtEnd()) return false;
    float level = v.level;
    if (!plain.AtComma() && !plain.TakeLevel(level)) return false;

    v.line_id.assign(idsta);
    v.year = year;
    v.month = month;
    v.day = day;
    v.level = level;
    return true;
}
