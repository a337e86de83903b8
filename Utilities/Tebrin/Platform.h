#pragma once
// The converter's layer over the platform: console, file system and clock.

#include <cstdint>
#include <cstdio>
#include <iosfwd>
#include <string>
#include <string_view>

#include "FreeFormat.h"

// Console output as free-form records: a record begins with one blank and holds its items in
// order. Adjacent items are joined directly, except that a number is kept apart from its
// neighbours by one blank where neither side already has one.
class Record {
public:
    Record() : text_(" ") {}
    Record& operator<<(std::string_view item);
    Record& operator<<(const char* item) { return *this << std::string_view(item); }
    Record& operator<<(std::int64_t number);
    Record& operator<<(int number) { return *this << static_cast<std::int64_t>(number); }
    const std::string& Text() const { return text_; }

private:
    std::string text_;
    bool empty_ = true;
    bool lastWasNumber_ = false;
};

class Console {
public:
    Console(std::istream& in, std::ostream& out) : in_(in), out_(out), answers_(in) {}

    void Write(const Record& record);
    void WriteEmpty();            // an empty record: a line with no items
    void WriteRaw(std::string_view text);  // a line exactly as given (stop texts)
    void Flush();

    // The console's answer lines, for free-format reads that go on over empty lines.
    RecordSource& Answers() { return answers_; }

private:
    class AnswerLines : public RecordSource {
    public:
        explicit AnswerLines(std::istream& in) : in_(in) {}
        bool NextRecord(std::string_view& record) override;
        long RecordNumber() const override { return number_; }

    private:
        std::istream& in_;
        std::string line_;
        long number_ = 0;
    };

    std::istream& in_;
    std::ostream& out_;
    AnswerLines answers_;
};

// File names as the system writes them are relative to the working folder, may carry trailing
// blanks from their fixed-width fields, and use "\" as the folder separator ("..\" is the folder
// above). This gives the name to open.
std::string HostPath(std::string_view name);

bool FileExists(std::string_view name);

// The largest level grid the machine can hold, in bytes.
std::uint64_t GridMemoryLimit();

// A large array of floats in memory of its own, backed by huge pages where the system offers them
// (a grid of hundreds of megabytes then costs a few hundred page faults, not a hundred thousand).
class FloatGrid {
public:
    FloatGrid() = default;
    ~FloatGrid() { Release(); }
    FloatGrid(const FloatGrid&) = delete;
    FloatGrid& operator=(const FloatGrid&) = delete;

    // Creates `count` cells set to `value`; false when the memory cannot be had.
    bool Create(std::size_t count, float value);
    void Release();

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    float* data() { return data_; }
    const float* data() const { return data_; }
    float& operator[](std::size_t i) { return data_[i]; }
    const float& operator[](std::size_t i) const { return data_[i]; }
    const float* begin() const { return data_; }
    const float* end() const { return data_ + size_; }

private:
    float* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t mappedBytes_ = 0;
};

// A text file written line by line with CR LF endings through one large buffer. Any failure to
// write it completely raises the fatal output error naming the file.
class OutputFile {
public:
    OutputFile() = default;
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Creates or replaces the file; false with OpenStatus() (an errno value) on failure.
    bool Open(std::string_view name);
    bool IsOpen() const { return file_ != nullptr; }
    int OpenStatus() const { return openStatus_; }

    // The file's output buffer: append the fields of a line to it, then end the line with EndLine.
    std::string& Line() { return buffer_; }
    // Makes room for `n` more characters of the line and returns where they go.
    char* Extend(std::size_t n) {
        const std::size_t at = buffer_.size();
        buffer_.resize(at + n);
        return &buffer_[at];
    }
    // Ends the line with CR LF.
    void EndLine();
    void WriteLine(std::string_view text);
    // Writes whole lines (CR LF included) as they stand.
    void WriteBlock(std::string_view lines);
    void Close();

private:
    void FlushBuffer();
    [[noreturn]] void FailWrite(int error);

    std::FILE* file_ = nullptr;
    std::string name_;
    std::string buffer_;
    int openStatus_ = 0;
};

// The local date as yyyymmdd and time as hhmmss.sss.
struct ClockReading {
    std::string date;
    std::string time;
};
ClockReading ReadClock();
