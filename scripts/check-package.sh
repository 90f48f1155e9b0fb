#!/usr/bin/env bash
# Builds the Debian package, installs it with apt on this machine, runs the
# installed program where no display can be reached (it must say so and
# exit with 1), checks the launcher and icons are in place, and removes it.
set -euo pipefail
cd "$(dirname "$0")/.."
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)

(cd build && cpack > /dev/null)
package=$(ls build/cuetally_*.deb | head -n 1)
echo "Installing $package"
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -q "./$package" > /dev/null

status=0
message=$(env -u DISPLAY -u WAYLAND_DISPLAY /usr/bin/cuetally 2>&1) || status=$?
echo "installed program without a display: exit $status: $message"
[ "$status" -eq 1 ] || { echo "expected exit code 1"; exit 1; }
grep -q "no display could be reached" <<< "$message" || { echo "expected the no-display message"; exit 1; }
for file in /usr/share/applications/cuetally.desktop /usr/share/icons/hicolor/scalable/apps/cuetally.svg \
            /usr/share/icons/hicolor/48x48/apps/cuetally.png; do
    [ -f "$file" ] || { echo "missing $file"; exit 1; }
done

DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get remove -y -q cuetally > /dev/null
[ ! -e /usr/bin/cuetally ] || { echo "/usr/bin/cuetally left behind"; exit 1; }
echo "package installs, runs and removes cleanly"
