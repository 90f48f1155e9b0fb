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
#     bench/languages.sh [--quick] [--reference REFERENCE_BUILD] [--runs N] [--languages "de th zh_CN"]
#                        [--realtime] [BUILD_DIR]
#
# BUILD_DIR (build by default) needs cuetally, bench/bench_probe and
# bench/bench_languages; REFERENCE_BUILD only its cuetally. N: 20 runs by
# default, 3 with --quick. --languages "": English alone, beside the
# reference, the most runs of the two in the same time. --realtime: the X
# server, the probe and the programs it starts are run ahead of every other
# process (SCHED_FIFO, by chrt; root only), so that the start-up's time is
# the program's own and not the other builds' on a shared machine; the
# change of language is run at the usual priority, its X server still ahead.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=20 settle=500 switchRounds=10 others=(de th zh_CN) realtime=()
if [ "${1:-}" = "--quick" ]; then
    runs=3 switchRounds=2
    shift
fi
reference=
while [ $# -gt 0 ] && [ "${1#--}" != "$1" ]; do
    case $1 in
        --reference) reference=$2 ;;
        --runs) runs=$2 ;;
        --languages) read -r -a others <<< "$2" ;;
        --realtime) realtime=(chrt -f 50) && shift && continue ;;
        *) break ;;
    esac
    shift 2
done
build=${1:-build}
probe=$build/bench/bench_probe
switchBench=$build/bench/bench_languages
for needed in "$build/cuetally" "$probe" "$switchBench" ${reference:+"$reference/cuetally"}; do
    [ -x "$needed" ] || { echo "languages: $needed is missing; build first" >&2; exit 1; }
done
for tool in Xvfb xdotool; do
    command -v "$tool" > /dev/null || { echo "languages: $tool is missing (scripts/setup.sh installs it)" >&2; exit 1; }
done

source bench/display.sh
start_display languages 1280x1024 "${realtime[@]}"
export LC_ALL=C TZ=UTC
# The settings (and so the language kept) in the bench's own folder.
export XDG_CONFIG_HOME="$work/config"

# Each program by a name: "reference", or the language of this build.
kinds=(en "${others[@]}")
[ -z "$reference" ] || kinds=(reference "${kinds[@]}")
probeOne() {
    local kind=$1 games
    games=$(mktemp -d -p "$work")
    if [ "$kind" = reference ]; then
        "${realtime[@]}" "$probe" --windows 2 --enter --settle "$settle" -- "$reference/cuetally" --data-dir "$games"
    else
        "${realtime[@]}" "$probe" --windows 2 --enter --settle "$settle" -- "$build/cuetally" --data-dir "$games" \
            --language "$kind"
    fi
    rm -rf "$games"
}

# One run of each first, uncounted: font caches and the like warm up.
for kind in "${kinds[@]}"; do probeOne "$kind" > /dev/null; done
# In turn: odd runs in the order above, even runs backwards but for the last,
# which comes last again (reference en de th zh_CN, then th de en reference
# zh_CN): the two Englishes, and English and German, side by side in every
# run, each first in half of them, and no program twice in a row.
# Two programs only take turns at being first.
backwards=()
for ((at = ${#kinds[@]} - 2; at >= 0; at--)); do backwards+=("${kinds[$at]}"); done
if [ ${#kinds[@]} -gt 2 ]; then backwards+=("${kinds[-1]}"); else backwards=("${kinds[-1]}" "${backwards[@]}"); fi
for run in $(seq "$runs"); do
    order=("${kinds[@]}")
    [ $((run % 2)) -eq 1 ] || order=("${backwards[@]}")
    for kind in "${order[@]}"; do probeOne "$kind" >> "$work/$kind"; done
done

median() {
    sed -n "s/.*\b$2=\([0-9.]*\).*/\1/p" "$work/$1" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}
# The median of the ratios of one figure, run by run: the second program's
# over the first's.
pairedRatio() {
    paste -d ' ' <(sed -n "s/.*\b$3=\([0-9.]*\).*/\1/p" "$work/$1") <(sed -n "s/.*\b$3=\([0-9.]*\).*/\1/p" "$work/$2") \
        | awk '{ print $2 / $1 }' | sort -g | awk '{ v[NR] = $1 } END { printf "%.3f", v[int((NR + 1) / 2)] }'
}
# The rows of two programs: what, the one beside, this one, the goal (none
# when empty).
row() {
    local what=$1 a=$2 b=$3 goal=$4 figure name unit scale
    for figure in "startup_ms Start-up until the setup window is up and idle:ms:1" \
        "startup_cpu_ms CPU time of that start-up:ms:1" "rss_kb Peak RSS:MiB:1024"; do
        IFS=: read -r name unit scale <<< "${figure#* }"
        figure=${figure%% *}
        awk -v measure="$name" -v what="$what" -v a="$(median "$a" "$figure")" -v b="$(median "$b" "$figure")" \
            -v paired="$(pairedRatio "$a" "$b" "$figure")" -v unit="$unit" -v scale="$scale" -v goal="$goal" 'BEGIN {
            printf "| %s, %s | %.1f %s | %.1f %s | %.3f | %.3f | %s | %s |\n", measure, what, a / scale, unit, b / scale, unit, b / a, paired, goal == "" ? "" : "<= " goal "x", goal == "" ? "" : (b / a <= goal ? "met" : "**over**")
        }'
    done
}
echo "Median of $runs runs each, taken in turn${realtime:+, ahead of every other process}; the ratio of the medians," \
    "and the median of the runs' own ratios."
echo
echo "| Measure | Beside | Now | Ratio | Runs' ratio | Goal | |"
echo "|---|---:|---:|---:|---:|---|---|"
[ -z "$reference" ] || row "English: the reference build beside this one" reference en 1.05
for language in "${others[@]}"; do
    row "--language $language beside English" en "$language" ""
done

QT_QPA_PLATFORM=xcb BENCH_LANGUAGE_ROUNDS=$switchRounds "$switchBench" > "$work/switches" 2>&1 \
    || { cat "$work/switches" >&2; echo "languages: bench_languages failed" >&2; exit 1; }
grep '^| ' "$work/switches"
grep '^figure:' "$work/switches"
