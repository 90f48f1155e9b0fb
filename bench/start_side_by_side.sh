#!/usr/bin/env bash
# The start-ups of two builds of the program side by side, and of the floor
# with text (bench/floor.cpp --text), in one run on one virtual display:
# each round starts the three in turn, in an order that changes from round
# to round, so that the machine's drift touches all alike. For each: the
# medians of the time until its windows are up and idle, of that start-up's
# CPU time and of the peak RSS, and of each round's ratio to the floor.
#
#     bench/start_side_by_side.sh REFERENCE_BUILD BUILD [RUNS]   (RUNS: 15)
#
# A build is a folder holding a cuetally; the probe and the floor are BUILD's.
set -euo pipefail
cd "$(dirname "$0")/.."
reference=$1
build=$2
runs=${3:-15}
probe=$build/bench/bench_probe
floor=$build/bench/bench_floor
for needed in "$reference/cuetally" "$build/cuetally" "$probe" "$floor"; do
    [ -x "$needed" ] || { echo "start_side_by_side: $needed is missing" >&2; exit 1; }
done

source bench/display.sh
start_display start_side_by_side 1280x1024
export LC_ALL=C TZ=UTC XDG_CONFIG_HOME="$work/config"

start() {
    case $1 in
    reference) "$probe" --windows 2 --settle 200 -- "$reference/cuetally" --data-dir "$(mktemp -d -p "$work")" ;;
    build) "$probe" --windows 2 --settle 200 -- "$build/cuetally" --data-dir "$(mktemp -d -p "$work")" ;;
    floor) "$probe" --windows 1 --settle 200 -- "$floor" --text ;;
    esac
}
# Caches warmed before the first round counts.
for kind in floor reference build; do start "$kind" > /dev/null; done
orders=("floor reference build" "build floor reference" "reference build floor" "floor build reference"
    "reference floor build" "build reference floor")
for run in $(seq "$runs"); do
    for kind in ${orders[$((run % 6))]}; do
        echo "run=$run $(start "$kind")" >> "$work/$kind"
    done
done

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
figure() { sed -n "s/.*\b$2=\([0-9.]*\).*/\1/p" "$work/$1"; }
# The median of the rounds' own ratios of KIND to the floor.
ratio() {
    paste <(figure "$1" "$2") <(figure floor "$2") | awk '{ printf "%.3f\n", $1 / $2 }' | median
}
echo "Start-up, $runs rounds, medians (ratio: the median of each round's ratio to the floor with text)"
echo
echo "| Measure | Floor with text | Reference | Ratio | This build | Ratio |"
echo "|---|---:|---:|---:|---:|---:|"
for measure in startup_ms startup_cpu_ms rss_kb; do
    printf '| %s | %s | %s | %s | %s | %s |\n' "$measure" "$(figure floor $measure | median)" \
        "$(figure reference $measure | median)" "$(ratio reference $measure)" \
        "$(figure build $measure | median)" "$(ratio build $measure)"
done
