/*
 * Builds the start-and-end box once, as 17 lines of 56 characters: a row of stars, framed rows
 * holding the seven block-letter rows, the task line, the system name and the version, then a
 * closing row of stars. ShowBanner prints it on the console between two empty lines.
 */
#include "Banner.h"

#include <string_view>

#include "Platform.h"

namespace {

// The program's name in block letters, seven rows high; each letter is drawn with itself.
constexpr std::array<std::string_view, 7> kBlockName = {
    "ttttttt eeeeeee bbbbbb  rrrrrr  iiiiiii n     n",
    "   t    e       b     b r     r    i    nn    n",
    "   t    e       b     b r     r    i    n n   n",
    "   t    eeeee   bbbbbb  rrrrrr     i    n  n  n",
    "   t    e       b     b r   r      i    n   n n",
    "   t    e       b     b r    r     i    n    nn",
    "   t    eeeeeee bbbbbb  r     r iiiiiii n     n",
};

// Pads or cuts `inside` to 54 characters between two stars, so Framed("") gives a star, 54 blanks
// and a star.
std::string Framed(std::string_view inside) {
    std::string line = "*";
    line += inside;
    line.resize(55, ' ');
    line += '*';
    return line;
}

std::array<std::string, 17> MakeBanner() {
    const std::string stars(56, '*');
    const std::string blank = Framed("");
    std::array<std::string, 17> lines;
    lines[0] = stars;
    lines[1] = blank;
    // Each 47-character row, indented five blanks, fills 53 of the 55 places before the closing
    // star.
    for (std::size_t row = 0; row < kBlockName.size(); ++row) lines[2 + row] = Framed("     " + std::string(kBlockName[row]));
    lines[9] = blank;
    lines[10] = "*     Write yyymmdd_lvl.tb0 files from raw data        *";
    lines[11] = blank;
    lines[12] = Framed("     FENWRAKE hydrological modelling system");
    lines[13] = "*          Version  6       May 25, 2016               *";
    lines[14] = blank;
    lines[15] = blank;
    lines[16] = stars;
    return lines;
}

}  // namespace

// Built on the first call only; later calls return the same lines.
const std::array<std::string, 17>& BannerLines() {
    static const std::array<std::string, 17> lines = MakeBanner();
    return lines;
}

void ShowBanner(Console& console) {
    console.WriteEmpty();
    for (const std::string& line : BannerLines()) console.Write(Record() << line);
    console.WriteEmpty();
}
