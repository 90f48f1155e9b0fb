#!/usr/bin/env bash
# Two builds measured side by side in one run, on one virtual display: the
# pot to the painted screen (bench_refresh) and the scoring pad's tap to the
# paint (bench_pad), and where both builds have it, a change of language
# with the windows open (bench_languages), the builds taking turns, so that
# the machine's drift from one minute to the next touches both alike. Each
# figure is the median of the runs' own figures.
#
#     bench/side_by_side.sh REFERENCE_BUILD BUILD [RUNS]     (RUNS: 8 by default)
set -euo pipefail
cd "$(dirname "$0")/.."
reference=$1
build=$2
runs=${3:-8}
for dir in "$reference" "$build"; do
    for bench in bench_refresh bench_pad; do
        [ -x "$dir/bench/$bench" ] || { echo "side_by_side: $dir/bench/$bench is missing" >&2; exit 1; }
    done
done

source bench/display.sh
start_display side_by_side 1920x1080
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work
chmod 700 "$work"
languages=
[ -x "$reference/bench/bench_languages" ] && [ -x "$build/bench/bench_languages" ] && languages=yes

measure() {
    local dir=$1 out=$2
    "$dir/bench/bench_refresh" 2> /dev/null | grep '^figure:' >> "$out"
    BENCH_PAD_PRESSES=10 "$dir/bench/bench_pad" 2> /dev/null | grep '^figure:' >> "$out"
    [ -z "$languages" ] || BENCH_LANGUAGE_ROUNDS=4 "$dir/bench/bench_languages" 2> /dev/null | grep '^figure:' >> "$out"
}
for run in $(seq "$runs"); do
    if [ $((run % 2)) -eq 1 ]; then
        measure "$reference" "$work/reference"
        measure "$build" "$work/build"
    else
        measure "$build" "$work/build"
        measure "$reference" "$work/reference"
    fi
done

median() {
    sed -n "s/.*\b$2=\([0-9.]*\).*/\1/p" "$1" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}
printf '%-28s %12s %12s %8s\n' figure reference build ratio
figures=(press_to_paint_ms_median press_to_paint_ms_max audience_press_ms_median refresh_us audience_refresh_us
    pad_to_paint_ms pad_click_to_paint_ms)
[ -z "$languages" ] || figures+=(play_switch_ms play_switch_max_ms record_switch_ms record_switch_max_ms)
for figure in "${figures[@]}"; do
    a=$(median "$work/reference" "$figure") b=$(median "$work/build" "$figure")
    ratio=$(awk -v a="$a" -v b="$b" 'BEGIN { if (a > 0) printf "%.2f", b / a; else print "-" }')
    printf '%-28s %12s %12s %8s\n' "$figure" "$a" "$b" "$ratio"
done
