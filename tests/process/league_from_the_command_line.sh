#!/usr/bin/env bash
# The players and a league's table from the command line, with no display:
# a few known games of a competition put on record, `--players` read line by
# line, `--league NAME --csv FILE` read by Python's csv module with the
# standings expected, over the whole competition (named in another case
# too) and over a span of days, and the same bytes to standard output
# (`--csv -`); `--pdf FILE` read by pdftotext; a bad day and an unknown
# competition are refused with their exit codes, and nothing is written for
# them.
#
# Usage: league_from_the_command_line.sh PROGRAM MAKELEAGUE
set -euo pipefail

program=$1
makeleague=$2
for tool in pdftotext python3; do
    command -v "$tool" > /dev/null || { echo "SKIP: $tool is missing (scripts/setup.sh installs it)"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
games=$work/games
failed=0

fail() {
    failed=1
    echo "FAIL: $*"
}

run() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work" XDG_CONFIG_HOME="$work" \
        timeout 30 "$program" --data-dir "$games" "$@"
}

# A day apart from 1 December 2026: Ann Carter's first game, with breaks of
# 56, is spelled otherwise in her third; =Dee looks like a formula.
"$makeleague" "$games" "Winter League" "Ann Carter 2-1 Bea" "Bea 2-0 Cy" "Cy 2-1 ann carter" "=Dee 2-0 Cy"
"$makeleague" "$games" "Spring" "Ann Carter 2-0 Eve"

# --players: name, played, won, frames won, lost, points, highest break,
# 50+, 100+, average break, fouls and foul points a frame, frame time, day.
run --players > "$work/players" 2> "$work/err" || fail "--players ended with $?"
[ ! -s "$work/err" ] || fail "--players said: $(cat "$work/err")"
[ "$(wc -l < "$work/players")" -eq 5 ] || fail "--players listed $(wc -l < "$work/players") players, 5 expected"
ann=$(grep -P '^ann carter\t' "$work/players" || true)
expected=$(printf 'ann carter\t3\t2\t5\t3\t232\t56\t4\t0\t56.0\t0.00\t0.00')
[ "${ann%	*	*}" = "$expected" ] || fail "--players has Ann Carter as '$ann'"
[ "${ann##*	}" = "2026-12-03" ] || fail "--players has Ann Carter last playing on '${ann##*	}'"

# The standings as CSV, read by Python's csv module.
standings() {
    python3 - "$1" << 'PYTHON'
import csv, sys
with open(sys.argv[1], newline="", encoding="utf-8") as f:
    rows = list(csv.DictReader(f))
print(";".join(f"{r['position']} {r['player']} {r['played']} {r['won']} {r['lost']} {r['frames_for']}-"
               f"{r['frames_against']} {r['frame_difference']} {r['points']} {r['highest_break']}" for r in rows))
PYTHON
}
run --league "Winter League" --csv "$work/winter.csv" 2> "$work/err" || fail "--league --csv ended with $?"
expected="1 '=Dee 1 1 0 2-0 2 2 8;2 Bea 2 1 1 3-2 1 2 56;3 ann carter 2 1 1 3-3 0 2 56;4 Cy 3 1 2 2-5 -3 2 8"
[ "$(standings "$work/winter.csv")" = "$expected" ] || fail "the standings read $(standings "$work/winter.csv")"
# To standard output ("-"), the same bytes as to a file.
run --league "Winter League" --csv - > "$work/standard-output.csv" || fail "--league --csv - ended with $?"
cmp -s "$work/winter.csv" "$work/standard-output.csv" || fail "--league --csv - wrote otherwise than to a file"
# A competition is named as a player is: in any case, blanks trimmed.
run --league " winter  LEAGUE" --csv "$work/cased.csv" 2> "$work/err" || fail "--league in another case ended with $?"
[ "$(standings "$work/cased.csv")" = "$expected" ] || fail "in another case, the standings read $(standings "$work/cased.csv")"
run --league "Winter League" --from 2026-12-02 --to 2026-12-03 --csv "$work/december.csv" \
    || fail "--league --from --to ended with $?"
expected="1 Bea 1 1 0 2-0 2 2 8;2 Cy 2 1 1 2-3 -1 2 8;3 ann carter 1 0 1 1-2 -1 0 8"
[ "$(standings "$work/december.csv")" = "$expected" ] || fail "the days' standings read $(standings "$work/december.csv")"

# The PDF, read by pdftotext.
run --league "Winter League" --pdf "$work/winter.pdf" || fail "--league --pdf ended with $?"
text=$(pdftotext -layout "$work/winter.pdf" - 2> /dev/null || true)
for expected in "Winter League" "Standings" "Results" "Breaks of 50 or more" "=Dee" "Ann Carter 2–1 Bea" \
    "Page 1 of 1"; do
    grep -qF -- "$expected" <<< "$text" || fail "the PDF lacks '$expected'"
done

# Refused: a day that is not one (2), a competition not on record (1).
status=0
run --league "Winter League" --from 2026-02-30 --csv "$work/bad.csv" 2> "$work/err" || status=$?
[ "$status" -eq 2 ] || fail "a bad day ended with $status, 2 expected"
grep -qF -- "--from: '2026-02-30' is not a day (YYYY-MM-DD)" "$work/err" || fail "a bad day said $(head -n 1 "$work/err")"
status=0
run --league "Summer" --csv "$work/bad.csv" 2> "$work/err" || status=$?
[ "$status" -eq 1 ] || fail "an unknown competition ended with $status, 1 expected"
[ "$(cat "$work/err")" = "cuetally: There is no competition “Summer” on record." ] \
    || fail "an unknown competition said $(cat "$work/err")"
[ ! -e "$work/bad.csv" ] || fail "a refused export wrote its file"

[ "$failed" -eq 0 ] && echo "PASS: the players and the league from the command line"
exit $failed
