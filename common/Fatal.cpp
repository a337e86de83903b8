/*
 * Each function throws Fatal with the exit status of its kind of failure and never returns.
 */
#include "Fatal.h"

void RaiseStop(std::string message) { throw Fatal(std::move(message), Fatal::kStop); }

void RaiseInputError(std::string message) { throw Fatal(std::move(message), Fatal::kInputError); }

void RaiseOutputError(std::string message) { throw Fatal(std::move(message), Fatal::kOutputError); }
