#!/usr/bin/env bash
# Runs the built program as a process of its own on a virtual X display, with
# a session bus, the desktop's accessibility bus and its registry of its own,
# and a screen reader said to be running, as a blind operator's desktop has
# them; then reads and plays it as a screen reader would, through
# screen_reader.py: names and roles of all that shows, figures read as text
# and numbers, balls pressed, and changes followed by a client that caches.
#
# Usage: screen_reader.sh PROGRAM
# Exits 77 (skipped) when the accessibility stack or pyatspi is missing.
set -euo pipefail

program=$1
launcher=/usr/libexec/at-spi-bus-launcher
registry=/usr/libexec/at-spi2-registryd
# Debian's Python, which has pyatspi; another first on the PATH may not.
python=/usr/bin/python3
tools="dbus-launch dbus-send $launcher $registry $python"
source "$(dirname "$0")/x_session.sh"
"$python" -c 'import pyatspi' 2> /dev/null || { echo "SKIP: pyatspi is not installed (scripts/setup.sh installs it)"; exit 77; }

# Whether the given name has an owner on the bus at the given address.
owned() {
    dbus-send --bus="$1" --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner "string:$2" 2> /dev/null | grep -q 'boolean true'
}

# A session bus, the accessibility bus its launcher brings up beside it, and
# the registry on that; each stopped by the test, and the accessibility bus
# with its launcher.
start_accessibility() {
    # Nothing of a desktop the test runs in may be reached instead.
    unset AT_SPI_BUS_ADDRESS QT_ACCESSIBILITY
    eval "$(dbus-launch --sh-syntax)"
    others+=("$DBUS_SESSION_BUS_PID")
    "$launcher" --launch-immediately > "$work/launcher.log" 2>&1 &
    others+=("$!")
    wait_until owned "$DBUS_SESSION_BUS_ADDRESS" org.a11y.Bus || fail "the accessibility bus launcher did not start"
    local address
    address=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress)
    address=${address//[[:space:]]/}
    "$registry" > "$work/registry.log" 2>&1 &
    others+=("$!")
    wait_until owned "$address" org.a11y.atspi.Registry || fail "the accessibility registry did not start"
    # What a screen reader sets as it starts; Qt reads it as the program starts.
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
        string:org.a11y.Status string:ScreenReaderEnabled variant:boolean:true > /dev/null
}

start_display
start_accessibility

# The reader listens before the program starts, as a screen reader already
# running does.
"$python" "$(dirname "$0")/screen_reader.py" "$work/listening" 2> "$work/reader" &
reader=$!
others+=("$reader")
wait_until test -e "$work/listening" || { cat "$work/reader" >&2; fail "the reader did not start listening"; }
start_program "$program"

status=0
wait "$reader" || status=$?
[ "$status" -eq 0 ] || { cat "$work/reader" >&2; fail "the screen reader's checks"; }
expect_exit 0 "after Exit pressed by the screen reader"
echo "PASS: every window and control that shows named, in its role; figures read as text and numbers; red and black pressed; a caching reader follows the Foul question, the End of Frame window and the names of the balls on"
