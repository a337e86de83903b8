#pragma once
#include <array>
#include <string>

class Console;

// The 17 lines of the box shown at the start and again at the end of a run, 56 characters each.
const std::array<std::string, 17>& BannerLines();

// An empty line, the box, and another empty line.
void ShowBanner(Console& console);
