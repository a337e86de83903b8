#!/usr/bin/env bash
# Times the converter on a generated level folder against the I/O floor of the same job.
#
#   bench/run_bench.sh [--stations N] [--years Y] [--rounds R] [--dir FOLDER] [--rss auto|time|wrapper]
#
# Defaults: 500 stations x 50 years (1975-2024), 5 rounds, folder /tmp/tebrin-bench-<N>x<Y>.
# Builds Release in build-bench, writes the level folder into FOLDER/level (the converter's tables
# land in FOLDER, the floor's files in FOLDER/floor), then runs converter and floor R times each
# and prints the medians, their ratio, input MB/s, peak resident memory and the targets.
# Wall times come from bench_measure; peak memory from GNU time (/usr/bin/time -v) when it is
# installed, else from bench_measure (--rss chooses). MB here is 10^6 bytes.
set -euo pipefail

stations=500
years=50
rounds=5
last_year=2024
dir=""
rss_from=auto

usage() {
    sed -n '2,11p' "$0" | sed 's/^# \{0,1\}//'
    exit 2
}

while [[ $# -gt 0 ]]; do
    case "$1" in
        --stations) stations=${2:?}; shift 2 ;;
        --years) years=${2:?}; shift 2 ;;
        --rounds) rounds=${2:?}; shift 2 ;;
        --dir) dir=${2:?}; shift 2 ;;
        --rss) rss_from=${2:?}; shift 2 ;;
        -h|--help) usage ;;
        *) echo "run_bench.sh: unknown argument $1" >&2; usage ;;
    esac
done
for v in "$stations" "$years" "$rounds"; do
    [[ $v =~ ^[0-9]+$ ]] || { echo "run_bench.sh: '$v' is not a whole number" >&2; exit 2; }
done
(( years >= 1 && rounds >= 1 )) || { echo "run_bench.sh: years and rounds must be at least 1" >&2; exit 2; }
case "$rss_from" in
    auto) if [[ -x /usr/bin/time ]] && /usr/bin/time -v true >/dev/null 2>&1; then rss_from=time; else rss_from=wrapper; fi ;;
    time|wrapper) ;;
    *) echo "run_bench.sh: --rss is auto, time or wrapper" >&2; exit 2 ;;
esac

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build-bench"
first_year=$((last_year - years + 1))
[[ -n $dir ]] || dir="/tmp/tebrin-bench-${stations}x${years}"
mkdir -p "$dir"
dir=$(cd "$dir" && pwd)
level="$dir/level"
floor_out="$dir/floor"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "== build (Release, $build)"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j2 --target Tebrin bench_generate bench_floor bench_measure >/dev/null
tebrin="$build/Utilities/Tebrin/Tebrin"
measure_exe="$build/bench/bench_measure"

echo "== generate $stations stations x $years years ($first_year-$last_year) in $level"
# Only the files the generator writes are removed, so a folder given by hand loses nothing else.
rm -f "$level"/levelstations.tb0 "$level"/*_Daily_Level_ts.csv "$level"/Level_*.csv
"$build/bench/bench_generate" --out "$dir" --stations "$stations" --years "$years" --last-year "$last_year"
mkdir -p "$floor_out"
answers="$work/answers.txt"
printf '%d\n%d\n' "$first_year" "$last_year" > "$answers"

# measure FOLDER COMMAND...: runs COMMAND in FOLDER with the answers on stdin, stdout to /dev/null;
# sets m_wall (seconds), m_rss (KiB) and m_status. The wall time always comes from bench_measure
# (date and GNU time would add their own start-up); peak memory from GNU time when it is there.
measure() {
    local folder=$1 out
    shift
    if [[ $rss_from == time ]]; then
        out=$(cd "$folder" && "$measure_exe" "$answers" /usr/bin/time -v -o "$work/time.txt" "$@")
        read -r m_wall m_rss m_status <<< "$out"
        m_rss=$(awk -F: '/Maximum resident set size/ { gsub(/ /, "", $2); print $2 }' "$work/time.txt")
    else
        out=$(cd "$folder" && "$measure_exe" "$answers" "$@")
        read -r m_wall m_rss m_status <<< "$out"
    fi
    if [[ $m_status -ne 0 ]]; then
        echo "run_bench.sh: '$*' in $folder ended with status $m_status" >&2
        exit 1
    fi
}

table_bytes() {
    local total=0 y f
    for ((y = first_year; y <= last_year; y++)); do
        f="$1/${y}0101_lvl.tb0"
        [[ -f $f ]] && total=$((total + $(stat -c %s "$f")))
    done
    echo "$total"
}

echo "== warm-up run of each (peak memory from: $rss_from)"
floor_summary=$(cd "$level" && "$build/bench/bench_floor" "$level" "$first_year" "$last_year" "$floor_out" < "$answers")
rm -f "$dir"/????0101_lvl.tb0
measure "$level" "$tebrin"
get() { sed -n "s/.*\b$1=\([0-9]*\).*/\1/p" <<< "$floor_summary"; }
in_bytes=$(get in_bytes)
in_lines=$(get in_lines)
in_files=$(get in_files)
floor_tables=$(get table_bytes)
conv_tables=$(table_bytes "$dir")
echo "input: $in_files files, $in_lines lines, $(awk -v b="$in_bytes" 'BEGIN { printf "%.1f", b / 1e6 }') MB"
if [[ $conv_tables -eq $floor_tables ]]; then
    echo "tables: converter and floor both wrote $conv_tables bytes"
else
    echo "tables: converter wrote $conv_tables bytes, floor $floor_tables bytes: DIFFERENT (converter incomplete?)"
fi

conv_walls=() conv_rss=() floor_walls=() floor_rss=()
for ((r = 1; r <= rounds; r++)); do
    measure "$level" "$tebrin"
    conv_walls+=("$m_wall") conv_rss+=("$m_rss")
    measure "$level" "$build/bench/bench_floor" "$level" "$first_year" "$last_year" "$floor_out"
    floor_walls+=("$m_wall") floor_rss+=("$m_rss")
    printf 'round %d: converter %.3f s, %.1f MB   floor %.3f s, %.1f MB\n' "$r" \
        "${conv_walls[-1]}" "$(awk -v k="${conv_rss[-1]}" 'BEGIN { print k * 1024 / 1e6 }')" \
        "${floor_walls[-1]}" "$(awk -v k="${floor_rss[-1]}" 'BEGIN { print k * 1024 / 1e6 }')"
done

median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
maximum() { printf '%s\n' "$@" | sort -g | tail -1; }

conv_med=$(median "${conv_walls[@]}")
floor_med=$(median "${floor_walls[@]}")
conv_peak=$(maximum "${conv_rss[@]}")
floor_peak=$(maximum "${floor_rss[@]}")

awk -v s="$stations" -v y="$years" -v fy="$first_year" -v ly="$last_year" -v r="$rounds" \
    -v cm="$conv_med" -v fm="$floor_med" -v cp="$conv_peak" -v fp="$floor_peak" -v ib="$in_bytes" '
function verdict(ok) { return ok ? "met" : "NOT met" }
BEGIN {
    ratio = cm / fm
    rss = cp * 1024 / 1e6
    grid = s * y * 366 * 4 / 1e6
    printf "\n== %d stations x %d years (%d-%d), medians of %d rounds\n", s, y, fy, ly, r
    printf "converter   %8.3f s   peak RSS %7.1f MB   input %7.1f MB/s\n", cm, rss, ib / 1e6 / cm
    printf "I/O floor   %8.3f s   peak RSS %7.1f MB   input %7.1f MB/s\n", fm, fp * 1024 / 1e6, ib / 1e6 / fm
    printf "ratio converter/floor  %.2f\n", ratio
    printf "\ntargets:\n"
    printf "  wall time <= 3 x floor                       %5.2f x        %s\n", ratio, verdict(ratio <= 3)
    printf "  stretch: wall time <= 2 x floor              %5.2f x        %s\n", ratio, verdict(ratio <= 2)
    printf "  peak RSS <= grid %.1f MB + 40 MB = %5.1f MB  %7.1f MB     %s\n", grid, grid + 40, rss,
           verdict(rss <= grid + 40)
}'
