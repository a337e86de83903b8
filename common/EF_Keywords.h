#pragma once
// The keyword-parser contract shared by every header parser of the library.
//
// A parser takes the record, the line's keyword with its leading colon (already folded to lower
// case by the caller), the number of significant characters of the keyword, and the rest of the
// line (which a parser that consumes several words replaces with what remains). It returns:
#include <algorithm>
#include <string_view>

#include "FixedText.h"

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
