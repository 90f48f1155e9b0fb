#!/usr/bin/env bash
# Runs every command of the README's ```sh blocks, in order, as a new user
# would, so that none can go stale, and checks what each should have done:
# - ./test.sh is run by CI before this script and is not repeated;
# - ./run.sh must bring the program up under Xvfb and keep it running;
# - sudo is dropped when already root;
# - the package commands must install a program that runs, a launcher and
#   icons, and remove them again; the home install goes to a scratch $HOME;
# - either installed program must find the module of its outlets: its live
#   feed comes up.
set -euo pipefail
cd "$(dirname "$0")/.."

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() { echo "README check failed: $*"; exit 1; }

# apt-get answers its own questions, as the user would with "y".
echo 'APT::Get::Assume-Yes "true";' > "$scratch/apt.conf"
export APT_CONFIG="$scratch/apt.conf"

check_feed() {
    local program=$1 status=0
    XDG_DATA_HOME="$scratch/feed-data" XDG_CONFIG_HOME="$scratch/feed-config" xvfb-run -a timeout 5 "$program" --feed 0 < /dev/null > "$scratch/feed.log" 2>&1 \
        || status=$?
    [ "$status" -eq 124 ] || { cat "$scratch/feed.log"; fail "$program --feed 0 ended by itself with $status"; }
    grep -q "live feed at http://127.0.0.1:" "$scratch/feed.log" \
        || { cat "$scratch/feed.log"; fail "$program --feed 0 served no live feed"; }
}

check_installed() {
    local status=0 message
    message=$(env -u DISPLAY -u WAYLAND_DISPLAY cuetally 2>&1) || status=$?
    [ "$status" -eq 1 ] || fail "installed cuetally without a display exited with $status"
    grep -q "no display could be reached" <<< "$message" || fail "no-display message missing: $message"
    for file in /usr/share/applications/cuetally.desktop /usr/share/icons/hicolor/scalable/apps/cuetally.svg \
                /usr/share/icons/hicolor/48x48/apps/cuetally.png; do
        [ -f "$file" ] || fail "missing $file"
    done
    grep -q '^Categories=Game;SportsGame;' /usr/share/applications/cuetally.desktop || fail "launcher category"
    check_feed /usr/bin/cuetally
}

commands=$(awk '/^```sh$/ { inside = 1; next } /^```$/ { inside = 0 } inside' README.md)
[ -n "$commands" ] || fail "no commands found"

while IFS= read -r command; do
    [ -n "$command" ] || continue
    echo "README> $command"
    case "$command" in
        ./test.sh)
            echo "(run by CI already)" ;;
        ./run.sh)
            status=0
            # The games and settings it keeps go to scratch folders, not the machine's.
            XDG_DATA_HOME="$scratch/data" XDG_CONFIG_HOME="$scratch/config" xvfb-run -a timeout 10 ./run.sh < /dev/null > "$scratch/run.log" 2>&1 \
                || status=$?
            [ "$status" -eq 124 ] || { cat "$scratch/run.log"; fail "./run.sh ended by itself with $status"; } ;;
        *'$HOME'*)
            HOME="$scratch" bash -c "$command" < /dev/null > /dev/null
            [ -x "$scratch/.local/bin/cuetally" ] || fail "no program under the scratch home"
            [ -f "$scratch/.local/share/applications/cuetally.desktop" ] || fail "no launcher under the scratch home"
            check_feed "$scratch/.local/bin/cuetally" ;;
        *)
            if [ "$(id -u)" -eq 0 ]; then command=${command#sudo }; fi
            DEBIAN_FRONTEND=noninteractive bash -c "$command" < /dev/null > /dev/null
            case "$command" in
                *apt-get\ install*) check_installed ;;
                *apt-get\ remove*) [ ! -e /usr/bin/cuetally ] || fail "/usr/bin/cuetally left behind" ;;
            esac ;;
    esac
done <<< "$commands"
echo "every README command ran as described"
