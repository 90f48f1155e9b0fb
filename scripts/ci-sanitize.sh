#!/usr/bin/env bash
# Builds the whole program and its tests with AddressSanitizer and
# UndefinedBehaviorSanitizer into the given folder (build-asan by default),
# optimised lightly (-O1) to keep the build quick, and runs every test there.
# Any report of either sanitizer, a leak included, fails the run. Further
# arguments go to CMake.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-asan}
shift || true

scripts/build.sh "$dir" -DCUETALLY_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1" "$@"

export ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan-suppressions.txt:print_suppressions=0
# The random play, slower under the sanitizers, plays fewer actions.
export CUETALLY_STRESS_ACTIONS=${CUETALLY_STRESS_ACTIONS:-4000}
ctest --test-dir "$dir" --output-on-failure -j2
