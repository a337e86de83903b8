#pragma once
// The one error type for conditions that end a run: a stop with its exact message text, an
// input-conversion or end-of-file error, an output that could not be written. Library routines
// raise it and never end the process themselves; the program's entry point reports the message
// on the console and exits with the carried status.

#include <stdexcept>
#include <string>

class Fatal : public std::runtime_error {
public:
    // Exit statuses: a stop of the program's own, bad input, an output that failed.
    static constexpr int kStop = 1;
    static constexpr int kInputError = 2;
    static constexpr int kOutputError = 3;

    Fatal(std::string message, int exitStatus) : std::runtime_error(std::move(message)), status_(exitStatus) {}

    int exitStatus() const { return status_; }

private:
    int status_;
};

// A stop: the message is written exactly as given (an empty message writes nothing).
[[noreturn]] void RaiseStop(std::string message);
// Input that cannot be converted, or that ends where more is needed.
[[noreturn]] void RaiseInputError(std::string message);
// An output file that could not be written completely.
[[noreturn]] void RaiseOutputError(std::string message);
