#!/usr/bin/env bash
# Measures the scoreboard side by side with the floor program (bench/floor.cpp:
# one empty window of the main screen's size and three idle timers) on a
# virtual X display, and prints a table of figures and ratios. The floor with
# a label and a focused entry is measured too, for reference: what any window
# with words in it costs over the bare floor.
#   - start-up: from the start of the process until the setup window (the
#     floor's window) is mapped and the event loop answers a ping;
#   - peak RSS over the whole run;
#   - CPU used while idle: the scoreboard with a game on the screen (after
#     Enter has closed the setup window), the floor with its window up;
#   - the refresh with nothing changed: time per call and repaints caused;
#   - a press on a ball until the new score has been painted;
#   - the live feed: a pot to 16 WebSocket clients (as many as one address may hold), requests from wrk, and a
#     pot beside a client pipelining requests it never reads, beside the
#     same pot with no client;
#   - the scoring pad: a press posted on loopback until the desktop has
#     painted it and until the pad's WebSocket has the new document, beside
#     the same pots clicked on the desktop;
#   - what the journal costs: a pot with the journal and without it, undo
#     and redo after 20,000 actions and after 20, resuming a game of 20,000
#     actions, and the start-up with such a game on record to resume;
#   - the PDF of a 35-frame match of about 20,000 actions, in the program
#     and by `cuetally --export GAME --pdf FILE` with no display.
#   - the report of a game of 35 frames and Past Games with 1,000 games,
#     each beside a small one, and a pot with the report open.
#   - the players and a league's table with 10,000 games on record, a
#     player's page, and `cuetally --league NAME --pdf FILE` as a process;
#   - the same windows opened as a person opens them (Game > Players…, League
#     Table…, Enter on a player), to what they show painted, with the figures
#     kept and just after a change to the record; and what such a record
#     weighs on every table: the start-up and a pot beside an empty record,
#     in turn;
#   - the languages: the start-up and peak RSS in German, Thai and Chinese
#     beside English, in turn, and a change of language in View > Language
#     with the windows open until they have all been painted again
#     (bench/languages.sh sets English beside a build of before).
# The goals are printed beside the figures; a figure over its goal is marked
# but never fails the run. Only a bench that cannot run fails. The start-up
# and peak RSS are judged against the floor with text, and against the last
# landed build's ratios (bench/landed.txt): more than 5 % worse is said in red
# (on a terminal, or with BENCH_COLOUR=always).
#
#     bench/run.sh [--quick] [BUILD_DIR]      (BUILD_DIR: build by default)
set -euo pipefail
cd "$(dirname "$0")/.."

runs=7 idle=10 settle=1000 padPresses=30 languageRounds=10 startRuns=7
if [ "${1:-}" = "--quick" ]; then
    # The start-up is judged to 5 %: more runs of it than of the rest.
    runs=3 idle=2 settle=500 padPresses=10 languageRounds=1 startRuns=7
    shift
fi
build=${1:-build}
program=$build/cuetally
floor=$build/bench/bench_floor
probe=$build/bench/bench_probe
refresh=$build/bench/bench_refresh
journalBench=$build/bench/bench_journal
feedBench=$build/bench/bench_feed
padBench=$build/bench/bench_pad
exportBench=$build/bench/bench_export
reportBench=$build/bench/bench_report
makegame=$build/bench/bench_makegame
leagueBench=$build/bench/bench_league
makeleague=$build/bench/bench_makeleague
recordBench=$build/bench/bench_recordwindows
languagesBench=$build/bench/bench_languages
for needed in "$program" "$floor" "$probe" "$refresh" "$journalBench" "$makegame" "$feedBench" "$exportBench" \
    "$reportBench" "$padBench" "$leagueBench" "$makeleague" "$recordBench" \
    "$languagesBench"; do
    [ -x "$needed" ] || { echo "bench: $needed is missing; build first (scripts/build.sh $build)" >&2; exit 1; }
done
for tool in Xvfb xdotool; do
    command -v "$tool" > /dev/null || { echo "bench: $tool is missing (scripts/setup.sh installs it)" >&2; exit 1; }
done

source bench/display.sh
start_display bench 1280x1024
export LC_ALL=C TZ=UTC
# The program's settings are kept in the bench's own folder, never the user's.
export XDG_CONFIG_HOME="$work/config"

probeFloor() { "$probe" --windows 1 --settle "$settle" --idle "$idle" -- "$floor"; }
probeText() { "$probe" --windows 1 --settle "$settle" --idle "$idle" -- "$floor" --text; }
# Each run of the program starts on an empty folder of games of its own, or
# on a copy of one that holds a game of 20,000 actions to resume.
"$makegame" "$work/longgame" 20000
probeProgram() {
    "$probe" --windows 2 --enter --settle "$settle" --idle "$idle" -- "$program" --data-dir "$(mktemp -d -p "$work")"
}
probeFeed() {
    "$probe" --windows 2 --enter --settle "$settle" --idle "$idle" -- "$program" --data-dir "$(mktemp -d -p "$work")" \
        --feed 0
}
probeResume() {
    local games
    games=$(mktemp -d -p "$work")
    cp "$work/longgame/games.db" "$games/"
    "$probe" --windows 2 --enter --settle "$settle" -- "$program" --data-dir "$games"
}

# One run of each first, uncounted: font caches and the like warm up.
probeFloor > /dev/null
probeText > /dev/null
probeProgram > /dev/null
probeResume > /dev/null
probeFeed > /dev/null
for run in $(seq "$runs"); do
    # Taken in turn, so that a drift of the machine's speed touches all.
    if [ $((run % 2)) -eq 1 ]; then
        probeFloor >> "$work/floor"
        probeText >> "$work/text"
        probeProgram >> "$work/program"
        probeResume >> "$work/resume"
        probeFeed >> "$work/feed"
    else
        probeFeed >> "$work/feed"
        probeResume >> "$work/resume"
        probeProgram >> "$work/program"
        probeText >> "$work/text"
        probeFloor >> "$work/floor"
    fi
done
# The start-up beside the floor with text, judged to 5 %: each run of the
# program next to one of the floor, their ratio taken run by run, so that
# the machine's load at the moment touches both.
for run in $(seq "$startRuns"); do
    if [ $((run % 2)) -eq 1 ]; then
        probeText >> "$work/pairtext"
        probeProgram >> "$work/pairprogram"
    else
        probeProgram >> "$work/pairprogram"
        probeText >> "$work/pairtext"
    fi
done

QT_QPA_PLATFORM=xcb "$refresh" > "$work/refresh" 2>&1 || { cat "$work/refresh" >&2; echo "bench: bench_refresh failed" >&2; exit 1; }
QT_QPA_PLATFORM=xcb "$journalBench" >> "$work/refresh" 2>&1 || { cat "$work/refresh" >&2; echo "bench: bench_journal failed" >&2; exit 1; }
QT_QPA_PLATFORM=xcb "$feedBench" >> "$work/refresh" 2>&1 || { cat "$work/refresh" >&2; echo "bench: bench_feed failed" >&2; exit 1; }
# Paced within the pad's rate: 250 ms apart, so the presses take a while.
QT_QPA_PLATFORM=xcb BENCH_PAD_PRESSES=$padPresses "$padBench" >> "$work/refresh" 2>&1 || { cat "$work/refresh" >&2; echo "bench: bench_pad failed" >&2; exit 1; }
QT_QPA_PLATFORM=xcb "$reportBench" >> "$work/refresh" 2>&1 || { cat "$work/refresh" >&2; echo "bench: bench_report failed" >&2; exit 1; }
"$exportBench" >> "$work/refresh" 2>&1 || { cat "$work/refresh" >&2; echo "bench: bench_export failed" >&2; exit 1; }

# The same PDF from the command line, as a league's script writes it: the
# whole process, with no display.
"$makegame" "$work/longframes" 20000 35
for run in $(seq "$runs"); do
    started=$(date +%s%N)
    env -u DISPLAY "$program" --data-dir "$work/longframes" --export 1 --pdf "$work/long.pdf" \
        || { echo "bench: the export failed" >&2; exit 1; }
    echo "export_process_ms=$((($(date +%s%N) - started) / 1000000))" >> "$work/export"
done

# The median of one figure over the runs of one program.
median() {
    sed -n "s/.*\b$2=\([0-9.]*\).*/\1/p" "$work/$1" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}
figure() {
    sed -n "s/.*\b$1=\([0-9.]*\).*/\1/p" "$work/refresh" | head -n 1
}

startupP=$(median program startup_ms) startupF=$(median floor startup_ms)
rssP=$(median program rss_kb) rssF=$(median floor rss_kb)
cpuP=$(median program idle_cpu_ms) cpuF=$(median floor idle_cpu_ms)
startupT=$(median text startup_ms) rssT=$(median text rss_kb) cpuT=$(median text idle_cpu_ms)
startupR=$(median resume startup_ms)
startupFeed=$(median feed startup_ms) rssFeed=$(median feed rss_kb)
exportProcess=$(median export export_process_ms)

awk -v runs="$runs" -v idle="$idle" \
    -v sp="$startupP" -v sf="$startupF" -v rp="$rssP" -v rf="$rssF" -v cp="$cpuP" -v cf="$cpuF" \
    -v st="$startupT" -v rt="$rssT" -v ct="$cpuT" \
    -v us="$(figure refresh_us)" -v repaints="$(figure refresh_repaints)" -v ticks="$(figure ticks)" \
    -v pmed="$(figure press_to_paint_ms_median)" -v pmax="$(figure press_to_paint_ms_max)" \
    -v passes="$(figure press_to_paint_passes_max)" -v presses="$(figure presses)" -v frameEnd="$(figure frame_end_press_ms)" \
    -v sr="$startupR" -v potJ="$(figure pot_journal_ms)" -v potU="$(figure pot_unsaved_ms)" \
    -v potJmax="$(figure pot_journal_max_ms)" -v pots="$(figure pots)" \
    -v undoLong="$(figure undo_redo_20000_ms)" -v undoLongMax="$(figure undo_redo_20000_max_ms)" \
    -v undoShort="$(figure undo_redo_21_ms)" -v undoShortMax="$(figure undo_redo_21_max_ms)" \
    -v resume="$(figure resume_20000_ms)" \
    -v sfeed="$startupFeed" -v rfeed="$rssFeed" -v feed50="$(figure feed_16_clients_ms)" \
    -v feed50max="$(figure feed_16_clients_max_ms)" -v rps="$(figure state_requests_per_s)" \
    -v potLoad="$(figure pot_under_load_ms)" \
    -v potPipe="$(figure pot_pipelining_ms)" -v potPipeMax="$(figure pot_pipelining_max_ms)" \
    -v potAlone="$(figure pot_alone_ms)" -v pipeDrops="$(figure pipelining_drops)" \
    -v padPaint="$(figure pad_to_paint_ms)" -v padPaintMax="$(figure pad_to_paint_max_ms)" \
    -v padPage="$(figure pad_to_page_ms)" -v padPageMax="$(figure pad_to_page_max_ms)" \
    -v padPresses="$(figure pad_presses)" -v padClick="$(figure pad_click_to_paint_ms)" \
    -v aus="$(figure audience_refresh_us)" -v arepaints="$(figure audience_repaints)" \
    -v apress="$(figure audience_press_ms_median)" -v apressmax="$(figure audience_press_ms_max)" \
    -v pdf="$(figure pdf_35_frames_ms)" -v pdfmax="$(figure pdf_35_frames_max_ms)" \
    -v pdfread="$(figure pdf_35_frames_read_ms)" -v pdfactions="$(figure pdf_actions)" \
    -v pdfprocess="$exportProcess" \
    -v report="$(figure report_open_ms)" -v reportMax="$(figure report_open_max_ms)" \
    -v reportOne="$(figure report_open_one_frame_ms)" -v reportPlay="$(figure report_in_play_ms)" \
    -v potOpen="$(figure pot_report_open_ms)" -v potClosed="$(figure pot_report_closed_ms)" \
    -v readAgain="$(figure report_read_again_ms)" \
    -v past="$(figure past_games_1000_ms)" -v pastMax="$(figure past_games_1000_max_ms)" \
    -v pastFew="$(figure past_games_10_ms)" '
function verdict(ok) { return ok ? "met" : "**over**" }
BEGIN {
    per10 = 10 / idle
    printf "Median of %d runs each, taken in turn; idle CPU over %g s, scaled to 10 s.\n\n", runs, idle
    print "| Measure | The Cuetally | Floor | Ratio | Goal | | Floor with text (ratio) |"
    print "|---|---:|---:|---:|---|---|---:|"
    printf "| Start-up until the setup window is up and idle | %.1f ms | %.1f ms | %.2f | <= 1.3x | %s | %.1f ms (%.2f) |\n", sp, sf, sp / sf, verdict(sp / sf <= 1.3), st, sp / st
    printf "| Peak RSS | %.1f MiB | %.1f MiB | %.2f | <= 1.3x | %s | %.1f MiB (%.2f) |\n", rp / 1024, rf / 1024, rp / rf, verdict(rp / rf <= 1.3), rt / 1024, rp / rt
    printf "| CPU while idle, game on the screen | %.1f ms / 10 s | %.1f ms / 10 s | %.2f | <= 1.5x | %s | %.1f ms / 10 s (%.2f) |\n", cp * per10, cf * per10, cp / cf, verdict(cp / cf <= 1.5), ct * per10, cp / ct
    printf "| Refresh with nothing changed | %.2f us / call | | | < 20 us | %s | |\n", us, verdict(us < 20)
    printf "| Repaints caused by an unchanged refresh | %d in %d ticks | | | 0 | %s | |\n", repaints, ticks, verdict(repaints == 0)
    printf "| Press on a ball to the new score painted | %.2f ms median, %.2f ms worst of %d pots | | | < 2 ms | %s | |\n", pmed, pmax, presses, verdict(pmax < 2)
    printf "| The same for the black that ends the frame (opens End of Frame) | %.2f ms | | | | | |\n", frameEnd
    printf "| Event-loop passes from the press to the paint | %d at most | | | 1 (the press'"'"'s own) | %s | |\n", passes, verdict(passes <= 1)
    printf "| Start-up with a game of 20,000 actions to resume | %.1f ms | %.1f ms | %.2f | <= 1.5x | %s | |\n", sr, sf, sr / sf, verdict(sr / sf <= 1.5)
    printf "| A pot, press to paint, journal on (off: %.2f ms) | %.2f ms median, %.2f ms worst of %d | | %.2f of off | <= 2 ms, <= 1.2x off | %s | |\n", potU, potJ, potJmax, pots, potJ / potU, verdict(potJ <= 2 && potJ / potU <= 1.2)
    printf "| Undo and redo, key to paint, after 20,000 actions | %.2f ms median, %.2f ms worst | | | < 2 ms | %s | |\n", undoLong, undoLongMax, verdict(undoLong < 2)
    printf "| The same after 20 actions | %.2f ms median, %.2f ms worst | | %.2f of 20 | no slower with 20,000 | %s | |\n", undoShort, undoShortMax, undoLong / undoShort, verdict(undoLong <= undoShort * 1.1)
    printf "| Resume a game of 20,000 actions, press to screen | %.1f ms | | | < 100 ms | %s | |\n", resume, verdict(resume < 100)
    printf "| Audience display open: a pot, press to both windows painted | %.2f ms median, %.2f ms worst | | | <= 2 ms | %s | |\n", apress, apressmax, verdict(apress <= 2)
    printf "| Audience display open: refresh with nothing changed | %.2f us / call | | | < 30 us | %s | |\n", aus, verdict(aus < 30)
    printf "| Audience display open: repaints of either window in 100 unchanged ticks | %d | | | 0 | %s | |\n", arepaints, verdict(arepaints == 0)
    printf "| Live feed on: a pot to the new document at 16 WebSocket clients | %.2f ms median, %.2f ms worst | | | < 10 ms | %s | |\n", feed50, feed50max, verdict(feed50 < 10)
    printf "| Live feed on: GET /state.json from wrk, 16 connections | %d requests / s | | | >= 5000 | %s | |\n", rps, verdict(rps >= 5000)
    printf "| Live feed on: a pot to its paint meanwhile | %.2f ms median | | | <= 2 ms | %s | |\n", potLoad, verdict(potLoad <= 2)
    printf "| Live feed on: a pot to its paint beside a client pipelining GET /state.json unread, dropped %d times (no client: %.2f ms) | %.2f ms median, %.2f ms worst | | %.2f of no client | < 2 ms median, < 20 ms worst | %s | |\n", pipeDrops, potAlone, potPipe, potPipeMax, potPipe / potAlone, verdict(potPipe < 2 && potPipeMax < 20)
    printf "| Live feed on: peak RSS (off: %.1f MiB) | %.1f MiB | | +%.1f MiB | <= +8 MiB | %s | |\n", rp / 1024, rfeed / 1024, (rfeed - rp) / 1024, verdict(rfeed - rp <= 8 * 1024)
    printf "| Live feed on: start-up (off: %.1f ms) | %.1f ms | | %.2f of off | | | |\n", sp, sfeed, sfeed / sp
    printf "| Scoring pad on: a tap posted on loopback to the desktop'"'"'s paint (a click on the desktop: %.2f ms) | %.2f ms median, %.2f ms worst of %d | | %.2f of a click | < 20 ms | %s | |\n", padClick, padPaint, padPaintMax, padPresses, padPaint / padClick, verdict(padPaint < 20)
    printf "| Scoring pad on: the same tap to the new document at the pad'"'"'s WebSocket | %.2f ms median, %.2f ms worst | | | < 20 ms | %s | |\n", padPage, padPageMax, verdict(padPage < 20)
    printf "| PDF of a 35-frame match of %d actions, from the games on record to the file closed (reading the record: %.1f ms) | %.1f ms median, %.1f ms worst | | | < 1 s | %s | |\n", pdfactions, pdfread, pdf, pdfmax, verdict(pdfmax < 1000)
    printf "| The same by cuetally --export 1 --pdf FILE, the whole process, no display | %.1f ms | | | | | |\n", pdfprocess
    printf "| Report of a game of 35 frames (20,000 actions) from Past Games, press to chart painted | %.1f ms median, %.1f ms worst | %.1f ms (one frame) | %.2f | < 150 ms | %s | |\n", report, reportMax, reportOne, report / reportOne, verdict(reportMax < 150)
    printf "| Report of such a game in play, Ctrl+R to chart painted | %.1f ms | | | < 150 ms | %s | |\n", reportPlay, verdict(reportPlay < 150)
    printf "| Report open on such a game: a pot to its paint (closed: %.2f ms) | %.2f ms | | %.2f of closed | <= 2 ms | %s | |\n", potClosed, potOpen, potOpen / potClosed, verdict(potOpen <= 2)
    printf "| Report open: the game read again a moment after each step | %.2f ms | | | | | |\n", readAgain
    printf "| Past Games with 1,000 games on record, menu to list painted | %.1f ms median, %.1f ms worst | %.1f ms (10 games) | %.2f | < 100 ms | %s | |\n", past, pastMax, pastFew, past / pastFew, verdict(pastMax < 100)
}'
# The players and the league with a club's record of 10,000 games: rows of
# the same table.
"$leagueBench" "$program" || { echo "bench: bench_league failed" >&2; exit 1; }

# What a club's record of 10,000 games weighs on every table, beside an
# empty record and in turn: the start-up, on a copy of it each time; a pot
# and the windows over the record in bench_recordwindows. Rows of the same
# table.
"$makeleague" "$work/club" "Club League" --random 10000 40 10
probeStartOn() {
    local games
    games=$(mktemp -d -p "$work")
    [ -z "${1:-}" ] || cp "$1/games.db" "$games/"
    "$probe" --windows 2 --enter --settle "$settle" -- "$program" --data-dir "$games"
    rm -rf "$games"
}
probeStartOn "$work/club" > /dev/null
for run in $(seq "$runs"); do
    if [ $((run % 2)) -eq 1 ]; then
        probeStartOn "$work/club" >> "$work/startclub"
        probeStartOn >> "$work/startempty"
    else
        probeStartOn >> "$work/startempty"
        probeStartOn "$work/club" >> "$work/startclub"
    fi
done
awk -v club="$(median startclub startup_ms)" -v empty="$(median startempty startup_ms)" 'BEGIN {
    printf "| Start-up, 10,000 games on record, until the setup window is up and idle | %.1f ms | %.1f ms (empty record) | %.2f | <= 1.1x empty | %s | |\n", club, empty, club / empty, club / empty <= 1.1 ? "met" : "**over**"
    printf "| Start-up, empty record | %.1f ms | | | | | |\n", empty
}'
QT_QPA_PLATFORM=xcb BENCH_RECORD_ROUNDS=$runs "$recordBench" > "$work/recordwindows" 2>&1 \
    || { cat "$work/recordwindows" >&2; echo "bench: bench_recordwindows failed" >&2; exit 1; }
grep '^| ' "$work/recordwindows"

# What the languages weigh on the start-up, each beside English and in turn,
# and a change of language with the windows open. Rows of the same table.
probeLanguage() {
    local games
    games=$(mktemp -d -p "$work")
    "$probe" --windows 2 --enter --settle "$settle" -- "$program" --data-dir "$games" --language "$1"
    rm -rf "$games"
}
for language in en de th zh_CN; do probeLanguage "$language" > /dev/null; done
for run in $(seq "$runs"); do
    if [ $((run % 2)) -eq 1 ]; then
        for language in en de th zh_CN; do probeLanguage "$language" >> "$work/language_$language"; done
    else
        for language in th de en zh_CN; do probeLanguage "$language" >> "$work/language_$language"; done
    fi
done
for language in de th zh_CN; do
    awk -v language="$language" -v se="$(median language_en startup_ms)" -v re="$(median language_en rss_kb)" \
        -v sl="$(median "language_$language" startup_ms)" -v rl="$(median "language_$language" rss_kb)" 'BEGIN {
        printf "| Start-up in %s (--language %s) until the setup window is up and idle | %.1f ms | %.1f ms (English) | %.2f | | | |\n", language, language, sl, se, sl / se
        printf "| Peak RSS in %s | %.1f MiB | %.1f MiB (English) | %.2f | | | |\n", language, rl / 1024, re / 1024, rl / re
    }'
done
QT_QPA_PLATFORM=xcb BENCH_LANGUAGE_ROUNDS=$languageRounds "$languagesBench" > "$work/languages" 2>&1 \
    || { cat "$work/languages" >&2; echo "bench: bench_languages failed" >&2; exit 1; }
grep '^| ' "$work/languages"

# The start-up and peak RSS judged against the floor with text, and against
# the last landed build: a ratio more than 5 % above the landed one is said in
# red. Each ratio is the median of the runs' own, each run of the program
# beside the floor's taken next to it.
pairedRatio() {
    paste -d ' ' "$work/pairprogram" "$work/pairtext" | awk -v figure="$1" '{
        n = 0
        for (i = 1; i <= NF; i++) if (split($i, kv, "=") == 2 && kv[1] == figure) v[++n] = kv[2]
        print v[1] / v[2]
    }' | sort -n | awk '{ r[NR] = $1 } END { print r[int((NR + 1) / 2)] }'
}
landed() { sed -n "s/^$1=\([0-9.]*\)$/\1/p" bench/landed.txt; }
red= plain=
if [ -t 1 ] || [ "${BENCH_COLOUR:-}" = always ]; then red=$'\e[1;31m' plain=$'\e[0m'; fi
awk -v runs="$startRuns" -v red="$red" -v plain="$plain" \
    -v sp="$(median pairprogram startup_ms)" -v st="$(median pairtext startup_ms)" \
    -v sr="$(pairedRatio startup_ms)" -v sl="$(landed startup_ratio)" \
    -v cp="$(median pairprogram startup_cpu_ms)" -v ct="$(median pairtext startup_cpu_ms)" \
    -v cr="$(pairedRatio startup_cpu_ms)" -v cl="$(landed startup_cpu_ratio)" \
    -v rp="$(median pairprogram rss_kb)" -v rt="$(median pairtext rss_kb)" \
    -v rr="$(pairedRatio rss_kb)" -v rl="$(landed rss_ratio)" '
function verdict(ok) { return ok ? "met" : "**over**" }
function change(ratio, before) {
    if (ratio > before * 1.05)
        return sprintf("%s**%+.1f %%, worse than landed**%s", red, (ratio / before - 1) * 100, plain)
    return sprintf("%+.1f %%", (ratio / before - 1) * 100)
}
BEGIN {
    printf "\nAgainst the floor with text, %d runs of each in turn, the ratio the median of each run'"'"'s beside the floor'"'"'s; and against the last landed build (bench/landed.txt).\n\n", runs
    print "| Measure | The Cuetally | Floor with text | Ratio | Goal | | Last landed | Change |"
    print "|---|---:|---:|---:|---|---|---:|---|"
    printf "| Start-up until the setup window is up and idle | %.1f ms | %.1f ms | %.2f | <= 1.2x | %s | %.2f | %s |\n", sp, st, sr, verdict(sr <= 1.2), sl, change(sr, sl)
    printf "| CPU time of that start-up | %.1f ms | %.1f ms | %.2f | <= 1.2x | %s | %.2f | %s |\n", cp, ct, cr, verdict(cr <= 1.2), cl, change(cr, cl)
    printf "| Peak RSS | %.1f MiB | %.1f MiB | %.2f | <= 1.2x | %s | %.2f | %s |\n\n", rp / 1024, rt / 1024, rr, verdict(rr <= 1.2), rl, change(rr, rl)
}'
