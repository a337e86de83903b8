#pragma once
// Runs the built converter on a copy of a level folder and compares what it wrote.

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>

namespace converter_test {

namespace fs = std::filesystem;

struct ConverterRun {
    fs::path root;   // the folder above the level folder: the yearly tables go here
    fs::path level;  // the working folder of the run
    int exitStatus = -1;
    std::string console;
};

// Copies `levelSource` into a fresh scratch folder `<name>/run/level`, runs the converter there
// with `answers` on its standard input, and returns what it printed and its exit status.
// `prepare`, when given, runs on the root folder before the converter starts; `executable` is the
// converter build to run.
ConverterRun RunConverterOn(const fs::path& levelSource, const std::string& answers, const std::string& name,
                            const std::function<void(const fs::path& root)>& prepare = {},
                            const fs::path& executable = TEBRIN_EXE);

// Writes a level folder of the given files (name -> content) into the scratch area.
fs::path MakeLevelFolder(const std::string& name, const std::map<std::string, std::string>& files);

std::string ReadFile(const fs::path& path);

// The ":CreationDate" line carries the clock time of the run: its value is masked.
std::string MaskCreationDate(const std::string& text);

// Every file below `folder`, as paths relative to it.
std::set<std::string> FilesBelow(const fs::path& folder);

// Compares each file below `expected` (but "console.txt", the expected console output) with the
// file of the same relative path below the run's root, byte for byte, and checks that the run
// wrote no other file than those and its inputs.
void ExpectFilesAsExpected(const fs::path& expected, const fs::path& levelSource, const ConverterRun& run);

}  // namespace converter_test
