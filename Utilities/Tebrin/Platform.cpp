/*
 * Implements the platform layer on POSIX: console records, answer lines from the input stream,
 * host paths, a memory limit from the physical page count, a float grid in its own anonymous
 * mapping, a buffered CR LF output file and the local clock. OutputFile gathers lines in one
 * string and writes it with fwrite when it reaches 1 MiB, before a block too large to buffer, and
 * on Close. Every failed write goes through FailWrite, which raises the fatal output error.
 */
#include "Platform.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <istream>
#include <ostream>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include "Fatal.h"
#include "FixedText.h"

Record& Record::operator<<(std::string_view item) {
    // A text item after a number gets one blank unless either side already has one: Record() << 3
    // << "Level_x.csv" gives " 3 Level_x.csv".
    if (!empty_ && lastWasNumber_ && !item.empty() && item.front() != ' ' && text_.back() != ' ') text_ += ' ';
    text_ += item;
    empty_ = false;
    lastWasNumber_ = false;
    return *this;
}

Record& Record::operator<<(std::int64_t number) {
    if (!empty_ && text_.back() != ' ') text_ += ' ';
    text_ += std::to_string(number);
    empty_ = false;
    lastWasNumber_ = true;
    return *this;
}

void Console::Write(const Record& record) {
    out_ << record.Text() << '\n';
}

void Console::WriteEmpty() { out_ << '\n'; }

void Console::WriteRaw(std::string_view text) { out_ << text << '\n'; }

void Console::Flush() { out_.flush(); }

bool Console::AnswerLines::NextRecord(std::string_view& record) {
    if (!std::getline(in_, line_)) return false;
    // Drops a trailing CR so that answers with CR LF endings read like LF ones.
    if (!line_.empty() && line_.back() == '\r') line_.pop_back();
    ++number_;
    record = line_;
    return true;
}

std::string HostPath(std::string_view name) {
    std::string path(TrimBlanks(name));
    for (char& c : path)
        if (c == '\\') c = '/';
    return path;
}

bool FileExists(std::string_view name) {
    struct stat info {};
    return stat(HostPath(name).c_str(), &info) == 0;
}

std::uint64_t GridMemoryLimit() {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    // When the system cannot report its memory, the limit is 4 GiB; otherwise it is three quarters
    // of physical memory, dividing first, so 16 GiB gives 12 GiB.
    if (pages <= 0 || pageSize <= 0) return std::uint64_t{1} << 32;
    // Leave room for everything else the machine runs.
    return static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize) / 4 * 3;
}

bool FloatGrid::Create(std::size_t count, float value) {
    Release();
    if (count == 0) return true;
    // Keeps count * sizeof(float) from overflowing.
    if (count > SIZE_MAX / sizeof(float)) return false;
    const std::size_t bytes = count * sizeof(float);
    void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) return false;
#ifdef MADV_HUGEPAGE
    madvise(memory, bytes, MADV_HUGEPAGE);
#endif
    data_ = static_cast<float*>(memory);
    size_ = count;
    mappedBytes_ = bytes;
    // The fresh mapping reads as zeros, so every cell is set to `value` explicitly.
    std::fill(data_, data_ + size_, value);
    return true;
}

void FloatGrid::Release() {
    if (data_ != nullptr) munmap(data_, mappedBytes_);
    data_ = nullptr;
    size_ = 0;
    mappedBytes_ = 0;
}

namespace {
constexpr std::size_t kOutputBuffer = 1 << 20;
}

OutputFile::~OutputFile() {
    // Reached with the file still open only while a fatal error unwinds: keep what was written.
    if (file_ != nullptr) {
        if (!buffer_.empty()) std::fwrite(buffer_.data(), 1, buffer_.size(), file_);
        std::fclose(file_);
    }
}

bool OutputFile::Open(std::string_view name) {
    name_.assign(TrimBlanks(name));
    buffer_.clear();
    // Room for the 1 MiB threshold plus 4096 bytes, so a line that carries the buffer past the
    // threshold usually fits before EndLine flushes it.
    buffer_.reserve(kOutputBuffer + 4096);
    errno = 0;
    file_ = std::fopen(HostPath(name).c_str(), "wb");
    if (file_ == nullptr) {
        // errno was cleared first, so a failure that leaves it at 0 still reports EIO.
        openStatus_ = errno != 0 ? errno : EIO;
        return false;
    }
    openStatus_ = 0;
    return true;
}

void OutputFile::EndLine() {
    buffer_ += "\r\n";
    if (buffer_.size() >= kOutputBuffer) FlushBuffer();
}

void OutputFile::WriteLine(std::string_view text) {
    buffer_ += text;
    EndLine();
}

void OutputFile::WriteBlock(std::string_view lines) {
    if (lines.size() < kOutputBuffer) {
        buffer_ += lines;
        if (buffer_.size() >= kOutputBuffer) FlushBuffer();
        return;
    }
    // Buffered lines go out first so the file keeps its order; the large block is then written
    // directly.
    FlushBuffer();
    errno = 0;
    if (std::fwrite(lines.data(), 1, lines.size(), file_) != lines.size()) FailWrite(errno);
}

void OutputFile::FlushBuffer() {
    if (buffer_.empty()) return;
    errno = 0;
    const std::size_t written = std::fwrite(buffer_.data(), 1, buffer_.size(), file_);
    if (written != buffer_.size()) FailWrite(errno);
    buffer_.clear();
}

void OutputFile::Close() {
    if (file_ == nullptr) return;
    FlushBuffer();
    errno = 0;
    if (std::fflush(file_) != 0) FailWrite(errno);
    // file_ is cleared before fclose, so a failing close that reaches FailWrite does not close the
    // stream twice.
    std::FILE* f = file_;
    file_ = nullptr;
    if (std::fclose(f) != 0) FailWrite(errno);
}

void OutputFile::FailWrite(int error) {
    // Clearing the buffer and file_ leaves the destructor nothing to write while the error
    // unwinds.
    if (file_ != nullptr) std::fclose(file_);
    file_ = nullptr;
    buffer_.clear();
    RaiseOutputError("Error writing " + name_ + ": " + std::strerror(error != 0 ? error : EIO) +
                     " (the file is incomplete)");
}

ClockReading ReadClock() {
    timeval now {};
    gettimeofday(&now, nullptr);
    std::tm local {};
    const std::time_t seconds = now.tv_sec;
    localtime_r(&seconds, &local);
    char date[32];
    char time[32];
    // The year is kept to four digits by % 10000; the fraction is milliseconds, so 123456
    // microseconds print as .123.
    std::snprintf(date, sizeof date, "%04d%02d%02d", (local.tm_year + 1900) % 10000, local.tm_mon + 1, local.tm_mday);
    std::snprintf(time, sizeof time, "%02d%02d%02d.%03d", local.tm_hour, local.tm_min, local.tm_sec,
                  static_cast<int>(now.tv_usec / 1000));
    return {date, time};
}
