#!/usr/bin/env bash
# Builds the fuzz target for number reading with clang and libFuzzer, into the
# given folder (build-fuzz by default), and fuzzes it for a bounded time
# (FUZZ_SECONDS, 60 by default) from the checked-in corpus. Any crash or
# disagreement with the target's model fails the run and leaves the input
# that caused it in the build folder. Further arguments go to CMake.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-fuzz}
shift || true
seconds=${FUZZ_SECONDS:-60}

CC=clang CXX=clang++ cmake -S fuzz -B "$dir" -G Ninja "$@" > /dev/null
cmake --build "$dir" -j2

# New inputs go to a scratch folder, so the checked-in corpus stays as it is.
found="$dir/corpus-found"
mkdir -p "$found"
"$dir/fuzz_numbers" -max_total_time="$seconds" -max_len=48 -dict=fuzz/numbers.dict \
    -artifact_prefix="$dir/" -print_final_stats=1 "$found" fuzz/corpus 2> "$dir/fuzz.log" || {
    tail -n 40 "$dir/fuzz.log"
    echo "fuzz_numbers: FAILED (see $dir/fuzz.log)"
    exit 1
}
grep -E '^(Done|stat::number_of_executed_units)' "$dir/fuzz.log" || true
echo "fuzz_numbers: passed, no crash and no disagreement in ${seconds}s"
