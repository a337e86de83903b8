#pragma once
// Runs the converter in-process in a level folder of the fuzzer's own, as the program's entry point
// runs it: the console answers from a string, the console output dropped, a Fatal an expected end.

#include <filesystem>
#include <new>
#include <sstream>
#include <string>
#include <unistd.h>

#include "Fatal.h"
#include "FuzzSupport.h"
#include "RunDriver.h"

namespace fuzz {

// The level folder (below the scratch folder, so that "..\" outputs land in the scratch folder),
// made the working folder on first use.
inline const std::string& LevelFolder() {
    static const std::string folder = [] {
        const std::string level = ScratchFolder() + "/level";
        std::filesystem::create_directories(level);
        if (chdir(level.c_str()) != 0) {
            std::perror("chdir");
            std::abort();
        }
        return level;
    }();
    return folder;
}

// One run with the given answers; the exit status the program would end with.
inline int RunConverterHere(const std::string& answers) {
    std::istringstream in(answers);
    std::ostringstream out;
    try {
        RunConverter(in, out);
    } catch (const Fatal& fatal) {
        FUZZ_CHECK(fatal.exitStatus() == Fatal::kStop || fatal.exitStatus() == Fatal::kInputError);
        return fatal.exitStatus();
    }
    return 0;
}

}  // namespace fuzz
