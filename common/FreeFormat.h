#pragma once
// Free-format (list-directed) reading of values from a text record or from a file of records.
//
// The rules the system's files are written to:
// - values are separated by blanks (or tabs) or by one comma with optional blanks around it;
//   the end of a record separates like a blank;
// - an empty value (two commas, or a comma before the first value) leaves its target unchanged;
// - a slash ends the read: the targets not yet filled keep their values;
// - n*value repeats a value n times, n* repeats an empty value;
// - a text value may be quoted with apostrophes or double quotes (a doubled quote inside stands
//   for one quote); quoted text may hold blanks, commas and slashes; an unquoted value ends at
//   the first blank, comma or slash;
// - integers are an optional sign and decimal digits; reals are decimal numbers with optional
//   sign, fraction and exponent (E or D), a whole number being accepted;
// - text values are cut or blank-padded to their field.
// A reader over one text record fails when the record runs out of values; a reader over a file
// goes on into the next record. A value that is not a valid number for its target (an integer
// out of range of its target included) fails as a conversion error.
//
// A reader is one read statement: it starts at the source's next record, and the source stands
// after the last record the statement touched when the reader is done with it.

#include <cstdint>
#include <string>
#include <string_view>

#include "FixedText.h"

// A sequence of text records (lines) that a reader can go on into.
class RecordSource {
public:
    virtual ~RecordSource() = default;
    // Moves to the next record; false at the end of the data (or when it cannot be read).
    // The view stays valid until the next call.
    virtual bool NextRecord(std::string_view& record) = 0;
    // Number of the record last returned, counted from 1.
    virtual long RecordNumber() const = 0;
};

enum class FreeFormatError {
    none,
    conversion,  // a value that is not valid for its target
    endOfData,   // the record or the file ended before all values were read
};

class FreeFormatReader {
public:
    // Reads from one record; running out of values is an end-of-data failure.
    explicit FreeFormatReader(std::string_view record);
    // Reads from the source's next record onwards.
    explicit FreeFormatReader(RecordSource& source);

    // Each read fills one target, or leaves it unchanged for an empty value or after a slash.
    // It returns false on failure; after a failure every further read fails too.
    bool Read(std::int16_t& target);
    bool Read(std::int32_t& target);
    bool Read(float& target);
    bool Read(double& target);
    bool Read(TextRef target);
    template <std::size_t N>
    bool Read(FixedText<N>& target) {
        return Read(target.ref());
    }

    // Reads the targets in order, stopping at the first failure.
    template <class... Targets>
    bool ReadAll(Targets&... targets) {
        return (Read(targets) && ...);
    }

    // True once a slash has ended the read.
    bool SlashSeen() const { return slash_; }

    FreeFormatError Error() const { return error_; }
    // The value that failed to convert (empty for an end-of-data failure).
    const std::string& OffendingText() const { return errorText_; }
    // For a file source: the record in which the failure happened (or the last record read).
    long ErrorRecord() const { return errorRecord_; }
    // For a file source: the record that holds the first value of this read (0 before any).
    long StartRecord() const { return startRecord_; }
    // What went wrong, as a phrase for messages: "'12x' is not a valid integer".
    std::string DescribeError() const;

private:
    enum class Item { value, null, end };

    Item NextItem();
    bool SkipToItem();  // false at the end of the data
    bool AtSeparator() const;
    void ScanValue();
    bool Fail(FreeFormatError kind, std::string_view text, const char* what);

    template <class Int>
    bool ReadInteger(Int& target, const char* what);
    template <class Real>
    bool ReadReal(Real& target, const char* what);

    std::string_view record_;
    std::size_t pos_ = 0;
    RecordSource* source_ = nullptr;
    bool started_ = false;           // a file source's first record has been fetched
    bool pendingSeparator_ = false;  // a value was read and no comma has yet separated it
    bool slash_ = false;

    // The current value (also the repeated one while a repeat lasts).
    std::string_view value_;
    bool valueQuoted_ = false;
    std::string unquoted_;  // holds a quoted value whose doubled quotes were folded
    int repeatLeft_ = 0;
    bool repeatNull_ = false;

    FreeFormatError error_ = FreeFormatError::none;
    std::string errorText_;
    const char* errorWhat_ = "";
    long errorRecord_ = 0;
    long startRecord_ = 0;
};
