#!/usr/bin/env bash
# Runs the built program on a virtual X display, publishing to a broker that
# never answers, and presses "Exit": the program must end within moments
# whatever the broker does, its last will speaking for it. Two brokers that
# never answer: one that takes the connection and never completes the MQTT
# handshake, and one whose machine drops every packet, so that the
# connection itself is never made.
#
# Usage: exit_with_the_broker_unanswering.sh PROGRAM
# Exits 77 (skipped) when Xvfb, xdotool or python3 is missing.
set -euo pipefail

program=$1
tools="python3"
source "$(dirname "$0")/../process/x_session.sh"

# Seconds from "Exit" to the end of the process. Leaving takes well under 2;
# the margin is for a loaded machine, far below the keep-alive of 30 seconds
# that a leaving client used to wait out.
bound=5

# A listener on a free port of the loopback interface, which writes its port
# into the given file once it listens: `silent` takes every connection and
# reads it without a word back; `dropping` lets no connection be made, its
# queue of connections being full (the machine drops the attempts).
start_listener() {
    python3 - "$1" "$2" << 'PYTHON' &
import selectors, socket, sys
mode, port_file = sys.argv[1], sys.argv[2]
listener = socket.socket()
listener.bind(("127.0.0.1", 0))
if mode == "dropping":
    listener.listen(0)
    filler = socket.create_connection(listener.getsockname())
else:
    listener.listen(8)
with open(port_file, "w") as out:
    out.write(str(listener.getsockname()[1]))
if mode == "dropping":
    selectors.DefaultSelector().select()  # for ever
listener.setblocking(False)
watch = selectors.DefaultSelector()
watch.register(listener, selectors.EVENT_READ)
while True:
    for key, _ in watch.select():
        if key.fileobj is listener:
            connection, _ = listener.accept()
            watch.register(connection, selectors.EVENT_READ)
        elif not key.fileobj.recv(65536):
            watch.unregister(key.fileobj)
            key.fileobj.close()
PYTHON
    others+=($!)
    wait_until test -s "$2" || fail "the $1 listener did not start"
}

start_display
for mode in silent dropping; do
    start_listener "$mode" "$work/port-$mode"
    start_program "$program" --mqtt "127.0.0.1:$(cat "$work/port-$mode")" --table 3
    expect_windows 2 "at start, with a $mode broker"
    find_main_screen
    xdotool key Return
    expect_windows 1 "the setup window closed by Enter, with a $mode broker"
    wait_until has_focus "$main" || fail "the main screen did not take the keys after the setup"

    pressed=$(date +%s%N)
    click_on_board $((534 + 44)) $((350 + 11))
    patience=$((bound * 10)) expect_exit 0 "$bound seconds after Exit, with a $mode broker"
    took=$((($(date +%s%N) - pressed) / 1000000))
    echo "PASS: Exit with a $mode broker ended the program in $took ms"
done
