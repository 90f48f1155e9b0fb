#!/usr/bin/env bash
# Where the start-up goes, counted rather than timed: the program (English,
# fresh data and settings folders) beside the floor with text (bench/floor.cpp
# --text), each from its own start until its first window is up and idle, as
# bench_probe takes it, on a virtual X display of its own:
#   - the system calls, by strace -f -c, and the files opened, by kind
#     (strace -f -T -e trace=openat), with the time spent in those calls;
#   - the dynamic linker's own figures (LD_DEBUG=statistics) and every
#     shared library and Qt plugin loaded (LD_DEBUG=libs), and those the
#     program loads that the floor does not;
#   - the start-up and peak RSS of a few untraced runs, in turn, medians.
# strace slows what it traces several times over: its times say where the
# system calls go, not how long the start-up takes.
#
#     bench/startcost.sh [BUILD_DIR] [RUNS]   (BUILD_DIR: build; RUNS: 5)
#
# Needs no root, and takes well under a minute.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-5}
program=$build/cuetally
floor=$build/bench/bench_floor
probe=$build/bench/bench_probe
for needed in "$program" "$floor" "$probe"; do
    [ -x "$needed" ] || { echo "startcost: $needed is missing; build first" >&2; exit 1; }
done
for tool in Xvfb xdotool strace; do
    command -v "$tool" > /dev/null || { echo "startcost: $tool is missing (scripts/setup.sh installs it)" >&2; exit 1; }
done

source bench/display.sh
start_display startcost 1280x1024
export LC_ALL=C TZ=UTC

# Each start on data and settings folders never used before, as on a first
# start; the program finds its games file under XDG_DATA_HOME.
fresh() {
    XDG_DATA_HOME=$(mktemp -d -p "$work") XDG_CONFIG_HOME=$(mktemp -d -p "$work")
    export XDG_DATA_HOME XDG_CONFIG_HOME
}
# KIND [WRAPPER...]: the program or the floor started, through the wrapper
# if one is given, until its window is up and idle, then ended.
untilIdle() {
    local kind=$1
    shift
    fresh
    if [ "$kind" = program ]; then
        "$probe" --windows 2 --settle "${settle:-200}" -- "$@" "$program"
    else
        "$probe" --windows 1 --settle "${settle:-200}" -- "$@" "$floor" --text
    fi
}
# strace is told to end the program, not sent the probe's SIGTERM itself:
# it would hold the program stopped and never end.
traced() {
    local kind=$1
    shift
    untilIdle "$kind" bash -c 'strace "$@" & s=$!; trap "pkill -TERM -P \$s; wait \$s" TERM; wait $s' strace "$@" \
        > /dev/null
}

# The resident kilobytes of each file mapped by process PID, and of its
# heap and other anonymous memory.
smaps() {
    awk '/^[0-9a-f]+-[0-9a-f]+ / { name = $6 == "" ? "[anonymous]" : $6 } /^Rss:/ { rss[name] += $2 }
        END { for (name in rss) if (rss[name] > 0) print name, rss[name] }' "/proc/$1/smaps" | sort
}

for kind in program floor; do
    untilIdle "$kind" > /dev/null # font caches and the like warm up
    traced "$kind" -f -c -o "$work/$kind.count"
    # A file of each thread's own, so that no call is cut in two by another.
    traced "$kind" -ff -T -e trace=openat -o "$work/$kind.open"
    cat "$work/$kind".open.* > "$work/$kind.files"
    untilIdle "$kind" env LD_DEBUG=statistics,libs LD_DEBUG_OUTPUT="$work/$kind.ld" > /dev/null
    # The program's own file; any other is a process it started.
    : > "$work/$kind.children"
    for file in "$work/$kind".ld.*; do
        if grep -q 'initialize program: .*\(cuetally\|bench_floor\)$' "$file"; then
            cp "$file" "$work/$kind.linker"
        else
            sed -n 's/.*initialize program: //p' "$file" >> "$work/$kind.children"
        fi
    done
    # What each mapping holds in memory once the window is up and idle.
    settle=2500 untilIdle "$kind" > /dev/null &
    measuring=$!
    sleep 1.5
    smaps "$(pgrep -P "$(pgrep -P "$measuring")")" > "$work/$kind.smaps"
    wait "$measuring"
done
for run in $(seq "$runs"); do
    if [ $((run % 2)) -eq 1 ]; then order=(program floor); else order=(floor program); fi
    for kind in "${order[@]}"; do untilIdle "$kind" >> "$work/$kind.probe"; done
done

median() {
    sed -n "s/.*\b$2=\([0-9.]*\).*/\1/p" "$work/$1.probe" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}
# The calls of one system call (all of them: "total"), its errors, and
# the seconds spent in it, from strace -c's table.
calls() { awk -v name="$2" '$NF == name { n = $4 } END { print n + 0 }' "$work/$1.count"; }
errors() { awk -v name="$2" '$NF == name { print (NF == 6) ? $5 : 0; exit }' "$work/$1.count"; }
seconds() { awk -v name="$2" '$NF == name { print $2; exit }' "$work/$1.count"; }
# The files opened, by kind: "kind ok|failed microseconds" per call.
kinds() {
    sed -n 's/.*openat([^"]*"\([^"]*\)".*) = \(-\?[0-9]*\).*<\([0-9.]*\)>$/\2 \3 \1/p' "$work/$1.files" | awk -v data="$work" '
        {
            path = $3
            if (path ~ /\/qt6\/plugins\// || path ~ /cuetally_outlets/) kind = "Qt plugins"
            else if (path ~ /\.so(\.[0-9]+)*$/) kind = "shared libraries"
            else if (path ~ /fontconfig.*cache/) kind = "fontconfig caches"
            else if (path ~ /fonts.*\.conf$|\/etc\/fonts|fontconfig|conf\.d/) kind = "fontconfig configuration"
            else if (path ~ /\.(ttf|otf|ttc|pfb|pcf|pcf\.gz|fon)$/) kind = "fonts"
            else if (path ~ /\.qm$/) kind = "translations"
            else if (path ~ /games\.db/) kind = "the games file"
            else if (path ~ /\/tmp\/.*\/(tmp\.[^\/]*)\/(cuetally|QtProject)/ || path ~ /\.conf$/ && index(path, data)) kind = "settings"
            else if (path ~ /X11|xkb|locale/) kind = "X11 and locale"
            else kind = "other"
            failed = $1 < 0
            n[kind] += !failed; f[kind] += failed; t[kind] += $2
            tn += !failed; tf += failed; tt += $2
        }
        END {
            for (k in n) printf "%s|%d|%d|%.1f\n", k, n[k], f[k], t[k] * 1000
            printf "all files|%d|%d|%.1f\n", tn, tf, tt * 1000
        }'
}
linker() { sed -n "s/.*$2: *\([0-9]*\).*/\1/p" "$work/$1.linker" | head -n 1; }
loaded() { sed -n 's/.*calling init: \(.*\)/\1/p' "$work/$1.linker" | sort -u; }

row() { printf '| %s | %s | %s | %s |\n' "$1" "$2" "$3" "$4"; }
diff() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%+g", a - b }'; }
figures() {
    local what=$1 p=$2 f=$3
    row "$what" "$p" "$f" "$(diff "$p" "$f")"
}
echo "| What | The program | The floor with text | Difference |"
echo "|---|---:|---:|---:|"
figures "Start-up until up and idle, ms (median of $runs, untraced)" "$(median program startup_ms)" "$(median floor startup_ms)"
figures "CPU time of the start-up, ms" "$(median program startup_cpu_ms)" "$(median floor startup_cpu_ms)"
figures "Peak RSS, KiB" "$(median program rss_kb)" "$(median floor rss_kb)"
figures "System calls (strace -f -c)" "$(calls program total)" "$(calls floor total)"
figures "  of which failed" "$(errors program total)" "$(errors floor total)"
for name in openat mmap read write writev poll futex fdatasync clone3; do
    figures "  $name" "$(calls program "$name")" "$(calls floor "$name")"
done
figures "Seconds in system calls, traced" "$(seconds program total)" "$(seconds floor total)"
kinds program | sort > "$work/program.kinds"
kinds floor | sort > "$work/floor.kinds"
join -t '|' -a 1 -a 2 -e 0 -o 0,1.2,1.3,1.4,2.2,2.3,2.4 "$work/program.kinds" "$work/floor.kinds" \
    | awk '/^all files/ { print; next } { rest = rest $0 "\n" } END { printf "%s", rest }' \
    | while IFS='|' read -r kind pn pf pt fn ff ft; do
        row "Files opened: $kind (failed; ms in openat, traced)" "$pn ($pf; $pt)" "$fn ($ff; $ft)" "$(diff "$pn" "$fn") ($(diff "$pf" "$ff"))"
    done
figures "Libraries loaded, all (LD_DEBUG=libs)" "$(loaded program | wc -l)" "$(loaded floor | wc -l)"
figures "  of which Qt plugins" "$(loaded program | grep -c /plugins/ || true)" "$(loaded floor | grep -c /plugins/ || true)"
figures "Relocations at start (LD_DEBUG=statistics)" "$(linker program 'number of relocations')" "$(linker floor 'number of relocations')"
figures "  relative relocations" "$(linker program 'number of relative relocations')" "$(linker floor 'number of relative relocations')"
figures "  from the cache" "$(linker program 'number of relocations from cache')" "$(linker floor 'number of relocations from cache')"
figures "Dynamic linker at start, cycles" "$(linker program 'total startup time in dynamic loader')" "$(linker floor 'total startup time in dynamic loader')"
figures "  processes started: $(sort -u "$work/program.children" | tr '\n' ' ')" "$(wc -l < "$work/program.children")" \
    "$(wc -l < "$work/floor.children")"
echo
echo "Resident once up and idle, KiB, the largest differences (/proc/PID/smaps):"
join -a 1 -a 2 -e 0 -o 0,1.2,2.2 "$work/program.smaps" "$work/floor.smaps" \
    | awk '{ printf "    %+6d  %6d  %6d  %s\n", $2 - $3, $2, $3, $1; p += $2; f += $3 }
        END { printf "    %+6d  %6d  %6d  all\n", p - f, p, f }' | sort -rn | head -n 20
echo
echo "Loaded by the program and not by the floor:"
comm -23 <(loaded program) <(loaded floor) | sed 's/^/    /'
echo "Loaded by the floor and not by the program:"
comm -13 <(loaded program) <(loaded floor) | sed 's/^/    /'
