#pragma once
// What the fuzz targets share: a private scratch folder, whole-file writes, a silenced console,
// and a check that aborts (and so is reported by the fuzzer) when a property does not hold.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace fuzz {

// A property the code under test promises; a broken one is a finding like a crash.
#define FUZZ_CHECK(condition)                                                                    \
    do {                                                                                         \
        if (!(condition)) {                                                                      \
            std::fprintf(stderr, "%s:%d: property broken: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                        \
        }                                                                                        \
    } while (0)

// A folder of this process's own under the temporary folder, created on first use.
inline const std::string& ScratchFolder() {
    static const std::string folder = [] {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/fenwrake_fuzz_XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) {
            std::perror("mkdtemp");
            std::abort();
        }
        return pattern;
    }();
    return folder;
}

inline void WriteWholeFile(const std::string& path, std::string_view bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) {
        std::perror(path.c_str());
        std::abort();
    }
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) std::abort();
    std::fclose(f);
}

// Library diagnostics go to std::cout: dropped, so that the fuzzer's own output stays readable
// and fast.
inline void SilenceConsole() { std::cout.rdbuf(nullptr); }

// Takes one byte from the front of the input (0 when it is empty).
inline std::uint8_t TakeByte(std::string_view& data) {
    if (data.empty()) return 0;
    const auto b = static_cast<std::uint8_t>(data.front());
    data.remove_prefix(1);
    return b;
}

// The lines a text holds, as the line reader must return them: what stands before each line
// feed, less one carriage return before it; the last line counts without a line feed when it is
// not empty.
inline std::vector<std::string_view> ReferenceLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t end = text.find('\n', pos);
        const std::size_t stop = end == std::string_view::npos ? text.size() : end;
        std::string_view line = text.substr(pos, stop - pos);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        pos = stop + 1;
    }
    return lines;
}

}  // namespace fuzz
