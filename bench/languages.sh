#!/usr/bin/env bash
# What the languages cost the start-up and the memory, taken from outside the
# program by bench_probe (bench/probe.cpp) on a virtual X display, as
# bench/run.sh takes them: from the start until the setup window is up over
# the main screen and the program idle, and the peak RSS of the whole run.
#   - in English, beside a reference build (one made before the program
#     spoke other languages, say), when one is given: the program that only
#     ever speaks English should not pay for the others;
#   - in German, Thai and Chinese (`--language CODE`), beside English of the
#     same build.
# Every program is started the same number of times, each in turn within a
# run and the order turned round from one run to the next, so that the
# machine's drift touches all alike; each figure is the median of the runs.
# Then the change of language with the windows open (bench_languages).
#
#     bench/languages.sh [--quick] [--reference REFERENCE_BUILD] [BUILD_DIR]
#
# BUILD_DIR (build by default) needs cuetally, bench/bench_probe and
# bench/bench_languages; REFERENCE_BUILD only its cuetally.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=15 settle=500 switchRounds=10
if [ "${1:-}" = "--quick" ]; then
    runs=3 switchRounds=2
    shift
fi
reference=
if [ "${1:-}" = "--reference" ]; then
    reference=$2
    shift 2
fi
build=${1:-build}
probe=$build/bench/bench_probe
switchBench=$build/bench/bench_languages
for needed in "$build/cuetally" "$probe" "$switchBench" ${reference:+"$reference/cuetally"}; do
    [ -x "$needed" ] || { echo "languages: $needed is missing; build first" >&2; exit 1; }
done
for tool in Xvfb xdotool; do
    command -v "$tool" > /dev/null || { echo "languages: $tool is missing (scripts/setup.sh installs it)" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb=
finish() {
    [ -n "$xvfb" ] && kill "$xvfb" 2> /dev/null && wait "$xvfb" 2> /dev/null
    rm -rf "$work"
}
trap finish EXIT
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3> "$work/display" 2> "$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.05
done
[ -s "$work/display" ] || { echo "languages: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=:$(cat "$work/display")
export LC_ALL=C TZ=UTC
# The settings (and so the language kept) in the bench's own folder.
export XDG_CONFIG_HOME="$work/config"

# Each program by a name: "reference", or the language of this build.
kinds=(en de th zh_CN)
[ -z "$reference" ] || kinds=(reference "${kinds[@]}")
probeOne() {
    local kind=$1 games
    games=$(mktemp -d -p "$work")
    if [ "$kind" = reference ]; then
        "$probe" --windows 2 --enter --settle "$settle" -- "$reference/cuetally" --data-dir "$games"
    else
        "$probe" --windows 2 --enter --settle "$settle" -- "$build/cuetally" --data-dir "$games" --language "$kind"
    fi
    rm -rf "$games"
}

# One run of each first, uncounted: font caches and the like warm up.
for kind in "${kinds[@]}"; do probeOne "$kind" > /dev/null; done
for run in $(seq "$runs"); do
    order=("${kinds[@]}")
    if [ $((run % 2)) -eq 0 ]; then
        order=()
        for ((at = ${#kinds[@]} - 1; at >= 0; at--)); do order+=("${kinds[$at]}"); done
    fi
    for kind in "${order[@]}"; do probeOne "$kind" >> "$work/$kind"; done
done

median() {
    sed -n "s/.*\b$2=\([0-9.]*\).*/\1/p" "$work/$1" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}
row() {
    # what, reference's start-up, its RSS, this one's start-up, its RSS, goal
    awk -v what="$1" -v sa="$2" -v ra="$3" -v sb="$4" -v rb="$5" -v goal="$6" 'BEGIN {
        printf "| Start-up until the setup window is up and idle, %s | %.1f ms | %.1f ms | %.3f | %s | %s | |\n", what, sa, sb, sb / sa, goal == "" ? "" : "<= " goal "x", goal == "" ? "" : (sb / sa <= goal ? "met" : "**over**")
        printf "| Peak RSS, %s | %.1f MiB | %.1f MiB | %.3f | %s | %s | |\n", what, ra / 1024, rb / 1024, rb / ra, goal == "" ? "" : "<= " goal "x", goal == "" ? "" : (rb / ra <= goal ? "met" : "**over**")
    }'
}
echo "Median of $runs runs each, taken in turn."
echo
echo "| Measure | Beside | Now | Ratio | Goal | | |"
echo "|---|---:|---:|---:|---|---|---|"
if [ -n "$reference" ]; then
    row "English: the reference build beside this one" "$(median reference startup_ms)" "$(median reference rss_kb)" \
        "$(median en startup_ms)" "$(median en rss_kb)" 1.05
fi
for language in de th zh_CN; do
    row "--language $language beside English" "$(median en startup_ms)" "$(median en rss_kb)" \
        "$(median "$language" startup_ms)" "$(median "$language" rss_kb)" ""
done

QT_QPA_PLATFORM=xcb BENCH_LANGUAGE_ROUNDS=$switchRounds "$switchBench" > "$work/switches" 2>&1 \
    || { cat "$work/switches" >&2; echo "languages: bench_languages failed" >&2; exit 1; }
grep '^| ' "$work/switches"
grep '^figure:' "$work/switches"
