#pragma once
#include <iosfwd>

// Runs the whole conversion in the working folder, with the console on the given streams.
// A stop or a fatal input or output error is raised as Fatal; files written before it stay.
void RunConverter(std::istream& in, std::ostream& out);
