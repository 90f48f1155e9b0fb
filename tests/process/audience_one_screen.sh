#!/usr/bin/env bash
# Runs the built program on a virtual X display of one 1600 by 1000 screen at
# 200 % (too small for the main screen and the audience display side by
# side): F2 opens the audience display as a window of its own within the
# screen, over as little of the main screen as any place on it would be.
#
# Usage: audience_one_screen.sh PROGRAM
# Exits 77 (skipped) when a tool the test uses is missing.
set -euo pipefail

program=$1
source "$(dirname "$0")/x_session.sh"

start_display -screen 0 1600x1000x24
export QT_SCALE_FACTOR=2
start_program "$program"
expect_windows 2 "at start"
setup_has_keys
xdotool key Return
expect_windows 1 "the setup window closed by Enter"
main=$(visible | head -n 1)
wait_until has_focus "$main" || fail "the main screen did not take the keys after the setup"

# A window's place on the screen, in pixels, as "X Y WIDTH HEIGHT".
geometry_of() {
    local WIDTH HEIGHT X Y SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$1")"
    echo "$X $Y $WIDTH $HEIGHT"
}

xdotool key F2
audience=$(window_titled '^The Cuetally - Audience$')
wait_until is_shown "$audience" || fail "F2 did not show the audience display"
read -r mx my mw mh <<< "$(geometry_of "$main")"
read -r ax ay aw ah <<< "$(geometry_of "$audience")"
where="the audience display at ${ax},${ay} ${aw}x${ah}, the main screen at ${mx},${my} ${mw}x${mh}"
[ "$ax" -ge 0 ] && [ "$ay" -ge 0 ] && [ $((ax + aw)) -le 1600 ] && [ $((ay + ah)) -le 1000 ] \
    || fail "$where: not within the screen"

# Every place of the display's size on the screen, 2 pixels apart (a pixel
# of the program's at 200 %): none covers less of the main screen.
least=$(awk -v mx="$mx" -v my="$my" -v mw="$mw" -v mh="$mh" -v aw="$aw" -v ah="$ah" 'BEGIN {
    least = aw * ah
    for (x = 0; x + aw <= 1600; x += 2)
        for (y = 0; y + ah <= 1000; y += 2) {
            w = (x + aw < mx + mw ? x + aw : mx + mw) - (x > mx ? x : mx)
            h = (y + ah < my + mh ? y + ah : my + mh) - (y > my ? y : my)
            if (w > 0 && h > 0 && w * h < least) least = w * h
            if (w <= 0 || h <= 0) least = 0
        }
    print least
}')
covered=$(awk -v mx="$mx" -v my="$my" -v mw="$mw" -v mh="$mh" -v ax="$ax" -v ay="$ay" -v aw="$aw" -v ah="$ah" 'BEGIN {
    w = (ax + aw < mx + mw ? ax + aw : mx + mw) - (ax > mx ? ax : mx)
    h = (ay + ah < my + mh ? ay + ah : my + mh) - (ay > my ? ay : my)
    print (w > 0 && h > 0) ? w * h : 0
}')
[ "$covered" -le "$least" ] || fail "$where: covers ${covered} pixels of the main screen, where ${least} would do"

# The keys stay with the operator.
wait_until has_focus "$main" || fail "the main screen lost the keys to the audience display"
echo "PASS: $where, covering ${covered} pixels of it, the least any place would"
