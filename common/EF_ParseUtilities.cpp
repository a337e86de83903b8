#include "EF_ParseUtilities.h"

#include <cstdint>
#include <string>

namespace {

// The text without its leading blanks (only code 32), as left-adjusting a field leaves it.
std::string_view SkipLeadingBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

// A working copy of at most `width` characters; what lies beyond is ignored.
std::string WorkingCopy(std::string_view text, std::size_t width) {
    return std::string(text.substr(0, width));
}

void TabsToBlanks(std::string& text) {
    for (char& c : text)
        if (c == '\t') c = ' ';
}

// 32-bit arithmetic with wrap-around: each sum and product is formed in 64 bits and brought back
// into the 32-bit range, so a date far out of range gives a defined (wrapped) result.
std::int32_t Wrap(std::int64_t v) { return static_cast<std::int32_t>(v); }
std::int32_t Add(std::int32_t a, std::int32_t b) { return Wrap(std::int64_t{a} + b); }
std::int32_t Sub(std::int32_t a, std::int32_t b) { return Wrap(std::int64_t{a} - b); }
std::int32_t Mul(std::int32_t a, std::int32_t b) { return Wrap(std::int64_t{a} * b); }

}  // namespace

int SplitLine(std::string_view line, TextRef keyword, TextRef value) {
    std::string local = WorkingCopy(line, kLocalLineWidth);
    TabsToBlanks(local);
    const std::size_t lead = local.find_first_not_of(' ');
    if (lead == std::string::npos) return 0;
    // The left-adjusted line up to its trimmed length m.
    const std::string_view text = TrimBlanks(std::string_view(local).substr(lead));
    const std::size_t m = text.size();
    const std::size_t blank = text.find(' ');  // npos: a single word

    if (text[0] == '"') {
        const std::size_t close = text.find('"', 1);
        if (close != std::string_view::npos) {
            keyword.assign(text.substr(1, close - 1));
            if (close + 1 == m) {
                value.assign({});
                return 1;
            }
            value.assign(SkipLeadingBlanks(text.substr(close + 1)));
            return 2;
        }
        // An unclosed quote: the opening quote becomes a blank that stays in the keyword.
        local[lead] = ' ';
    }
    if (blank == std::string_view::npos) {
        keyword.assign(text);
        value.assign({});
        return 1;
    }
    keyword.assign(text.substr(0, blank));
    value.assign(SkipLeadingBlanks(text.substr(blank + 1)));
    return 2;
}

int CountWords(std::string_view line) {
    const std::string_view text = line.substr(0, kLocalLineWidth);
    int count = 0;
    bool inWord = false;
    for (const char c : text) {
        const bool blank = (c == ' ' || c == '\t');
        if (!blank && !inWord) ++count;
        inWord = !blank;
    }
    return count;
}

bool Detab(TextRef line) {
    bool changed = false;
    const std::size_t n = LenTrim(line.view());
    for (std::size_t i = 0; i < n; ++i) {
        if (line[i] == '\t') {
            line[i] = ' ';
            changed = true;
        }
    }
    return changed;
}

bool Deslash(TextRef line) {
    bool changed = false;
    const std::size_t n = LenTrim(line.view());
    for (std::size_t i = 0; i < n; ++i) {
        if (line[i] == '/' || line[i] == '\x1c') {
            line[i] = ' ';
            changed = true;
        }
    }
    return changed;
}

bool ToLowerCase(TextRef line) {
    bool changed = false;
    const std::size_t n = LenTrim(line.view());
    for (std::size_t i = 0; i < n; ++i) {
        if (line[i] >= 'A' && line[i] <= 'Z') {
            line[i] = static_cast<char>(line[i] + 32);
            changed = true;
        }
    }
    return changed;
}

bool IsNumber(std::string_view str) {
    for (const char c : TrimBlanks(str)) {
        const bool digit = (c >= '0' && c <= '9');
        if (!digit && c != '.' && c != '-' && c != '+') return false;
    }
    return true;
}

int ExtractFileNameRoot(std::string_view path, TextRef root) {
    std::string local = WorkingCopy(path, kLocalValueWidth);
    for (char& c : local)
        if (c == '/' || c == '\x1c') c = ' ';
    const std::string_view text = TrimBlanks(SkipLeadingBlanks(local));
    if (text.empty()) return 0;
    const std::size_t lastBlank = text.rfind(' ');
    root.assign(lastBlank == std::string_view::npos ? text : text.substr(lastBlank + 1));
    return 1;
}

// Fliegel and Van Flandern's integer formulas; divisions truncate toward zero.
int JDate(int year, int month, int day) {
    const std::int32_t a = Sub(month, 14) / 12;
    const std::int32_t t1 = Mul(1461, Add(Add(year, 4800), a)) / 4;
    const std::int32_t t2 = Mul(367, Sub(Sub(month, 2), Mul(12, a))) / 12;
    const std::int32_t t3 = Mul(3, Add(Add(year, 4900), a) / 100) / 4;
    return Sub(Add(Add(Sub(day, 32075), t1), t2), t3);
}

void GDate(int dayNumber, int& year, int& month, int& day) {
    std::int32_t l = Add(dayNumber, 68569);
    const std::int32_t n = Mul(4, l) / 146097;
    l = Sub(l, Add(Mul(146097, n), 3) / 4);
    const std::int32_t i = Mul(4000, Add(l, 1)) / 1461001;
    l = Add(Sub(l, Mul(1461, i) / 4), 31);
    const std::int32_t j = Mul(80, l) / 2447;
    day = Sub(l, Mul(2447, j) / 80);
    l = j / 11;
    month = Sub(Add(j, 2), Mul(12, l));
    year = Add(Add(Mul(100, Sub(n, 49)), i), l);
}
