/*
 * Splits records into list-directed items and converts them into typed targets. NextItem
 * classifies what comes next as a value, a null or the end, keeping track of commas, slashes and
 * repeat counts across calls. SkipToItem pulls further records from a file source when one runs
 * out. Each typed Read follows one pattern: stop if an error is already recorded, fetch an item,
 * leave the target alone on a null, otherwise convert value_. The first failure is recorded
 * through Fail for DescribeError to phrase.
 */
#include "FreeFormat.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

// A carriage return counts as a blank, so a record that still ends in one splits like any other.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

bool EndsUnquoted(char c) { return IsBlank(c) || c == ',' || c == '/'; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The shape of a real: [sign] (digits [. digits] | . digits) [(E|D) [sign] digits].
// Returns false for anything else; on success `mantissaEnd` is where an exponent letter stands.
bool IsRealText(std::string_view t, std::size_t& exponentAt) {
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < t.size() && IsDigit(t[i])) ++i, ++digits;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && IsDigit(t[i])) ++i, ++digits;
    }
    // At least one mantissa digit is needed, so a lone sign, a lone point or ".e5" fails.
    if (digits == 0) return false;
    // Set even without an exponent; it then equals the size, which no index of the copy in
    // ReadReal reaches.
    exponentAt = i;
    if (i == t.size()) return true;
    if (t[i] != 'e' && t[i] != 'E' && t[i] != 'd' && t[i] != 'D') return false;
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t expDigits = 0;
    while (i < t.size() && IsDigit(t[i])) ++i, ++expDigits;
    // The exponent needs digits and must end the text: "1e" and "1e5x" fail.
    return expDigits > 0 && i == t.size();
}

// The text as a message can show it: bytes that are no printable characters as \xNN.
std::string Printable(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string shown;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Example: a tab byte is shown as \x09.
        if (byte >= 0x20 && byte < 0x7F) {
            shown += c;
        } else {
            shown += "\\x";
            shown += kHex[byte >> 4];
            shown += kHex[byte & 0xF];
        }
    }
    return shown;
}

}  // namespace

// A one-record reader counts as started, so SkipToItem never consults the null source.
FreeFormatReader::FreeFormatReader(std::string_view record) : record_(record), started_(true) {}

FreeFormatReader::FreeFormatReader(RecordSource& source) : source_(&source) {}

// Moves over blanks (and, for a file source, over record ends) to the next non-blank character.
bool FreeFormatReader::SkipToItem() {
    for (;;) {
        if (!started_) {
            if (!source_->NextRecord(record_)) return false;
            started_ = true;
            pos_ = 0;
        }
        while (pos_ < record_.size() && IsBlank(record_[pos_])) ++pos_;
        if (pos_ < record_.size()) return true;
        // A single record has no next one: its end is the end of the data.
        if (source_ == nullptr) return false;
        started_ = false;  // the end of a record separates like a blank
    }
}

bool FreeFormatReader::AtSeparator() const {
    return pos_ >= record_.size() || EndsUnquoted(record_[pos_]);
}

// Takes the value that starts at pos_: quoted text, or an unquoted run up to a separator.
void FreeFormatReader::ScanValue() {
    const char quote = record_[pos_];
    if (quote == '\'' || quote == '"') {
        valueQuoted_ = true;
        ++pos_;
        const std::size_t start = pos_;
        bool folded = false;
        while (pos_ < record_.size()) {
            if (record_[pos_] == quote) {
                // A doubled quote stays doubled in the slice for now and marks the value for
                // folding below.
                if (pos_ + 1 < record_.size() && record_[pos_ + 1] == quote) {
                    folded = true;
                    pos_ += 2;
                    continue;
                }
                break;
            }
            ++pos_;
        }
        value_ = record_.substr(start, pos_ - start);
        // An unclosed quote takes the rest of the record as its text.
        if (pos_ < record_.size()) ++pos_;  // the closing quote
        if (folded) {
            // Example: 'it''s' folds to it's; value_ then views unquoted_, which the next folded
            // value overwrites.
            unquoted_.clear();
            for (std::size_t i = 0; i < value_.size(); ++i) {
                unquoted_ += value_[i];
                if (value_[i] == quote) ++i;
            }
            value_ = unquoted_;
        }
        return;
    }
    valueQuoted_ = false;
    const std::size_t start = pos_;
    while (pos_ < record_.size() && !EndsUnquoted(record_[pos_])) ++pos_;
    value_ = record_.substr(start, pos_ - start);
}

FreeFormatReader::Item FreeFormatReader::NextItem() {
    // After a slash every item is null, so each remaining read leaves its target as it was.
    if (slash_) return Item::null;
    if (repeatLeft_ > 0) {
        --repeatLeft_;
        // value_ still holds the value scanned for the first copy.
        return repeatNull_ ? Item::null : Item::value;
    }
    for (;;) {
        if (!SkipToItem()) return Item::end;
        // Recorded once, at the first item of this read.
        if (startRecord_ == 0) startRecord_ = source_ ? source_->RecordNumber() : 1;
        const char c = record_[pos_];
        if (c == ',') {
            ++pos_;
            // Example: in "1, 2" the comma after 1 only separates, while in "1,,2" the second
            // comma is an empty value.
            if (pendingSeparator_) {
                pendingSeparator_ = false;  // this comma separates the previous value
                continue;
            }
            return Item::null;
        }
        if (c == '/') {
            ++pos_;
            slash_ = true;
            return Item::null;
        }
        break;
    }
    pendingSeparator_ = true;

    // A repeat count: digits directly followed by an asterisk.
    std::size_t i = pos_;
    int count = 0;
    bool overflow = false;
    while (i < record_.size() && IsDigit(record_[i])) {
        // Stops accumulating before count * 10 could leave the int range.
        if (count > 100000000) overflow = true;
        if (!overflow) count = count * 10 + (record_[i] - '0');
        ++i;
    }
    // Digits not followed by an asterisk are an ordinary value, scanned from pos_ as usual.
    if (i > pos_ && i < record_.size() && record_[i] == '*') {
        if (count == 0 || overflow) {
            const std::size_t start = pos_;
            pos_ = i + 1;
            // 0* and oversized counts are conversion errors; pos_ moves past the asterisk first.
            Fail(FreeFormatError::conversion, record_.substr(start, pos_ - start), "repeat count");
            return Item::end;
        }
        pos_ = i + 1;
        // This call delivers the first of the count items, so count - 1 remain.
        repeatLeft_ = count - 1;
        // Example: "3*" before a blank gives three nulls; "3*7" gives the value 7 three times.
        repeatNull_ = AtSeparator();
        if (repeatNull_) return Item::null;
    }
    ScanValue();
    return Item::value;
}

bool FreeFormatReader::Fail(FreeFormatError kind, std::string_view text, const char* what) {
    // Only the first failure is kept; later calls just return false.
    if (error_ == FreeFormatError::none) {
        error_ = kind;
        errorText_.assign(text);
        errorWhat_ = what;
        // A one-record reader reports record 1.
        errorRecord_ = source_ ? source_->RecordNumber() : 1;
    }
    return false;
}

template <class Int>
bool FreeFormatReader::ReadInteger(Int& target, const char* what) {
    if (error_ != FreeFormatError::none) return false;
    const Item item = NextItem();
    // NextItem itself can fail, on a bad repeat count.
    if (error_ != FreeFormatError::none) return false;
    if (item == Item::end) return Fail(FreeFormatError::endOfData, {}, what);
    if (item == Item::null) return true;
    std::string_view t = value_;
    if (valueQuoted_ || t.empty()) return Fail(FreeFormatError::conversion, t, what);
    std::string_view digits = t;
    if (digits[0] == '+') digits.remove_prefix(1);  // from_chars takes no plus sign
    // Rejects a lone "+" and "+-5", which from_chars would accept once the plus is dropped.
    if (digits.empty() || (digits[0] == '-' && t[0] == '+')) return Fail(FreeFormatError::conversion, t, what);
    Int value{};
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Out of range for the target fails like any other invalid text.
    if (ec != std::errc() || end != digits.data() + digits.size())
        return Fail(FreeFormatError::conversion, t, what);
    target = value;
    return true;
}

template <class Real>
bool FreeFormatReader::ReadReal(Real& target, const char* what) {
    if (error_ != FreeFormatError::none) return false;
    const Item item = NextItem();
    if (error_ != FreeFormatError::none) return false;
    if (item == Item::end) return Fail(FreeFormatError::endOfData, {}, what);
    if (item == Item::null) return true;
    const std::string_view t = value_;
    std::size_t exponentAt = 0;
    if (valueQuoted_ || !IsRealText(t, exponentAt)) return Fail(FreeFormatError::conversion, t, what);

    // from_chars knows neither a plus sign nor the D exponent: convert a cleaned copy.
    char buffer[128];
    std::size_t n = 0;
    // A leading plus is dropped, and the exponent letter, E or D, becomes e.
    std::size_t start = (t[0] == '+') ? 1 : 0;
    // Texts of 128 characters or more after the plus fail rather than overrun the buffer.
    if (t.size() - start >= sizeof buffer) return Fail(FreeFormatError::conversion, t, what);
    for (std::size_t i = start; i < t.size(); ++i) buffer[n++] = (i == exponentAt) ? 'e' : t[i];

    Real value{};
    const auto [end, ec] = std::from_chars(buffer, buffer + n, value);
    // Example: "1e-50" is out of range for a float, but its double value is finite and below 1, so
    // the target becomes 0; "1e50" is at least 1 and fails.
    if (ec == std::errc::result_out_of_range) {
        // Too small to represent reads as zero; too large is not a value of the target.
        double wide = 0.0;
        std::from_chars(buffer, buffer + n, wide);
        if (std::isfinite(wide) && std::fabs(wide) < 1.0) {
            target = std::signbit(wide) ? -Real(0) : Real(0);
            return true;
        }
        return Fail(FreeFormatError::conversion, t, what);
    }
    if (ec != std::errc() || end != buffer + n) return Fail(FreeFormatError::conversion, t, what);
    target = value;
    return true;
}

bool FreeFormatReader::Read(std::int16_t& target) { return ReadInteger(target, "16-bit integer"); }

bool FreeFormatReader::Read(std::int32_t& target) { return ReadInteger(target, "integer"); }

bool FreeFormatReader::Read(float& target) { return ReadReal(target, "real number"); }

bool FreeFormatReader::Read(double& target) { return ReadReal(target, "double precision number"); }

bool FreeFormatReader::Read(TextRef target) {
    if (error_ != FreeFormatError::none) return false;
    const Item item = NextItem();
    if (error_ != FreeFormatError::none) return false;
    if (item == Item::end) return Fail(FreeFormatError::endOfData, {}, "text value");
    // A null leaves the field as it was; a value is cut or blank-padded to the field's width.
    if (item == Item::value) target.assign(value_);
    return true;
}

std::string FreeFormatReader::DescribeError() const {
    switch (error_) {
        case FreeFormatError::none:
            return "no error";
        case FreeFormatError::conversion:
        {
            std::string message(1, '\'');
            message += Printable(errorText_);
            message += "' is not a valid ";
            message += errorWhat_;
            return message;
        }
        case FreeFormatError::endOfData:
            // The message depends on whether the reader has a file source.
            return source_ ? std::string("the file ended before all values were read")
                           : std::string("the line holds too few values");
    }
    return "unknown error";
}
