// The I/O floor of a conversion run: reads every input file the converter reads, once, and writes
// as many bytes as the converter writes, through reused buffers and with no parsing or formatting.
// The converter can be no faster than this on the same machine.
//
//   bench_floor LEVEL_FOLDER FIRST_YEAR LAST_YEAR OUT_FOLDER
//
// Inputs: LEVEL_FOLDER/levelstations.tb0, then per listed station its historical file and, when it
// exists, its provisional file. Outputs (all in OUT_FOLDER): one yearly table per year of the size
// the converter writes, the coordinate file, the title table, both reports and a run log.

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kBufferSize = 1 << 20;

struct Totals {
    std::uint64_t inBytes = 0, inLines = 0, inFiles = 0;
    std::uint64_t outBytes = 0, tableBytes = 0;
};

// Reads a whole file through the shared buffer; false when it cannot be opened.
bool ReadFile(const std::string& path, std::vector<char>& buffer, Totals& totals, std::string* keep = nullptr) {
    int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0) return false;
    for (;;) {
        ssize_t n = ::read(fd, buffer.data(), buffer.size());
        if (n < 0) {
            std::perror(path.c_str());
            std::exit(1);
        }
        if (n == 0) break;
        // Touch every byte once, as the converter must; counting lines is about the cheapest way.
        const char* p = buffer.data();
        const char* end = p + n;
        while ((p = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)))) != nullptr) {
            ++totals.inLines;
            ++p;
        }
        totals.inBytes += static_cast<std::uint64_t>(n);
        if (keep != nullptr) keep->append(buffer.data(), static_cast<std::size_t>(n));
    }
    ::close(fd);
    ++totals.inFiles;
    return true;
}

// Writes files through one reused buffer.
class Writer {
public:
    explicit Writer(Totals& totals) : totals_(totals) { buffer_.reserve(kBufferSize); }
    void Open(const std::string& path) {
        fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd_ < 0) {
            std::perror(path.c_str());
            std::exit(1);
        }
    }
    // A line of `length` characters and its CR LF, copied from `pattern` (at least that long).
    void Line(const std::string& pattern, std::size_t length) {
        if (buffer_.size() + length + 2 > kBufferSize) Flush();
        buffer_.insert(buffer_.end(), pattern.data(), pattern.data() + length);
        buffer_.push_back('\r');
        buffer_.push_back('\n');
    }
    std::uint64_t Close() {
        Flush();
        ::close(fd_);
        std::uint64_t n = written_;
        totals_.outBytes += n;
        written_ = 0;
        return n;
    }

private:
    void Flush() {
        const char* p = buffer_.data();
        std::size_t left = buffer_.size();
        while (left > 0) {
            ssize_t n = ::write(fd_, p, left);
            if (n < 0) {
                std::perror("write");
                std::exit(1);
            }
            p += n;
            left -= static_cast<std::size_t>(n);
        }
        written_ += buffer_.size();
        buffer_.clear();
    }
    Totals& totals_;
    std::vector<char> buffer_;
    int fd_ = -1;
    std::uint64_t written_ = 0;
};

// Identifiers of the station lines after the header line that begins with :EndHeader.
std::vector<std::string> StationIds(const std::string& list) {
    std::vector<std::string> ids;
    bool inHeader = true;
    std::size_t pos = 0;
    while (pos < list.size()) {
        std::size_t eol = list.find('\n', pos);
        if (eol == std::string::npos) eol = list.size();
        std::string line = list.substr(pos, eol - pos);
        pos = eol + 1;
        std::size_t b = line.find_first_not_of(" \t\r");
        if (b == std::string::npos) continue;
        std::size_t e = line.find_first_of(" \t\r,", b);
        std::string word = line.substr(b, e == std::string::npos ? std::string::npos : e - b);
        if (inHeader) {
            if (word.compare(0, 10, ":EndHeader") == 0) inHeader = false;
            continue;
        }
        ids.push_back(word.substr(0, 7));
    }
    return ids;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: bench_floor LEVEL_FOLDER FIRST_YEAR LAST_YEAR OUT_FOLDER\n");
        return 2;
    }
    const std::string level = argv[1];
    const int firstYear = std::atoi(argv[2]);
    const int lastYear = std::atoi(argv[3]);
    const std::string out = argv[4];

    Totals totals;
    std::vector<char> buffer(kBufferSize);

    std::string list;
    if (!ReadFile(level + "/levelstations.tb0", buffer, totals, &list)) {
        std::fprintf(stderr, "bench_floor: no levelstations.tb0 in %s\n", level.c_str());
        return 1;
    }
    const std::vector<std::string> ids = StationIds(list);
    std::uint64_t opened = 0, provisional = 0;
    for (const std::string& id : ids) {
        if (ReadFile(level + "/" + id + "_Daily_Level_ts.csv", buffer, totals)) ++opened;
        if (ReadFile(level + "/Level_" + id + ".csv", buffer, totals)) ++provisional;
    }

    const std::size_t n = ids.size();
    const int yearCount = lastYear >= firstYear ? lastYear - firstYear + 1 : 0;
    Writer w(totals);

    // Yearly tables: 33 header lines, then one row per day of 20 + 12 characters per station.
    const std::size_t columns = 20 + 12 * n;
    const std::size_t headerLengths[33] = {40, 40, 40, 40, 40, 40, 40, 60, 37, 40, 40, 60, 40, 60, 40, 30, 30,
                                           40, 30, 30, 40, 36, 40, 40, 40, 40, columns, columns, columns,
                                           columns, columns, 40, 40};
    std::string header(std::max<std::size_t>(columns, 60), ' ');
    header[0] = '#';
    std::string row(20, ' ');
    for (std::size_t k = 0; k < n; ++k) row += "    -999.000";
    for (int year = firstYear; year <= lastYear; ++year) {
        w.Open(out + "/" + std::to_string(year) + "0101_lvl.tb0");
        for (std::size_t length : headerLengths) w.Line(header, length);
        for (int d = 0, days = year % 4 == 0 ? 366 : 365; d < days; ++d) w.Line(row, row.size());
        totals.tableBytes += w.Close();
    }

    // The small files: coordinates (92), titles (77), both reports, and the run log's lines.
    std::string text(std::max<std::size_t>(92, 15 + 5 * static_cast<std::size_t>(yearCount)), ' ');
    w.Open(out + "/levelstations_new.xyz");
    for (std::size_t k = 0; k < n; ++k) w.Line(text, 92);
    w.Close();
    w.Open(out + "/grapher_titles_level.csv");
    for (std::size_t k = 0; k < n; ++k) w.Line(text, 77);
    w.Close();
    for (const char* report : {"/level_recl.txt", "/level_flag.txt"}) {
        const std::size_t width = 15 + 5 * static_cast<std::size_t>(yearCount);
        w.Open(out + report);
        w.Line(text, width);
        w.Line(text, 0);
        for (std::size_t k = 0; k < n; ++k) w.Line(text, width);
        w.Close();
    }
    // One line per opened station file, per closed provisional file and per table (about 59 bytes).
    w.Open(out + "/Tebrin_info.txt");
    for (std::uint64_t i = 0; i < opened + 2 * provisional + static_cast<std::uint64_t>(yearCount); ++i)
        w.Line(text, 57);
    w.Close();

    std::printf("stations=%zu provisional=%llu in_files=%llu in_lines=%llu in_bytes=%llu table_bytes=%llu "
                "out_bytes=%llu\n",
                n, static_cast<unsigned long long>(provisional), static_cast<unsigned long long>(totals.inFiles),
                static_cast<unsigned long long>(totals.inLines), static_cast<unsigned long long>(totals.inBytes),
                static_cast<unsigned long long>(totals.tableBytes),
                static_cast<unsigned long long>(totals.outBytes));
    return 0;
}
