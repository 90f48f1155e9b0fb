# Sourced by the process tests of a venue started by scripts/venue.sh, after
# x_session.sh and browser_session.sh: free ports for brokers, the tables'
# programs played with the keys, and what a venue's or a league's board
# shows of a table. `venue` is the venue's folder (venue.sh --folder).

PATH=$PATH:/usr/local/sbin:/usr/sbin
command -v mosquitto > /dev/null || { echo "SKIP: mosquitto is not installed"; exit 77; }

free_port() { "$python" -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'; }

# The shown window of a process with the given width (the setup window is
# 510 pixels wide, the main screen 625).
window_of() {
    local id WIDTH HEIGHT X Y SCREEN WINDOW
    for id in $(xdotool search --onlyvisible --pid "$1" 2> /dev/null); do
        eval "$(xdotool getwindowgeometry --shell "$id")"
        [ "$WIDTH" != "$2" ] || { echo "$id"; return 0; }
    done
    return 1
}

# Gives the keys to the window of table N's program with the given width.
focus_table() {
    local pid window
    pid=$(cat "$venue/table-$1.pid")
    found() { window=$(window_of "$pid" "$2"); }
    wait_until found "$1" "$2" || fail "table $1 shows no window $2 pixels wide"
    xdotool windowfocus --sync "$window"
}

# Types the players' names into table N's setup window and starts the game.
set_up() {
    focus_table "$1" 510
    xdotool key ctrl+a type "Ann $1"
    xdotool key Tab ctrl+a type "Bea $1"
    xdotool key Return
    focus_table "$1" 625
}

# Presses keys on table N's main screen: 1 a red, 2 to 7 the colours.
keys_on() {
    local table=$1
    shift
    focus_table "$table" 625
    xdotool key "$@"
}

# Sets up tables 1 to 3 and pots on each: a red and the black on table 1
# (8), a red on table 2 (1), a red and the pink on table 3 (7).
pot_on_three_tables() {
    local table
    for table in 1 2 3; do
        set_up "$table"
    done
    keys_on 1 1 7
    keys_on 2 1
    keys_on 3 1 6
}

# What a board shows of a table: names and scores, the break, the result
# ("-" for what is not shown), and whether it is greyed as offline; "(none)"
# while it has no card. On a league's board, `card TABLE VENUE` shows the
# venue's and the table's names first.
card() {
    local parts='.name1, .score1, .name2, .score2, .play, .result' which="card.dataset.table === '$1'"
    if [ $# -gt 1 ]; then
        parts=".venuename, .tablename, $parts"
        which="$which && card.dataset.venue === '$2'"
    fi
    echo "(card => !card ? '(none)' : [...card.querySelectorAll('$parts')]
        .map(part => part.checkVisibility() ? part.textContent : '-')
        .concat(card.classList.contains('away') ? 'offline' : 'online').join('|'))(
        [...document.querySelectorAll('.table')].find(card => $which))"
}
status='(status => status.hidden ? "(none)" : status.textContent)(document.getElementById("status"))'
