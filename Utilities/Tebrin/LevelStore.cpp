/*
 * Maps a data line's date to its cell of the level grid, and decides whether the line's level
 * replaces what the cell holds.
 */
#include "LevelStore.h"

namespace {
// A provisional level only fills a day whose level is below this.
constexpr float kProvisionalBelow = 10.0f;
}  // namespace

int DaySlot(int year, int month, int day) {
    if (month < 1 || month > 12) return 0;
    int d = day + s_day[month - 1] - 1;
    // Any year divisible by 4 gets the extra day from March on.
    if (year % 4 == 0 && month >= 3) ++d;
    return (d >= 1 && d <= kDaySlots) ? d : 0;
}

void StoreLevel(RunData& run, int k, const DataLineValues& v, Pass pass) {
    if (v.year < run.start_year || v.year > run.end_year) return;
    const int d = DaySlot(v.year, v.month, v.day);
    if (d == 0) return;
    const int iy = v.year - run.start_year + 1;
    float& cell = run.outarray[run.Cell(iy, d, k)];
    if (pass == Pass::historical || cell < kProvisionalBelow) cell = v.level;
}
