/*
 * Reads a file as lines through one growable buffer, filled in chunks of 1 MiB, and hands out
 * views into that buffer rather than copies. NextRecord searches for line feeds and calls Fill
 * when no whole line is buffered. Fill moves the unread bytes, together with the line returned
 * last, to the buffer's start, and grows the buffer when little room is left. Keeping that last
 * line lets Backspace make the next NextRecord return it again. A view stays valid only until the
 * next Fill.
 */
#include "TextFileReader.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace {
constexpr std::size_t kChunk = 1 << 20;
}

bool TextFileReader::Open(const std::string& path) {
    Close();
    openStatus_ = 0;
    readStatus_ = 0;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) {
        // A zero errno is reported as ENOENT, so a failed open always leaves a nonzero status.
        openStatus_ = errno != 0 ? errno : ENOENT;
        return false;
    }
    struct stat info {};
    // A directory that fopen managed to open is refused here with EISDIR.
    if (fstat(fileno(f), &info) != 0 || S_ISDIR(info.st_mode)) {
        std::fclose(f);
        openStatus_ = EISDIR;
        return false;
    }
    file_ = f;
    // A reader opened again keeps its buffer: no fresh memory per file.
    if (buffer_.size() < kChunk) buffer_.resize(kChunk);
    begin_ = end_ = 0;
    eof_ = false;
    lineNumber_ = 0;
    last_ = {};
    replay_ = false;
    return true;
}

void TextFileReader::Close() {
    if (file_ != nullptr) std::fclose(file_);
    file_ = nullptr;
}

bool TextFileReader::Fill() {
    if (eof_ || file_ == nullptr) return false;
    // Keep the unread part (and the line last returned, for a step back) at the buffer's start.
    std::size_t keepFrom = begin_;
    // The last line can lie before begin_; keeping it means the compaction starts from it.
    if (!last_.empty() && last_.data() >= buffer_.data() && last_.data() < buffer_.data() + end_)
        keepFrom = static_cast<std::size_t>(last_.data() - buffer_.data());
    if (keepFrom > 0) {
        std::memmove(buffer_.data(), buffer_.data() + keepFrom, end_ - keepFrom);
        if (!last_.empty()) last_ = std::string_view(last_.data() - keepFrom, last_.size());
        begin_ -= keepFrom;
        end_ -= keepFrom;
    }
    // With less than half a chunk free the buffer doubles, so a line longer than the buffer can
    // still be gathered.
    if (buffer_.size() - end_ < kChunk / 2) {
        const char* old = buffer_.data();
        buffer_.resize(buffer_.size() * 2);
        if (!last_.empty()) last_ = std::string_view(buffer_.data() + (last_.data() - old), last_.size());
    }
    const std::size_t got = std::fread(buffer_.data() + end_, 1, buffer_.size() - end_, file_);
    end_ += got;
    if (got == 0) {
        eof_ = true;
        // End of file and a read error both stop filling; only an error sets readStatus_.
        if (std::ferror(file_)) readStatus_ = errno != 0 ? errno : EIO;
        return false;
    }
    return true;
}

bool TextFileReader::AtEnd() {
    if (replay_) return false;
    if (begin_ < end_) return false;
    return !Fill();
}

bool TextFileReader::NextRecord(std::string_view& line) {
    if (replay_) {
        replay_ = false;
        ++lineNumber_;
        line = last_;
        return true;
    }
    if (file_ == nullptr) return false;
    std::size_t scanFrom = begin_;
    for (;;) {
        const char* data = buffer_.data();
        const void* nl = std::memchr(data + scanFrom, '\n', end_ - scanFrom);
        if (nl != nullptr) {
            const std::size_t at = static_cast<std::size_t>(static_cast<const char*>(nl) - data);
            std::size_t stop = at;
            // A carriage return before the line feed is dropped, so CRLF files give the same
            // lines.
            if (stop > begin_ && data[stop - 1] == '\r') --stop;
            line = std::string_view(data + begin_, stop - begin_);
            begin_ = at + 1;
            break;
        }
        // Counted from begin_ because Fill shifts begin_; the search then resumes past the bytes
        // already scanned.
        const std::size_t scanned = end_ - begin_;
        if (!Fill()) {
            if (begin_ == end_) return false;  // nothing after the last line feed
            if (ReadFailed()) {
                // A failed read ends the file there: what stands before it is no whole line.
                begin_ = end_;
                return false;
            }
            const char* d = buffer_.data();
            std::size_t stop = end_;
            if (stop > begin_ && d[stop - 1] == '\r') --stop;
            line = std::string_view(d + begin_, stop - begin_);
            begin_ = end_;
            break;
        }
        scanFrom = begin_ + scanned;
    }
    last_ = line;
    ++lineNumber_;
    return true;
}

void TextFileReader::Backspace() {
    // Only one step back: a second Backspace before the next NextRecord does nothing.
    if (lineNumber_ == 0 || replay_) return;
    replay_ = true;
    --lineNumber_;
}
