#pragma once
// Where the level of a data line goes in the level grid.

#include <cstddef>

#include "WorkData.h"

enum class Pass { historical, provisional };

// Only the first 512 characters of a data line are read.
constexpr std::size_t kLineWidth = 512;

// Day of the year of a date, counting every year divisible by 4 as a leap year. Dates outside
// the grid (a month outside 1-12, a slot below 1 or above 366) give 0.
int DaySlot(int year, int month, int day);

// Stores one level of station k: a historical level whatever it is, a provisional one only where
// the day holds less than 10.0.
void StoreLevel(RunData& run, int k, const DataLineValues& v, Pass pass);
