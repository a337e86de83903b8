// Tebrin: turns per-station daily water-level records into the yearly level tables of the model.
// Run it in the model's level folder; it asks for the first and the last year.

#include <iostream>

#include "Fatal.h"
#include "RunDriver.h"

int main() {
    std::ios::sync_with_stdio(false);
    try {
        RunConverter(std::cin, std::cout);
    } catch (const Fatal& fatal) {
        // A stop writes exactly its text; an empty stop text writes nothing.
        const std::string message = fatal.what();
        if (!message.empty()) std::cout << message << '\n';
        std::cout.flush();
        return fatal.exitStatus();
    } catch (const std::bad_alloc&) {
        std::cout << "Tebrin: out of memory" << std::endl;
        return Fatal::kStop;
    }
    std::cout.flush();
    return 0;
}
