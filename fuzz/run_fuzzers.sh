#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer) in
# build-fuzz/ and runs each in turn for the given number of seconds, at the lowest priority.
# Prints, per target, the inputs executed and the findings (crash, leak, time-out or memory
# reports written to build-fuzz/findings/<target>/). Exits nonzero when any target found something.
#
#   fuzz/run_fuzzers.sh SECONDS [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:?usage: fuzz/run_fuzzers.sh SECONDS [TARGET...]}
shift
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(fuzz_free_format fuzz_parse_utilities fuzz_header_lines fuzz_data_section
           fuzz_station_list fuzz_station_file)
fi

# libFuzzer comes with clang's runtime libraries.
probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
printf '#include <cstddef>\n#include <cstdint>\nextern "C" int LLVMFuzzerTestOneInput(const uint8_t*, size_t) { return 0; }\n' \
  > "$probe/probe.cpp"
if ! clang++ -fsanitize=fuzzer "$probe/probe.cpp" -o "$probe/probe" >/dev/null 2>&1; then
  apt-get update -qq && apt-get install -y -qq clang libclang-rt-14-dev >/dev/null
fi

# Absolute paths: the converter targets run in a folder of their own.
build=$PWD/build-fuzz
cmake -S fuzz -B "$build" -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$build" -j2 >/dev/null

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
status=0
printf '%-22s %12s %9s %8s\n' target executions findings corpus
for target in "${targets[@]}"; do
  corpus="$build/corpus/$target"
  findings="$build/findings/$target"
  log="$build/logs/$target.log"
  mkdir -p "$corpus" "$findings" "$(dirname "$log")"
  before=$(find "$findings" -type f | wc -l)
  # New inputs go to the working corpus; the seeds stay as they are in the source tree.
  nice -n 19 "$build/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=8192 \
    -print_final_stats=1 -artifact_prefix="$findings/" "$corpus" "$PWD/fuzz/corpus/$target" >"$log" 2>&1 || true
  after=$(find "$findings" -type f | wc -l)
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  found=$((after - before))
  [ "$found" -eq 0 ] || status=1
  printf '%-22s %12s %9s %8s\n' "$target" "${runs:-?}" "$found" "$(find "$corpus" -type f | wc -l)"
done
exit $status
