#!/usr/bin/env bash
# Runs the built program where no display can be reached: it must say so in
# one line on standard error and end with exit code 1, not abort.
#
# Usage: without_display.sh PROGRAM
set -euo pipefail

program=$1
expected='cuetally: cannot show its windows: no display could be reached (check that DISPLAY or WAYLAND_DISPLAY names a running display)'
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# Runs the program with the given environment changes, then checks its end.
check() {
    local case=$1
    shift
    local status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work" XDG_CONFIG_HOME="$work" "$@" \
        timeout 20 "$program" > "$work/out" 2> "$work/err" < /dev/null || status=$?
    local problems=()
    [ "$status" -eq 1 ] || problems+=("exit code $status, 1 expected")
    [ "$(wc -l < "$work/err")" -eq 1 ] || problems+=("$(wc -l < "$work/err") lines on standard error, 1 expected")
    [ "$(head -n 1 "$work/err")" = "$expected" ] || problems+=("the line on standard error is not the expected one")
    [ ! -s "$work/out" ] || problems+=("something on standard output")
    if [ ${#problems[@]} -eq 0 ]; then
        echo "PASS: $case"
        return
    fi
    failed=1
    echo "FAIL: $case:"
    printf '  %s\n' "${problems[@]}"
    echo "--- standard error:"
    cat "$work/err"
}

check "no DISPLAY, the X platform asked for" QT_QPA_PLATFORM=xcb
check "no DISPLAY, the platform left to Qt"
check "a DISPLAY with no server behind it" DISPLAY=:4093
exit $failed
