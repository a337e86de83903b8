// The free-format reader on arbitrary text, reading a sequence of targets of every type, from one
// record, from lines in memory or from a file through the line reader; and the line reader itself
// against a plain split of the same bytes, with steps back and a read buffer that must be refilled
// in the middle of a line.
//
// Input: one mode byte, one byte for the number of reads, one byte per read choosing its target,
// then the text.

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "FixedText.h"
#include "FreeFormat.h"
#include "FuzzSupport.h"
#include "TextFileReader.h"

namespace {

// Lines of a text in memory, split at line feeds, as a record source.
class MemoryLines : public RecordSource {
public:
    explicit MemoryLines(std::string_view text) : text_(text) {}
    bool NextRecord(std::string_view& record) override {
        if (pos_ > text_.size() || (pos_ == text_.size() && number_ > 0)) return false;
        const std::size_t end = text_.find('\n', pos_);
        const std::size_t stop = end == std::string_view::npos ? text_.size() : end;
        record = text_.substr(pos_, stop - pos_);
        pos_ = stop + 1;
        ++number_;
        return true;
    }
    long RecordNumber() const override { return number_; }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
    long number_ = 0;
};

template <class T>
std::string BytesOf(const T& value) {
    return std::string(reinterpret_cast<const char*>(&value), sizeof value);
}

// One read of the chosen target type; the reader's state must agree with its answer. Returns the
// answer and what the target then holds.
std::string ReadOne(FreeFormatReader& reader, std::uint8_t choice, bool& failed) {
    bool ok = false;
    std::string held;
    switch (choice % 6) {
        case 0: {
            std::int16_t v = 7;
            ok = reader.Read(v);
            held = BytesOf(v);
            break;
        }
        case 1: {
            std::int32_t v = 7;
            ok = reader.Read(v);
            held = BytesOf(v);
            break;
        }
        case 2: {
            float v = 7.0f;
            ok = reader.Read(v);
            held = BytesOf(v);
            break;
        }
        case 3: {
            double v = 7.0;
            ok = reader.Read(v);
            held = BytesOf(v);
            break;
        }
        case 4: {
            // A caller-owned field of any width, exactly as large as it says.
            std::vector<char> field(choice / 6 % 40, '#');
            ok = reader.Read(TextRef(field.empty() ? nullptr : field.data(), field.size()));
            held.assign(field.begin(), field.end());
            break;
        }
        default: {
            FixedText<12> v("before");
            ok = reader.Read(v);
            held = v.str();
            break;
        }
    }
    FUZZ_CHECK(ok == (reader.Error() == FreeFormatError::none));
    FUZZ_CHECK(!(failed && ok));  // after a failure every read fails
    FUZZ_CHECK(!reader.DescribeError().empty());
    if (!ok) failed = true;
    return (ok ? "+" : "-") + held;
}

// Reads the chosen targets in turn; the answers and values, one entry per read.
std::vector<std::string> ReadTargets(FreeFormatReader& reader, std::string_view choices) {
    std::vector<std::string> results;
    bool failed = false;
    bool slash = false;
    for (const char c : choices) {
        results.push_back(ReadOne(reader, static_cast<std::uint8_t>(c), failed));
        FUZZ_CHECK(!(slash && !reader.SlashSeen()));
        slash = reader.SlashSeen();
    }
    return results;
}

// The line reader returns exactly the reference lines, also after a step back and across refills.
void CheckLineReader(TextFileReader& reader, const std::string& path, std::string_view text, std::string_view steps) {
    std::vector<std::string_view> want = fuzz::ReferenceLines(text);
    FUZZ_CHECK(reader.Open(path));
    std::size_t i = 0;
    std::size_t step = 0;
    std::string_view line;
    for (;;) {
        const std::uint8_t s = step < steps.size() ? static_cast<std::uint8_t>(steps[step]) : 0;
        ++step;
        if (s & 1) FUZZ_CHECK(reader.AtEnd() == (i == want.size()));
        if (!reader.NextRecord(line)) break;
        FUZZ_CHECK(i < want.size());
        FUZZ_CHECK(line == want[i]);
        FUZZ_CHECK(reader.RecordNumber() == static_cast<long>(i + 1));
        if (s & 2) {
            reader.Backspace();
            FUZZ_CHECK(!reader.AtEnd());
            std::string_view again;
            FUZZ_CHECK(reader.NextRecord(again));
            FUZZ_CHECK(again == want[i]);
        }
        ++i;
    }
    FUZZ_CHECK(i == want.size());
    FUZZ_CHECK(reader.AtEnd());
    FUZZ_CHECK(!reader.ReadFailed());
}

// A reader opened again keeps its buffer, as the converter uses one reader for all its files; a
// fresh megabyte buffer per input would cost more than the reading.
TextFileReader& SharedReader() {
    static TextFileReader reader;
    return reader;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceConsole();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::uint8_t mode = fuzz::TakeByte(input);
    const std::size_t reads = 1 + fuzz::TakeByte(input) % 16;
    const std::string_view choices = input.substr(0, std::min(reads, input.size()));
    input.remove_prefix(choices.size());
    const std::string path = fuzz::ScratchFolder() + "/free_format.txt";

    switch (mode % 4) {
        case 0: {  // one record
            FreeFormatReader reader(input);
            const std::vector<std::string> fromRecord = ReadTargets(reader, choices);
            // A file of that one line reads the same, and ends where the record ends.
            if (input.find('\n') == std::string_view::npos) {
                MemoryLines line(input);
                FreeFormatReader fromFile(line);
                FUZZ_CHECK(ReadTargets(fromFile, choices) == fromRecord);
                FUZZ_CHECK(fromFile.Error() == reader.Error());
                FUZZ_CHECK(fromFile.OffendingText() == reader.OffendingText());
            }
            break;
        }
        case 1: {  // lines in memory
            MemoryLines lines(input);
            FreeFormatReader reader(lines);
            ReadTargets(reader, choices);
            break;
        }
        case 2: {  // a file through the line reader, read by two statements in turn
            fuzz::WriteWholeFile(path, input);
            TextFileReader& file = SharedReader();
            FUZZ_CHECK(file.Open(path));
            FreeFormatReader first(file);
            ReadTargets(first, choices.substr(0, choices.size() / 2));
            FreeFormatReader second(file);
            ReadTargets(second, choices.substr(choices.size() / 2));
            break;
        }
        default: {  // the line reader against a plain split, the text after filler lines
            // The filler ends near the reader's first buffer load (1 MiB), so that the text's
            // lines straddle a refill.
            std::string text;
            const bool filler = (mode & 0x1c) == 0x1c;
            if (filler) {  // seldom: a megabyte to write and read each time
                const std::size_t chunk = std::size_t{1} << 20;
                const std::size_t before = chunk - (static_cast<std::uint8_t>(choices.empty() ? 0 : choices[0]) * 64 % chunk);
                const std::string filler(99, 'f');
                text.reserve(before + input.size());
                while (text.size() + 100 <= before) text.append(filler).push_back('\n');
                text.append(before - text.size(), 'g');  // the last filler line runs into the text
            }
            text.append(input);
            fuzz::WriteWholeFile(path, text);
            if (filler) {
                TextFileReader fresh;  // its buffer grows and moves under watch
                CheckLineReader(fresh, path, text, choices);
            } else {
                CheckLineReader(SharedReader(), path, text, choices);
            }
            break;
        }
    }
    return 0;
}
