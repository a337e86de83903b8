#pragma once
// The keyword-parser contract shared by every header parser of the library.
//
// A parser takes the record, the line's keyword with its leading colon (already folded to lower
// case by the caller), the number of significant characters of the keyword, and the rest of the
// line (which a parser that consumes several words replaces with what remains). It returns one
// of the three statuses below.

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "EF_ParseUtilities.h"
#include "Fatal.h"
#include "FixedText.h"
#include "FreeFormat.h"

constexpr int kKeywordTaken = 1;     // its keyword, value taken
constexpr int kKeywordRejected = -1; // its keyword, value missing or rejected
constexpr int kKeywordUnknown = 0;   // not its keyword; nothing changed

// The key of a call: the first keyLen characters of the keyword (empty when keyLen <= 0).
inline std::string_view KeyOf(std::string_view keyword, int keyLen) {
    if (keyLen <= 0) return {};
    return keyword.substr(0, std::min<std::size_t>(static_cast<std::size_t>(keyLen), keyword.size()));
}

// A key matches a literal keyword when both are equal after the shorter is padded with blanks.
// An empty key matches nothing.
inline bool KeyMatches(std::string_view keyword, int keyLen, std::string_view literal) {
    const std::string_view key = KeyOf(keyword, keyLen);
    return !key.empty() && TextEqual(key, literal);
}

// ---------------------------------------------------------------------------------------------
// The one mechanism behind every keyword chain: a parser is a table of the keywords it knows, in
// the order they are tested, and ParseKeywordTable walks it. A keyword either fills one field
// with the first word of the rest of the line, or runs its own routine when it takes more words.

// Width of the first word a parser takes from the rest of a line.
constexpr std::size_t kKeywordWordWidth = 128;

// The field that receives a keyword's value: a text of its own width, an integer or a real.
using KeywordTarget = std::variant<TextRef, std::int32_t*, float*>;

inline KeywordTarget TargetOf(std::int32_t& field) { return &field; }
inline KeywordTarget TargetOf(float& field) { return &field; }
template <std::size_t N>
KeywordTarget TargetOf(FixedText<N>& field) { return field.ref(); }

// One keyword of a parser's table: its literal (lower case, with the colon), and either the field
// that takes the first word (`field`) or the routine of a keyword that reads more (`special`).
template <class Record>
struct KeywordEntry {
    std::string_view keyword;
    KeywordTarget (*field)(Record&) = nullptr;
    int (*special)(Record&, std::string& subString) = nullptr;
};

// The working buffers of the parsers: the first word and the rest after it. Shared by all calls,
// so the parsers are not reentrant.
struct KeywordBuffers {
    FixedText<kKeywordWordWidth> word;
    std::string rest = std::string(kLocalLineWidth, ' ');
};

inline KeywordBuffers& SharedKeywordBuffers() {
    static KeywordBuffers buffers;
    return buffers;
}

// Splits `subString` into the shared word and rest; returns SplitLine's count (0: no word).
inline int TakeFirstWord(std::string_view subString) {
    KeywordBuffers& b = SharedKeywordBuffers();
    return SplitLine(subString, b.word, TextRef(b.rest));
}

// Reads `text` free-format into `target`. A value that does not convert ends the run with an
// input error naming the keyword and the value.
inline void ReadKeywordValue(std::string_view keyword, const KeywordTarget& target, std::string_view text) {
    FreeFormatReader reader(text);
    const bool ok = std::visit(
        [&reader](const auto& t) {
            if constexpr (std::is_same_v<std::decay_t<decltype(t)>, TextRef>)
                return reader.Read(t);
            else
                return reader.Read(*t);
        },
        target);
    if (!ok)
        RaiseInputError("Input conversion error: keyword " + std::string(keyword) + " with value '" +
                        std::string(TrimBlanks(text)) + "': " + reader.DescribeError());
}

// The common step of a one-word keyword: no word gives -1 and leaves the field as it is; else the
// first word is read into the field and the keyword is taken.
inline int TakeKeywordValue(std::string_view keyword, const KeywordTarget& target, std::string_view subString) {
    if (TakeFirstWord(subString) == 0) return kKeywordRejected;
    ReadKeywordValue(keyword, target, SharedKeywordBuffers().word.view());
    return kKeywordTaken;
}

// Tests the key against the table in order; the first entry that matches decides. 0 when the key
// is none of the table's keywords.
template <class Record, std::size_t N>
int ParseKeywordTable(const KeywordEntry<Record> (&table)[N], Record& record, std::string_view keyword,
                      int keyLen, std::string& subString) {
    for (const KeywordEntry<Record>& entry : table) {
        if (!KeyMatches(keyword, keyLen, entry.keyword)) continue;
        if (entry.special != nullptr) return entry.special(record, subString);
        return TakeKeywordValue(entry.keyword, entry.field(record), subString);
    }
    return kKeywordUnknown;
}
