#!/usr/bin/env bash
# The start-up counted in instructions, which no other program on the machine
# moves: the program (English, data and settings folders never used before)
# and the floor with text (bench/floor.cpp --text), each under callgrind from
# its own start until its windows are up and idle as bench_probe takes it,
# then ended. Gives the instructions of each, all threads together,
# and of the parts the program spends them on.
#
#     bench/startcount.sh [BUILD_DIR]   (BUILD_DIR: build)
#
# Takes about half a minute; neither bench/run.sh nor CI runs it.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
program=$build/cuetally
floor=$build/bench/bench_floor
probe=$build/bench/bench_probe
for needed in "$program" "$floor" "$probe"; do
    [ -x "$needed" ] || { echo "startcount: $needed is missing; build first" >&2; exit 1; }
done
for tool in Xvfb valgrind callgrind_annotate; do
    command -v "$tool" > /dev/null || { echo "startcount: $tool is missing (scripts/setup.sh installs it)" >&2; exit 1; }
done

source bench/display.sh
start_display startcount 1280x1024
export LC_ALL=C TZ=UTC

for kind in program floor; do
    XDG_DATA_HOME=$(mktemp -d -p "$work") XDG_CONFIG_HOME=$(mktemp -d -p "$work")
    export XDG_DATA_HOME XDG_CONFIG_HOME
    if [ "$kind" = program ]; then windows=2 command=("$program"); else windows=1 command=("$floor" --text); fi
    "$probe" --windows "$windows" --settle 200 -- "${command[@]}" > /dev/null # caches warmed
    # Ended at once: a moment more lets the clock's and the refresh's timers
    # in, a different number each time. Under callgrind the windows' first
    # paint may come after the answer, and is then not counted.
    "$probe" --windows "$windows" --settle 1 -- valgrind --tool=callgrind --callgrind-out-file="$work/$kind.out" \
        "${command[@]}" > /dev/null 2>&1 || true
    callgrind_annotate --inclusive=yes --threshold=100 "$work/$kind.out" > "$work/$kind.txt" 2> /dev/null
done

# The instructions of a function, its callees' included (the first match).
count() {
    awk -v pattern="$2" '/^ *[0-9,]+ \(/ && index($0, pattern) { n = $1; gsub(",", "", n); print n; found = 1; exit }
        END { if (!found) print 0 }' "$work/$1.txt"
}
total() { awk '/PROGRAM TOTALS/ { n = $1; gsub(",", "", n); print n; exit }' "$work/$1.txt"; }
row() {
    local what=$1 p=$2 f=$3
    awk -v what="$what" -v p="$p" -v f="$f" \
        'BEGIN { printf "| %s | %.1f | %.1f | %+.1f |\n", what, p / 1e6, f / 1e6, (p - f) / 1e6 }'
}
echo "| Millions of instructions, start to up and idle | The program | The floor with text | Difference |"
echo "|---|---:|---:|---:|"
row "All, every thread" "$(total program)" "$(total floor)"
row "The dynamic linker at start" "$(count program '_dl_start ')" "$(count floor '_dl_start ')"
row "QApplication made (the display connected)" "$(count program 'QApplication::QApplication(')" \
    "$(count floor 'QApplication::QApplication(')"
row "fontconfig's configuration read (FcInit)" "$(count program ':FcInit ')" "$(count floor ':FcInit ')"
row "Qt's list of the system's fonts (FcInit within, unless read ahead)" "$(count program 'QFontconfigDatabase::populateFontDatabase()')" \
    "$(count floor 'QFontconfigDatabase::populateFontDatabase()')"
row "Fonts made, one for each face, size and weight" "$(count program 'QFontconfigDatabase::fontEngine(QFontDef')" \
    "$(count floor 'QFontconfigDatabase::fontEngine(QFontDef')"
row "Their lists of faces for missing letters" "$(count program 'QFontconfigDatabase::fallbacksForFamily(')" \
    "$(count floor 'QFontconfigDatabase::fallbacksForFamily(')"
row "The windows made" "$(count program 'ProgramWindows::ProgramWindows(')" "0"
row "The games file opened (its own thread)" "$(count program 'journal::Journal::open(')" "0"
