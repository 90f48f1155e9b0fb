# What the process tests share, sourced by them: a virtual X display of their
# own, a window manager on it when asked, the built program started on it,
# and waits that poll for what the windows show. Every wait is bounded, and
# a test that fails says what went wrong and shows the program's standard
# error.
#
# The sourcing script sets `tools` to the commands it needs beyond Xvfb and
# xdotool before sourcing; a missing one skips the test (exit 77).

for tool in Xvfb xdotool ${tools:-}; do
    if ! command -v "$tool" > /dev/null; then
        echo "SKIP: $tool is not installed (scripts/setup.sh installs it)"
        exit 77
    fi
done

title='^The Cuetally$'
work=$(mktemp -d)
xvfb=
wm=
spy=
app=
browser=
others=() # what a test starts besides, stopped before the window manager and the display
finish() {
    local pid
    for pid in "$app" "$browser" "${others[@]}" "$spy" "$wm" "$xvfb"; do
        [ -z "$pid" ] || kill "$pid" 2> /dev/null || true
    done
    wait 2> /dev/null || true
    # The browser's helpers are not our children: they end a moment after it,
    # and may write into its profile until then.
    for _ in $(seq 50); do
        pgrep -f -- "$work/" > /dev/null || break
        pkill -f -- "$work/" 2> /dev/null || true
        sleep 0.1
    done
    rm -rf "$work" 2> /dev/null || { sleep 0.5; rm -rf "$work"; }
}
trap finish EXIT

fail() {
    echo "FAIL: $*" >&2
    if [ -s "$work/err" ]; then
        echo "--- the program's standard error:" >&2
        cat "$work/err" >&2
    fi
    exit 1
}

# Runs the command until it succeeds, for at most 10 s (or `patience` tenths
# of a second); false if it never does. The program ending meanwhile fails
# the test at once.
wait_until() {
    for _ in $(seq "${patience:-100}"); do
        "$@" && return 0
        [ -z "$app" ] || kill -0 "$app" 2> /dev/null || fail "the program ended while waiting for: $*"
        sleep 0.1
    done
    return 1
}

# A display of its own: Xvfb picks a free number and writes it once ready.
# Further arguments add screens to it ("-screen 1 1920x1080x24").
start_display() {
    Xvfb -displayfd 3 -screen 0 1024x768x24 "$@" -nolisten tcp -noreset 3> "$work/display" 2> "$work/xvfb.log" &
    xvfb=$!
    xvfb_ready() { [ -s "$work/display" ] || ! kill -0 "$xvfb" 2> /dev/null; }
    wait_until xvfb_ready && [ -s "$work/display" ] || { cat "$work/xvfb.log" >&2; fail "Xvfb did not start"; }
    export DISPLAY=":$(head -n 1 "$work/display")"
    unset WAYLAND_DISPLAY QT_QPA_PLATFORM
    export XDG_RUNTIME_DIR="$work/run"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    # The program's settings are the test's own, never the user's.
    export XDG_CONFIG_HOME="$work/config"
}

# Openbox with its default settings, once it manages the display: it names
# its check window on the root window. From then on every change of the
# active window is logged, one line each, for expect_active_since.
start_openbox() {
    # Its first start on a machine may take some seconds.
    local patience=300
    HOME="$work" openbox --sm-disable > "$work/openbox.log" 2>&1 &
    wm=$!
    managing() {
        local check
        check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -o '0x[0-9a-f]*') || return 1
        xprop -id "$check" _NET_WM_NAME 2> /dev/null | grep -q '"Openbox"'
    }
    wait_until managing || { cat "$work/openbox.log" >&2; fail "openbox does not manage the display"; }
    xprop -root -spy _NET_ACTIVE_WINDOW > "$work/active" 2> /dev/null &
    spy=$!
    wait_until test -s "$work/active" || fail "the active window cannot be watched"
}

# The program, keeping its games in a folder of the test's own; further
# arguments are passed on.
start_program() {
    local program=$1
    shift
    # Emptied before the program starts, not by its own redirection in the
    # background: what an earlier run said must be gone when this returns.
    : > "$work/out"
    : > "$work/err"
    "$program" --data-dir "$work/games" "$@" >> "$work/out" 2>> "$work/err" &
    app=$!
}

# A headless Chromium with a profile of its own in $work/browser, once it
# has written the port of its DevTools protocol there. It asks for nothing
# from the network: no updates, no sync, no background requests.
start_browser() {
    chromium --headless --no-sandbox --disable-gpu --disable-quic --no-first-run \
        --disable-background-networking --disable-component-update --disable-sync \
        --disable-background-timer-throttling --disable-renderer-backgrounding \
        --user-data-dir="$work/browser" --remote-debugging-port=0 about:blank \
        > "$work/browser.log" 2>&1 &
    browser=$!
    local patience=200
    wait_until test -s "$work/browser/DevToolsActivePort" \
        || { tail -n 20 "$work/browser.log" >&2; fail "the browser did not start"; }
}

# The live feed's port, once the program, started with `--feed 0`, says it.
feed_port() {
    feed_listening() { grep -q 'live feed at http://127.0.0.1:' "$work/out"; }
    wait_until feed_listening || fail "the live feed did not start"
    sed -n 's|.*live feed at http://127.0.0.1:\([0-9]*\)/.*|\1|p' "$work/out" | head -n 1
}

# The game as the live feed on the given port has it: each player's score,
# the player at the table, the reds left and the state, on one line
# ("8 0 1 14 playing").
game_on_feed() {
    python3 - "$1" << 'PYTHON'
import json, sys, urllib.request
with urllib.request.urlopen(f"http://127.0.0.1:{sys.argv[1]}/state.json", timeout=5) as answer:
    game = json.load(answer)
players = game["players"]
print(players[0]["score"], players[1]["score"], game["atTheTable"], game["redsLeft"], game["state"])
PYTHON
}

# Waits until the feed on the given port has the game as given.
expect_game() {
    local port=$1 want=$2 why=$3
    game_is() { [ "$(game_on_feed "$port" 2> /dev/null)" = "$want" ]; }
    wait_until game_is || fail "$why: the game is '$(game_on_feed "$port" 2>&1)', '$want' expected"
}

# The shown windows of the program, or of the given title.
visible() {
    xdotool search --onlyvisible --name "${1:-$title}" 2> /dev/null || true
}

is_shown() { xwininfo -id "$1" 2> /dev/null | grep -q 'Map State: IsViewable'; }

# Waits until exactly the given number of the program's windows are shown.
expect_windows() {
    local want=$1 why=$2
    shown_count() { [ "$(visible | wc -l)" -eq "$want" ]; }
    wait_until shown_count || fail "$why: $want windows expected, $(visible | wc -l) shown"
}

# A shown window of the program that is none of the given ones, once there
# is one: a window that closes and the one that follows it may both be
# counted for a moment, or neither.
other_window() {
    local found=
    other_shown() {
        local id
        for id in $(visible); do
            if [[ " $* " != *" $id "* ]]; then
                found=$id
                return 0
            fi
        done
        return 1
    }
    wait_until other_shown "$@" || fail "no other window is shown besides $*"
    echo "$found"
}

# The shown window of the given title, once there is one.
window_titled() {
    # Asked afresh on every try: the window may not be shown yet.
    titled_shown() { [ -n "$(visible "$1")" ]; }
    wait_until titled_shown "$1" || fail "no window '$1' is shown"
    visible "$1" | head -n 1
}

# The shown window of the program with the given client size.
window_sized() {
    local id WIDTH HEIGHT X Y SCREEN WINDOW
    for id in $(visible); do
        eval "$(xdotool getwindowgeometry --shell "$id")"
        if [ "${WIDTH}x${HEIGHT}" = "$1" ]; then
            echo "$id"
            return 0
        fi
    done
    fail "no window of $1 is shown"
}

# The setup window, as `setup`, once it has the keys: what is typed then
# reaches it. It is told by its width, 510 pixels at the scale in use.
setup_has_keys() {
    local width=$((510 * ${QT_SCALE_FACTOR:-1}))
    setup_shown() {
        local id WIDTH HEIGHT X Y SCREEN WINDOW
        for id in $(visible); do
            eval "$(xdotool getwindowgeometry --shell "$id")"
            if [ "$WIDTH" = "$width" ]; then
                setup=$id
                return 0
            fi
        done
        return 1
    }
    wait_until setup_shown || fail "no setup window is shown"
    wait_until has_focus "$setup" || fail "the setup window did not take the keys"
}

# A game of the two names and the frames to win set up by the keys, and the
# main screen (found with find_main_screen) with the keys after it.
set_up_game() {
    setup_has_keys
    xdotool key ctrl+a type "$1"
    xdotool key Tab ctrl+a type "$2"
    xdotool key Tab ctrl+a type "$3"
    xdotool key Return
    expect_windows 1 "the setup window closed by Enter"
    wait_until has_focus "$main" || fail "the main screen did not take the keys after the setup"
}

# Whether the keys are in a shown window of the program's, of its title or
# of the one given with -t, other than the given ones: a window just opened
# has taken them.
keys_elsewhere() {
    local name=$title focus id
    if [ "$1" = -t ]; then
        name=$2
        shift 2
    fi
    focus=$(xdotool getwindowfocus 2> /dev/null) || return 1
    for id in "$@"; do
        [ "$focus" != "$id" ] || return 1
    done
    visible "$name" | grep -qx "$focus"
}

# The main screen, as `main`: the window of the scoreboard's width, whose
# scoreboard stands `bar` pixels down, under its menu bar.
find_main_screen() {
    local id WIDTH HEIGHT X Y SCREEN WINDOW
    for id in $(visible); do
        eval "$(xdotool getwindowgeometry --shell "$id")"
        if [ "$WIDTH" = 625 ] && [ "$HEIGHT" -gt 420 ]; then
            main=$id
            bar=$((HEIGHT - 420))
            return 0
        fi
    done
    fail "no main screen is shown"
}

# A left click at a point of the main screen's scoreboard.
click_on_board() {
    # The menu bar grows by a line while its notes do not fit beside the
    # menus: the board lies under it, whatever its height now.
    eval "$(xdotool getwindowgeometry --shell "$main")"
    click_in "$main" "$1" $((HEIGHT - 420 + $2))
}

# The client area's top left corner on the screen, as X Y, with or without
# the frame a window manager puts round it.
place_of() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF } END { print x, y }'
}

# A left click at a point of a window's client area; the pointer then rests
# off the windows, so keys reach only the window that has the input focus.
click_in() {
    xdotool mousemove --sync --window "$1" "$2" "$3" click 1 mousemove --sync 0 0
}

has_focus() { [ "$(xdotool getwindowfocus 2> /dev/null)" = "$1" ]; }

# The colour of a pixel of a picture, as "R G B".
pixel() {
    local x=$2 y=$3
    identify -format "%[fx:int(255*p{$x,$y}.r+0.5)] %[fx:int(255*p{$x,$y}.g+0.5)] %[fx:int(255*p{$x,$y}.b+0.5)]" "$1"
}

# Waits for the program to end; fails unless it ends with the given code.
expect_exit() {
    local want=$1 why=$2 pid=$app status=0
    app=
    ended() { ! kill -0 "$pid" 2> /dev/null; }
    wait_until ended || fail "the program is still running $why"
    wait "$pid" || status=$?
    [ "$status" -eq "$want" ] || fail "exit code $status $why, $want expected"
}

# The number of active-window changes logged so far: a mark to wait from.
activations() { wc -l < "$work/active"; }

# The active-window changes logged since the mark, on one line.
activations_since() { tail -n +"$(($1 + 1))" "$work/active" | awk '{ print $NF }' | paste -sd ' '; }

# Whether the window manager has the given window active now.
is_active() { [ "$(tail -n 1 "$work/active" | awk '{ print $NF }')" = "$(printf '0x%x' "$1")" ]; }

# Waits until the window manager has changed the active window since the
# mark and the given window is the active one: the window manager has acted
# on what came before the mark, and the window has the keys.
expect_active_since() {
    local mark=$1 window=$2 why=$3
    active_again() { [ -n "$(activations_since "$mark")" ] && is_active "$window"; }
    wait_until active_again \
        || fail "$why: $(printf '0x%x' "$window") is not the active window; active since: $(activations_since "$mark")"
}

# The window the given one is kept in front of, by WM_TRANSIENT_FOR, in decimal.
owner_of() {
    local owner
    owner=$(xprop -id "$1" WM_TRANSIENT_FOR | grep -o '0x[0-9a-f]*') || return 0
    echo $((owner))
}
