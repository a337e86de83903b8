#pragma once
// Blank-padded fixed-width text fields.
//
// Every text value of the system's files and records is a field of fixed width: a shorter text
// is padded on the right with blanks, a longer one keeps its leftmost characters. The content of
// a field ends at its last non-blank character, where only the blank (code 32) counts as blank.
// Two fields compare equal when they are equal after the shorter one is padded with blanks.

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// The part of `text` up to its last non-blank character (only code 32 is trimmed).
inline std::string_view TrimBlanks(std::string_view text) {
    std::size_t n = text.size();
    while (n > 0 && text[n - 1] == ' ') --n;
    return text.substr(0, n);
}

// Position of the last non-blank character (0 for an all-blank text).
inline std::size_t LenTrim(std::string_view text) { return TrimBlanks(text).size(); }

// Equality of two texts after the shorter one is padded with blanks; letters compare exactly.
inline bool TextEqual(std::string_view a, std::string_view b) {
    return TrimBlanks(a) == TrimBlanks(b);
}

// Assigns `text` to the field `[data, data + width)`: cut on the right or padded with blanks.
inline void AssignText(char* data, std::size_t width, std::string_view text) {
    const std::size_t n = std::min(width, text.size());
    std::copy_n(text.data(), n, data);
    std::fill(data + n, data + width, ' ');
}

// A mutable view of a fixed-width field owned by someone else: what a routine receives when the
// caller chooses the width (a FixedText, or a std::string sized beforehand).
struct TextRef {
    char* data = nullptr;
    std::size_t width = 0;

    TextRef() = default;
    TextRef(char* d, std::size_t w) : data(d), width(w) {}
    // A std::string is used at its current size as the field width.
    TextRef(std::string& s) : data(s.data()), width(s.size()) {}

    void assign(std::string_view text) const { AssignText(data, width, text); }
    std::string_view view() const { return {data, width}; }
    std::string_view trimmed() const { return TrimBlanks(view()); }
    std::size_t size() const { return width; }
    char& operator[](std::size_t i) const { return data[i]; }
};

template <std::size_t N>
struct FixedText {
    std::array<char, N> chars;

    FixedText() { chars.fill(' '); }
    FixedText(std::string_view text) { assign(text); }
    FixedText(const char* text) { assign(text); }

    FixedText& operator=(std::string_view text) {
        assign(text);
        return *this;
    }
    FixedText& operator=(const char* text) {
        assign(text);
        return *this;
    }

    void assign(std::string_view text) { AssignText(chars.data(), N, text); }
    static constexpr std::size_t width() { return N; }

    // All N characters, trailing blanks included.
    std::string_view view() const { return {chars.data(), N}; }
    // The content up to its last non-blank character.
    std::string_view trimmed() const { return TrimBlanks(view()); }
    std::string str() const { return std::string(view()); }
    TextRef ref() { return TextRef(chars.data(), N); }
    operator TextRef() { return ref(); }

    char& operator[](std::size_t i) { return chars[i]; }
    char operator[](std::size_t i) const { return chars[i]; }

    friend bool operator==(const FixedText& a, std::string_view b) { return TextEqual(a.view(), b); }
    template <std::size_t M>
    friend bool operator==(const FixedText& a, const FixedText<M>& b) {
        return TextEqual(a.view(), b.view());
    }
};
