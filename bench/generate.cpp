// Writes a realistic level folder for benchmarking the converter: a station list and, per station,
// a historical daily-level file in the download layout; about half the stations also get a
// provisional file for the last year or two. The same arguments always give the same files.
//
//   bench_generate --out DIR [--stations N] [--years Y] [--last-year YYYY]
//
// The files go to DIR/level; DIR is the folder the yearly tables are written to.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

namespace {

// splitmix64: small, fast and the same everywhere, unlike the standard distributions.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    // Each call advances the state by a fixed odd step and mixes the result with three xor-shift
    // rounds, two of them followed by multiplies. The whole sequence therefore depends only on the
    // seed.
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Keeps the top 53 bits of Next and scales them to a fraction in [0, 1), which a double holds
    // exactly.
    double Uniform() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
    double Uniform(double lo, double hi) { return lo + (hi - lo) * Uniform(); }
    // Truncates toward zero, so the result lies in 0..n-1 for positive n. For example, n = 3 and a
    // draw of 0.7 give 2.
    int Below(int n) { return static_cast<int>(Uniform() * n); }
    // Roughly normal, unit variance: enough for day-to-day wandering.
    double Gauss() { return (Uniform() + Uniform() + Uniform() + Uniform() - 2.0) * 1.7320508; }

private:
    std::uint64_t state_;
};

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// m must be 1..12. February gives 29 in leap years, where 2000 counts as leap and 1900 does not.
int DaysInMonth(int y, int m) {
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

struct Date {
    int year, month, day;
    bool operator<(const Date& o) const {
        if (year != o.year) return year < o.year;
        if (month != o.month) return month < o.month;
        return day < o.day;
    }
    // Built from <, so equal dates compare as <=.
    bool operator<=(const Date& o) const { return !(o < *this); }
};

// Steps one day at a time in either direction, rolling over months and years, so the cost grows
// with |n|. For example, 2023-12-31 plus 1 gives 2024-01-01.
Date AddDays(Date d, int n) {
    while (n > 0) {
        if (++d.day > DaysInMonth(d.year, d.month)) {
            d.day = 1;
            if (++d.month > 12) {
                d.month = 1;
                ++d.year;
            }
        }
        --n;
    }
    while (n < 0) {
        // Going back past day 1 changes month and year first, so the new day takes the length of
        // the month it lands in, leap February included.
        if (--d.day < 1) {
            if (--d.month < 1) {
                d.month = 12;
                --d.year;
            }
            d.day = DaysInMonth(d.year, d.month);
        }
        ++n;
    }
    return d;
}

// Output through one reused buffer per process.
class Output {
public:
    // The extra room lets the short rows appended just before a flush fit without reallocating.
    Output() { buffer_.reserve(kSize + 256); }
    // Prints its own message on failure, and callers exit on false. Each Open must be matched by
    // Close before the next Open, since file_ holds a single handle.
    bool Open(const std::filesystem::path& path) {
        file_ = std::fopen(path.c_str(), "wb");
        if (file_ == nullptr) {
            std::fprintf(stderr, "bench_generate: cannot create %s\n", path.c_str());
            return false;
        }
        return true;
    }
    // Text only collects in the buffer until it reaches kSize, and is then written with one
    // fwrite.
    void Put(const char* text, std::size_t n) {
        buffer_.insert(buffer_.end(), text, text + n);
        if (buffer_.size() >= kSize) Flush();
    }
    void Put(const std::string& text) { Put(text.data(), text.size()); }
    // Lines end in CR LF, as in the downloads.
    void Line(const std::string& text) {
        Put(text);
        Put("\r\n", 2);
    }
    // Returns the bytes written since the last Open and resets the count, so the same Output
    // serves file after file.
    std::uint64_t Close() {
        Flush();
        std::fclose(file_);
        file_ = nullptr;
        std::uint64_t n = written_;
        written_ = 0;
        return n;
    }

private:
    // A short write ends the process with status 1.
    void Flush() {
        if (!buffer_.empty() && std::fwrite(buffer_.data(), 1, buffer_.size(), file_) != buffer_.size()) {
            std::fprintf(stderr, "bench_generate: write failed\n");
            std::exit(1);
        }
        written_ += buffer_.size();
        buffer_.clear();
    }
    static constexpr std::size_t kSize = 1 << 20;
    std::vector<char> buffer_;
    std::FILE* file_ = nullptr;
    std::uint64_t written_ = 0;
};

// Appends a level in metres the way downloads show it: up to 3 decimals, trailing zeros dropped.
char* PutLevel(char* p, double level) {
    // Rounding to whole millimetres first makes 123.4567 into 123457 mm, printed as 123.457, and
    // 2.5 into 2500, printed as 2.5. No sign is written, which is fine here because the model
    // never goes below 0.05.
    long long mm = std::llround(level * 1000.0);
    long long whole = mm / 1000;
    int frac = static_cast<int>(mm % 1000);
    char digits[24];
    int n = 0;
    // Digits come out least significant first and are copied back reversed. The do-while makes 0
    // print as "0".
    do {
        digits[n++] = static_cast<char>('0' + whole % 10);
        whole /= 10;
    } while (whole > 0);
    while (n > 0) *p++ = digits[--n];
    if (frac != 0) {
        *p++ = '.';
        int d[3] = {frac / 100, frac / 10 % 10, frac % 10};
        // Keeps digits up to the last nonzero one, so frac 50 gives d = {0, 5, 0} and prints
        // ".05".
        int last = d[2] != 0 ? 3 : d[1] != 0 ? 2 : 1;
        for (int i = 0; i < last; ++i) *p++ = static_cast<char>('0' + d[i]);
    }
    return p;
}

// Always writes two digits, so v must be 0..99; 7 becomes "07".
char* Put2(char* p, int v) {
    *p++ = static_cast<char>('0' + v / 10);
    *p++ = static_cast<char>('0' + v % 10);
    return p;
}

// Writes two pairs, so 2024 becomes "20" then "24", and v must be 0..9999.
char* Put4(char* p, int v) {
    p = Put2(p, v / 100);
    return Put2(p, v % 100);
}

// How a station's level moves through the year.
struct Regime {
    bool lake = false;
    double base = 0;      // typical low-water level
    double amplitude = 0; // lake: half the seasonal swing; river: height of the spring freshet
    double peakDay = 0;   // day of the year of the seasonal high
    double width = 0;     // river: spread of the freshet in days
    double stormRate = 0; // river: summer storms per year
    double noise = 0;     // day-to-day wandering
};

struct Station {
    std::string id;
    std::string name;
    bool lake = false;
    double lat = 0, lon = 0, area = 0;
    Regime regime;
    bool smallGauge = false;  // levels read on a local gauge, below 10 m
    bool provisional = false;
    // recordStart is the first day written, historicalEnd the last approved day, and
    // provisionalStart only matters when provisional is set.
    Date recordStart{}, historicalEnd{}, provisionalStart{};
    int outageYear = 0;  // a whole year without data, 0 for none
};

const char* const kRivers[] = {
    "KAMINISTIQUIA", "NEEBING", "CURRENT", "BLACK STURGEON", "NIPIGON", "PIC", "WHITE", "MICHIPICOTEN",
    "MAGPIE", "GOULAIS", "MISSISSAGI", "SPANISH", "WANAPITEI", "STURGEON", "FRENCH", "MAGNETAWAN",
    "MUSKOKA", "BLACK", "SEVERN", "NOTTAWASAGA", "SAUGEEN", "MAITLAND", "AUSABLE", "THAMES", "SYDENHAM",
    "GRAND", "CREDIT", "HUMBER", "DON", "ROUGE", "GANARASKA", "TRENT", "MOIRA", "SALMON", "NAPANEE",
    "CATARAQUI", "RIDEAU", "MISSISSIPPI", "MADAWASKA", "PETAWAWA", "BONNECHERE", "SOUTH NATION",
    "NORTH", "BEAVER", "PINE", "WHITEFISH", "BIGHEAD", "SYDNEY", "JOCK", "TAY"};
const char* const kLakes[] = {
    "NIPIGON", "SIMCOE", "MUSKOKA", "ROSSEAU", "JOSEPH", "NIPISSING", "TEMAGAMI", "SCUGOG", "RICE",
    "BIG RIDEAU", "CHARLESTON", "MAZINAW", "DOG", "SHEBANDOWAN", "LONG", "WHITEFISH", "CLEAR",
    "STURGEON", "BALSAM", "CANAL"};
const char* const kPlaces[] = {
    "THUNDER BAY", "KAKABEKA FALLS", "NIPIGON", "MARATHON", "WAWA", "SAULT STE. MARIE", "BLIND RIVER",
    "ESPANOLA", "SUDBURY", "NORTH BAY", "PARRY SOUND", "BRACEBRIDGE", "HUNTSVILLE", "ORILLIA", "BARRIE",
    "OWEN SOUND", "WALKERTON", "GODERICH", "LONDON", "CHATHAM", "BRANTFORD", "CAMBRIDGE", "GUELPH",
    "BRAMPTON", "TORONTO", "PETERBOROUGH", "LINDSAY", "BELLEVILLE", "KINGSTON", "SMITHS FALLS",
    "OTTAWA", "RENFREW", "PEMBROKE", "ARNPRIOR", "CARLETON PLACE", "PERTH", "HASTINGS", "CAMPBELLFORD",
    "FENELON FALLS", "MINDEN"};

// N comes from the array type, so lengthening a name list needs no other change.
template <class T, std::size_t N>
const char* Pick(Random& rng, T (&list)[N]) {
    return list[rng.Below(static_cast<int>(N))];
}

// Every draw from rng happens in a fixed order, so adding, removing or reordering one draw changes
// this station and every later one.
Station MakeStation(int index, int firstYear, int lastYear, Random& rng) {
    Station s;
    // Unique 7-character identifiers in the 02 basin: twenty per sub-basin, numbered upwards.
    int group = index / 20;
    char id[32];
    // Index 45 is group 2, giving the letters "AC" and the number 1 + 5*3 + 0..2 = 16..18, for
    // example "02AC017". Slots three apart keep numbers distinct within a group, and main caps
    // stations at 26*26*20 so the letter pairs never repeat.
    std::snprintf(id, sizeof id, "02%c%c%03d", 'A' + group / 26 % 26, 'A' + group % 26,
                  1 + (index % 20) * 3 + rng.Below(3));
    s.id = id;
    // About one station in five is a lake.
    s.lake = rng.Uniform() < 0.2;
    // Rivers at indices 7, 67, 127 and so on read a local gauge, unless the draw above made that
    // station a lake.
    s.smallGauge = !s.lake && index % 60 == 7;
    if (s.lake) {
        s.name = rng.Uniform() < 0.5 ? std::string("LAKE ") + Pick(rng, kLakes) + " AT " + Pick(rng, kPlaces)
                                     : std::string(Pick(rng, kLakes)) + " LAKE NEAR " + Pick(rng, kPlaces);
    } else {
        s.name = std::string(Pick(rng, kRivers)) + (rng.Uniform() < 0.5 ? " RIVER NEAR " : " RIVER AT ") +
                 Pick(rng, kPlaces);
    }
    s.lat = rng.Uniform(42.0, 52.0);
    s.lon = rng.Uniform(-95.0, -75.0);
    // Drawn uniformly in log space, so every factor of ten in area is about equally likely.
    s.area = s.lake ? std::exp(rng.Uniform(std::log(300.0), std::log(120000.0)))
                    : std::exp(rng.Uniform(std::log(20.0), std::log(25000.0)));

    Regime& r = s.regime;
    r.lake = s.lake;
    if (s.lake) {
        r.base = rng.Uniform(175.0, 420.0);
        r.amplitude = rng.Uniform(0.08, 0.4);
        r.peakDay = rng.Uniform(170.0, 260.0);
        r.noise = rng.Uniform(0.003, 0.008);
    } else {
        // Local-gauge rivers sit near 3 m instead of 180 to 320 m.
        r.base = s.smallGauge ? rng.Uniform(2.5, 3.0) : rng.Uniform(180.0, 320.0);
        r.amplitude = s.smallGauge ? rng.Uniform(0.8, 1.6) : rng.Uniform(0.5, 2.5);
        r.peakDay = rng.Uniform(95.0, 135.0);
        r.width = rng.Uniform(12.0, 25.0);
        r.stormRate = rng.Uniform(1.0, 6.0);
        r.noise = rng.Uniform(0.005, 0.015);
    }

    // Most records span the whole range; some gauges were installed later.
    s.recordStart = {firstYear, 1, 1};
    // Applies only when the range covers at least three years. The start falls on the first of a
    // random month within the first ten years, or within fewer if the range is shorter.
    if (rng.Uniform() < 0.15 && lastYear - firstYear >= 2) {
        int span = std::min(10, lastYear - firstYear);
        s.recordStart = {firstYear + rng.Below(span), 1 + rng.Below(12), 1};
    }
    // Below keeps the outage before lastYear, so the final year always has data.
    if (index % 17 == 3 && lastYear > firstYear) s.outageYear = firstYear + rng.Below(lastYear - firstYear);

    // About half the stations have provisional data: the approved record ends within the last
    // year or two and the provisional file carries on from a little before that to the end.
    s.historicalEnd = {lastYear, 12, 31};
    // Odd indices get the provisional file, which makes the "about half".
    s.provisional = index % 2 == 1;
    if (s.provisional) {
        // With lastYear 2024, the approved data ends between 2023-01-01 and 546 days later,
        // 2024-06-30.
        s.historicalEnd = AddDays(Date{lastYear - 1, 1, 1}, rng.Below(547));
        // Starts 0 to 30 days before historicalEnd, so the two files share between 1 and 31 days.
        s.provisionalStart = AddDays(s.historicalEnd, -rng.Below(31));
    }
    return s;
}

// Daily levels of one station over the whole range, in date order, from the station's regime.
class LevelModel {
public:
    // Precomputes the seasonal term, with index d holding day d+1. Lakes get a yearly cosine that
    // peaks at peakDay, rivers a bell-shaped freshet of height amplitude and spread width around
    // peakDay.
    LevelModel(const Regime& r, std::uint64_t seed) : r_(r), rng_(seed) {
        for (int d = 0; d < 367; ++d) {
            double t = d + 1;
            season_[d] = r.lake ? r.amplitude * std::cos(2.0 * std::numbers::pi * (t - r.peakDay) / 365.25)
                                : r.amplitude * std::exp(-((t - r.peakDay) / r.width) * ((t - r.peakDay) / r.width));
        }
    }
    // Call once at the start of each year. The offset keeps 70% of last year's and adds fresh
    // noise, so wet and dry years come in runs.
    void NewYear() { yearShift_ = 0.7 * yearShift_ + (r_.lake ? 0.08 : 0.03) * rng_.Gauss(); }
    // Call once per calendar day, in order, with dayOfYear from 1. The wandering and storm states
    // carry over from the previous call.
    double Next(int dayOfYear) {
        wander_ = 0.93 * wander_ + r_.noise * rng_.Gauss();
        double v = r_.base + yearShift_ + season_[dayOfYear - 1] + wander_;
        if (!r_.lake) {
            // Storm rises lose a fifth each day. New storms start only between days 151 and 299,
            // at stormRate/150 per day, which comes to about stormRate storms a year over those
            // 149 days.
            storm_ *= 0.8;
            if (dayOfYear > 150 && dayOfYear < 300 && rng_.Uniform() < r_.stormRate / 150.0)
                storm_ += rng_.Uniform(0.1, 0.3) * r_.amplitude + 0.05;
            v += storm_;
            if (dayOfYear < 80 || dayOfYear > 330) v -= 0.05;  // ice cover
        }
        // The 5 cm floor keeps every level positive, which PutLevel relies on.
        return v < 0.05 ? 0.05 : v;
    }

private:
    Regime r_;
    Random rng_;
    double season_[367];
    double yearShift_ = 0, wander_ = 0, storm_ = 0;
};

const char* const kDisclaimer =
    "\"NOTICE: These data are provided as is, without warranty of any kind. Approved values may be "
    "revised; the agency that collected them is not liable for any damage arising from their use.\"";

struct Totals {
    std::uint64_t bytes = 0, lines = 0, files = 0;
};

void WriteStationList(const std::filesystem::path& dir, const std::vector<Station>& stations, Output& out,
                      Totals& totals) {
    // Constant text, creation stamp included, so repeated runs give identical station lists.
    static const char* const header[] = {
        "########################################",
        ":FileType tb0  ASCII  EnSim 1.0",
        "#",
        "# DataType               Time Series",
        "#",
        ":Application             EnSimHydrologic",
        ":Version                 2.1.23",
        ":WrittenBy               bench_generate",
        ":CreationDate            2025-01-15  09:00",
        "#",
        "#---------------------------------------",
        "#",
        ":Name                    LevelStations",
        "#",
        ":Projection              LATLONG",
        ":Ellipsoid               WGS84",
        "#",
        ":ColumnMetaData",
        "   :ColumnName           ID       Type   Name   Prov   Agency   Latitude   Longitude   Area",
        "   :ColumnUnits          none     none   none   none   none     deg        deg         km2",
        "   :ColumnType           text     text   text   text   text     float      float       float",
        ":EndColumnMetaData",
        "#",
        ":EndHeader",
    };
    if (!out.Open(dir / "levelstations.tb0")) std::exit(1);
    for (const char* line : header) out.Line(line);
    for (const Station& s : stations) {
        char line[256];
        // Fixed-width fields in the order of :ColumnName. The name is quoted because it contains
        // blanks.
        std::snprintf(line, sizeof line, "%-9s%-7s\"%s\"  ON  WSC  %9.4f %10.4f %10.1f", s.id.c_str(),
                      s.lake ? "LAKE" : "RIVER", s.name.c_str(), s.lat, s.lon, s.area);
        out.Line(line);
    }
    totals.bytes += out.Close();
    // Output counts only bytes, so lines are the header plus one per station.
    totals.lines += std::size(header) + stations.size();
    ++totals.files;
}

void WriteStationFiles(const std::filesystem::path& dir, const Station& s, int firstYear, int lastYear,
                       std::uint64_t seed, Output& out, Output& prov, Totals& totals) {
    // Both generators come from the station's seed, the model's mixed with a constant, so they
    // give different draws yet depend only on that seed.
    Random rng(seed);
    LevelModel model(s.regime, seed ^ 0x5DEECE66Dull);
    bool provOpen = false;
    if (!out.Open(dir / (s.id + "_Daily_Level_ts.csv"))) std::exit(1);
    out.Line(" ID,PARAM,Date,Value,SYM");
    std::uint64_t lines = 1, provLines = 0;
    if (s.provisional) {
        if (!prov.Open(dir / ("Level_" + s.id + ".csv"))) std::exit(1);
        provOpen = true;
        prov.Line("ID,Date,Value");
        provLines = 1;
    }

    int gapLeft = 0;
    char row[64];
    // The 7-character id is copied once, and each row then overwrites from byte 7 on. This relies
    // on MakeStation always forming ids of exactly 7 characters.
    std::memcpy(row, s.id.data(), 7);
    for (int y = firstYear; y <= lastYear; ++y) {
        model.NewYear();
        int dayOfYear = 0;
        for (int m = 1; m <= 12; ++m) {
            for (int d = 1, n = DaysInMonth(y, m); d <= n; ++d) {
                // The model advances on every calendar day, even before recordStart and during
                // gaps, so a day's level does not depend on which earlier days were skipped.
                double level = model.Next(++dayOfYear);
                Date date{y, m, d};
                if (date < s.recordStart) continue;
                // Gauges fail now and then, for a day or for weeks.
                if (gapLeft == 0 && rng.Uniform() < 0.0015) {
                    double u = rng.Uniform();
                    // Squaring u favours short gaps: u = 0.5 gives 1 + 7 = 8 days, and no gap
                    // exceeds 30.
                    gapLeft = 1 + static_cast<int>(u * u * 30.0);
                }
                // A missing day is left out of the approved file only; the provisional branch
                // below still writes it.
                bool missing = gapLeft > 0 || y == s.outageYear;
                if (gapLeft > 0) --gapLeft;

                // Days after historicalEnd appear only in the provisional file.
                if (!missing && date <= s.historicalEnd) {
                    // 02AB003,2,2015/03/01,123.456,
                    char* p = row + 7;
                    std::memcpy(p, ",2,", 3);
                    p = Put4(p + 3, y);
                    *p++ = '/';
                    p = Put2(p, m);
                    *p++ = '/';
                    p = Put2(p, d);
                    *p++ = ',';
                    // About 0.08% of approved rows keep their date but leave the value empty.
                    if (rng.Uniform() >= 0.0008) p = PutLevel(p, level);
                    // Copies the empty SYM field and CR LF, and the length passed to Put counts
                    // those three bytes.
                    std::memcpy(p, ",\r\n", 3);
                    out.Put(row, static_cast<std::size_t>(p + 3 - row));
                    ++lines;
                }
                // Reuses row, whose first 7 bytes still hold the id.
                if (provOpen && s.provisionalStart <= date) {
                    // 02AB003,2024-03-01,123.456 -- unadjusted, so a little off the approved value
                    char* p = row + 7;
                    *p++ = ',';
                    p = Put4(p, y);
                    *p++ = '-';
                    p = Put2(p, m);
                    *p++ = '-';
                    p = Put2(p, d);
                    *p++ = ',';
                    // The jitter of up to 1 cm either way comes from the same rng as the gap
                    // draws, so a provisional station's gap pattern differs from what it would be
                    // without this file.
                    p = PutLevel(p, level + rng.Uniform(-0.01, 0.01));
                    std::memcpy(p, "\r\n", 2);
                    prov.Put(row, static_cast<std::size_t>(p + 2 - row));
                    ++provLines;
                }
            }
        }
    }
    // The approved file ends with a blank line, "DISCLAIMER" and the notice, which make the 3
    // lines added below.
    out.Line("");
    out.Line("DISCLAIMER");
    out.Line(kDisclaimer);
    lines += 3;
    totals.bytes += out.Close();
    totals.lines += lines;
    ++totals.files;
    if (provOpen) {
        totals.bytes += prov.Close();
        totals.lines += provLines;
        ++totals.files;
    }
}

int Usage() {
    std::fprintf(stderr,
                 "usage: bench_generate --out DIR [--stations N] [--years Y] [--last-year YYYY]\n"
                 "  writes DIR/level: levelstations.tb0, <id>_Daily_Level_ts.csv per station and\n"
                 "  Level_<id>.csv for about half the stations (defaults: 500 stations, 50 years to 2024)\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    int stations = 500, years = 50, lastYear = 2024;
    std::string outDir;
    // Every option takes a value, so a final option without one, or an unknown option, prints the
    // usage text.
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (i + 1 >= argc) return Usage();
        std::string v = argv[++i];
        // atoi yields 0 for text that is not a number. The check below rejects that for --years
        // and --last-year, but --stations 0 writes only the station list.
        if (a == "--out") outDir = v;
        else if (a == "--stations") stations = std::atoi(v.c_str());
        else if (a == "--years") years = std::atoi(v.c_str());
        else if (a == "--last-year") lastYear = std::atoi(v.c_str());
        else return Usage();
    }
    // The station limit matches the 26*26 letter pairs, with 20 ids each, that MakeStation can
    // form.
    if (outDir.empty() || stations < 0 || stations > 26 * 26 * 20 || years < 1 || lastYear < 1000) return Usage();
    int firstYear = lastYear - years + 1;

    std::filesystem::path dir = std::filesystem::path(outDir) / "level";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        std::fprintf(stderr, "bench_generate: cannot create %s: %s\n", dir.c_str(), ec.message().c_str());
        return 1;
    }

    // The seed depends on the station and year counts only, so the same arguments always give the
    // same files.
    Random rng(0x7EB21Eull + static_cast<std::uint64_t>(stations) * 1000003u + static_cast<std::uint64_t>(years));
    std::vector<Station> list;
    list.reserve(static_cast<std::size_t>(stations));
    // All stations are built before any file is written. Each station's file seed is then one
    // further Next call on the same generator, in index order.
    for (int k = 0; k < stations; ++k) list.push_back(MakeStation(k, firstYear, lastYear, rng));

    // Two buffers are needed because a provisional station writes both of its files in the same
    // pass.
    Output out, prov;
    Totals totals;
    WriteStationList(dir, list, out, totals);
    for (int k = 0; k < stations; ++k)
        WriteStationFiles(dir, list[static_cast<std::size_t>(k)], firstYear, lastYear, rng.Next(), out, prov, totals);

    std::printf("%s: %d stations, %d-%d, %llu files, %llu lines, %llu bytes\n", dir.c_str(), stations, firstYear,
                lastYear, static_cast<unsigned long long>(totals.files), static_cast<unsigned long long>(totals.lines),
                static_cast<unsigned long long>(totals.bytes));
    return 0;
}
