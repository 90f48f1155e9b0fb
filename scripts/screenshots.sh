#!/usr/bin/env bash
# Takes screenshots of the real program under Xvfb, at the given scale
# factors (100 and 200 per cent by default), into build/screenshots/:
# the setup window in front of the main screen, then a game in play; the
# audience display and the main screen full screen; Players and the league
# table.
set -euo pipefail
cd "$(dirname "$0")/.."
out=build/screenshots
mkdir -p "$out"

shoot() {
    local scale=$1 percent
    percent=$(awk "BEGIN { print int($scale * 100) }")
    # Each run as on a fresh machine: no games, and no place or window kept.
    QT_SCALE_FACTOR=$scale XDG_CONFIG_HOME=$(mktemp -d) ./build/cuetally --data-dir "$(mktemp -d)" &
    local program=$!
    xdotool search --sync --onlyvisible --name '^The Cuetally$' > /dev/null
    sleep 1
    # The main screen is the biggest window titled "The Cuetally".
    local best=0 main id geometry
    for id in $(xdotool search --onlyvisible --name '^The Cuetally$'); do
        eval "$(xdotool getwindowgeometry --shell "$id")"
        if [ $((WIDTH * HEIGHT)) -gt $best ]; then best=$((WIDTH * HEIGHT)); main=$id; geometry="${WIDTH}x${HEIGHT}+${X}+${Y}"; fi
    done
    import -window root -crop "$geometry" +repage "$out/setup-$percent.png"

    xdotool key Return
    sleep 0.5
    # A few pots: a red, the black, a red, the pink, then End of Break; the
    # scoreboard stands under the menu bar.
    local point x y height bar
    height=${geometry#*x}
    height=${height%%+*}
    bar=$(awk "BEGIN { print $height - 420 * $scale }")
    for point in "310 256" "310 298" "310 256" "310 235" "312 377"; do
        read -r x y <<< "$point"
        xdotool mousemove --window "$main" "$(awk "BEGIN { print int($x * $scale) }")" \
            "$(awk "BEGIN { print int($y * $scale + $bar) }")" click 1
        sleep 0.2
    done
    xdotool mousemove 0 0
    sleep 0.5
    import -window root -crop "$geometry" +repage "$out/main-$percent.png"
    kill "$program"
    wait "$program" 2> /dev/null || true
}

# A window full screen on a screen of the given size, with a frame under
# way: a break of 36 by player 2 against 41. The window is the audience
# display (F2, then F11), or the main screen (F11 alone).
shoot_full_screen() {
    local size=$1 window=$2
    XDG_CONFIG_HOME=$(mktemp -d) ./build/cuetally --data-dir "$(mktemp -d)" &
    local program=$!
    xdotool search --sync --onlyvisible --name '^The Cuetally$' > /dev/null
    sleep 1
    xdotool key ctrl+a
    xdotool type "Ann Carter"
    xdotool key Tab ctrl+a
    xdotool type "Bea Lindqvist"
    xdotool key Return
    sleep 0.5
    local key
    for key in 1 7 1 6 1 7 1 7 1 5 1 2 0 1 7 1 7 1 7 1 6 1; do
        xdotool key "$key"
    done
    if [ "$window" = audience ]; then
        xdotool key F2
        sleep 0.5
    fi
    xdotool key F11
    sleep 1
    xdotool mousemove 0 0
    if [ "$window" = audience ]; then
        import -window root "$out/audience-${size%x*}.png"
    else
        import -window root "$out/main-fullscreen.png"
    fi
    kill "$program"
    wait "$program" 2> /dev/null || true
}

if [ "${1:-}" = --inside ]; then
    shoot "$2"
    exit
fi
if [ "${1:-}" = --full-screen ]; then
    shoot_full_screen "$2" "$3"
    exit
fi
[ $# -gt 0 ] || set -- 1 2
for scale in "$@"; do
    xvfb-run -a -s "-screen 0 1400x1000x24" "$0" --inside "$scale"
done
for size in 1920x1080 1280x720; do
    xvfb-run -a -s "-screen 0 ${size}x24" "$0" --full-screen "$size" audience
done
xvfb-run -a -s "-screen 0 1920x1080x24" "$0" --full-screen 1920x1080 main
# Players and the league table, on games put on record for them, drawn
# offscreen as the tests draw them.
LC_ALL=C TZ=UTC QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME=$(mktemp -d) \
    ./build/tests/screens/league_pictures "$out"
ls "$out"
