/*
 * Test helpers that run the converter executable through the shell on a scratch copy of a level
 * folder, then check what it wrote. MakeLevelFolder builds an input folder, or a fixture folder is
 * used directly. RunConverterOn copies that folder, runs the converter inside it and records its
 * console output and exit status. ExpectFilesAsExpected then compares the run against an expected
 * folder using FilesBelow, ReadFile and MaskCreationDate. Each scratch folder is keyed by the
 * caller's name under the gtest temp directory and wiped first, so tests that run together need
 * distinct names.
 */
#include "ConverterRun.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace converter_test {

// Reads in binary so "\r\n" endings survive for byte comparison; a file that cannot be opened
// yields an empty string.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

namespace {

void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// Single quotes make sh take the path literally, so paths with spaces or shell metacharacters stay
// one word in the command built below.
std::string Quoted(const fs::path& path) {
    std::string quoted(1, '\'');
    quoted += path.string();
    quoted += '\'';
    return quoted;
}

}  // namespace

fs::path MakeLevelFolder(const std::string& name, const std::map<std::string, std::string>& files) {
    // Removing the folder first keeps files from an earlier run with the same name out of the new
    // level.
    const fs::path folder = fs::path(::testing::TempDir()) / "tebrin_inputs" / name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const auto& [file, content] : files) WriteFile(folder / file, content);
    return folder;
}

ConverterRun RunConverterOn(const fs::path& levelSource, const std::string& answers, const std::string& name,
                            const std::function<void(const fs::path& root)>& prepare, const fs::path& executable) {
    // The io folder sits beside run, not inside it, so the answers and console files never appear
    // in FilesBelow(run.root) and are not reported as unexpected output.
    const fs::path scratch = fs::path(::testing::TempDir()) / "tebrin_runs" / name;
    fs::remove_all(scratch);
    ConverterRun run;
    run.root = scratch / "run";
    run.level = run.root / "level";
    fs::create_directories(run.root);
    fs::create_directories(scratch / "io");
    // A source that does not exist gives an empty level folder, so the converter still has
    // somewhere to run.
    if (fs::exists(levelSource))
        fs::copy(levelSource, run.level, fs::copy_options::recursive);
    else
        fs::create_directories(run.level);

    // Runs after the copy and before the converter, so anything it places under root is already
    // there when the converter starts.
    if (prepare) prepare(run.root);

    const fs::path answersFile = scratch / "io" / "answers.txt";
    const fs::path consoleFile = scratch / "io" / "console.txt";
    WriteFile(answersFile, answers);
    // The converter runs with level as its working directory; stdout and stderr both go to one
    // console file.
    const std::string command = "cd " + Quoted(run.level) + " && " + Quoted(executable) + " < " + Quoted(answersFile) +
                                " > " + Quoted(consoleFile) + " 2>&1";
    const int status = std::system(command.c_str());
    // A run that did not end normally, for example one killed by a signal, reports -1.
    run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.console = ReadFile(consoleFile);
    return run;
}

// Each value after the key, up to the next '\r', is replaced by a fixed placeholder, so files that
// differ only in that value compare equal. A key with no '\r' after it ends the masking. The next
// search starts at at + 1, which still lies inside the key just handled.
std::string MaskCreationDate(const std::string& text) {
    static const std::string key = ":CreationDate       ";
    std::string masked = text;
    for (std::size_t at = masked.find(key); at != std::string::npos; at = masked.find(key, at + 1)) {
        const std::size_t valueAt = at + key.size();
        const std::size_t end = masked.find('\r', valueAt);
        if (end == std::string::npos) break;
        masked.replace(valueAt, end - valueAt, "yyyy-mm-dd  hh:mm");
    }
    return masked;
}

// Only regular files are listed, and directories are left out; a missing folder gives an empty
// set.
std::set<std::string> FilesBelow(const fs::path& folder) {
    std::set<std::string> files;
    if (!fs::exists(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) files.insert(fs::relative(entry.path(), folder).string());
    return files;
}

void ExpectFilesAsExpected(const fs::path& expected, const fs::path& levelSource, const ConverterRun& run) {
    std::set<std::string> allowed;
    // Inputs are copied to root/level, so an input "a.csv" is allowed as "level/a.csv" and is not
    // flagged as unexpected output.
    for (const std::string& input : FilesBelow(levelSource)) allowed.insert((fs::path("level") / input).string());

    for (const std::string& file : FilesBelow(expected)) {
        const std::string want = ReadFile(expected / file);
        // The expected console.txt is compared with the captured output, not with a file under
        // root.
        if (file == "console.txt") {
            EXPECT_EQ(want, run.console) << "console output differs";
            continue;
        }
        allowed.insert(file);
        // Stops the test at the first missing file rather than comparing against an empty read.
        ASSERT_TRUE(fs::exists(run.root / file)) << file << " was not written";
        const std::string got = ReadFile(run.root / file);
        EXPECT_TRUE(MaskCreationDate(want) == MaskCreationDate(got)) << file << " differs from the expected copy";
    }
    // Any file under root that is neither an input copy nor an expected file fails the test.
    for (const std::string& written : FilesBelow(run.root))
        EXPECT_TRUE(allowed.count(written) == 1) << "unexpected file written: " << written;
}

}  // namespace converter_test
