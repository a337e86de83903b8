#pragma once
// Sequential reading of a text file line by line, through one large reused buffer.
//
// A line is what stands before its line feed; a carriage return before the line feed is not part
// of it. The last line counts even without a final line feed. The reader can step back one line,
// so that the line last returned is returned again by the next read.

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "FreeFormat.h"

class TextFileReader : public RecordSource {
public:
    TextFileReader() = default;
    explicit TextFileReader(const std::string& path) { Open(path); }
    ~TextFileReader() override { Close(); }
    TextFileReader(const TextFileReader&) = delete;
    TextFileReader& operator=(const TextFileReader&) = delete;

    // Opens a regular file for reading; false with OpenStatus() (an errno value) on failure.
    bool Open(const std::string& path);
    void Close();
    bool IsOpen() const { return file_ != nullptr; }
    int OpenStatus() const { return openStatus_; }

    // The next line, valid until the next call; false at the end of the file or on a read error.
    bool NextRecord(std::string_view& line) override;
    // Number of the line last returned, counted from 1.
    long RecordNumber() const override { return lineNumber_; }

    // True when no further line can be read (the file ended, or a read failed).
    bool AtEnd();
    // True when a read failed for a reason other than the end of the file; ReadStatus() tells it.
    bool ReadFailed() const { return readStatus_ != 0; }
    int ReadStatus() const { return readStatus_; }

    // Steps back one line: the line last returned is returned again by the next NextRecord.
    void Backspace();

private:
    bool Fill();  // reads more of the file behind the unread part of the buffer

    std::FILE* file_ = nullptr;
    std::vector<char> buffer_;
    std::size_t begin_ = 0;  // start of the unread part
    std::size_t end_ = 0;    // end of the valid data
    bool eof_ = false;
    int openStatus_ = 0;
    int readStatus_ = 0;
    long lineNumber_ = 0;
    std::string_view last_;
    bool replay_ = false;
};
