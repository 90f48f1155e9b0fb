# shellcheck shell=bash
# Sourced by the benches that draw: a folder of the bench's own ($work) and a
# virtual X display of its own, on the first free number, both gone as the
# bench ends.
#     source bench/display.sh   (from the top of the tree)
#     start_display NAME WIDTHxHEIGHT [COMMAND ...]
# NAME starts what is said if the display does not start; a command given
# runs Xvfb (chrt, say).

work=$(mktemp -d)
xvfb=
finish() {
    [ -n "$xvfb" ] && kill "$xvfb" 2> /dev/null && wait "$xvfb" 2> /dev/null
    rm -rf "$work"
}
trap finish EXIT

start_display() {
    local name=$1 size=$2
    shift 2
    "$@" Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3> "$work/display" 2> "$work/xvfb.log" &
    xvfb=$!
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        sleep 0.05
    done
    [ -s "$work/display" ] || { echo "$name: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
    DISPLAY=:$(head -n 1 "$work/display")
    export DISPLAY
}
