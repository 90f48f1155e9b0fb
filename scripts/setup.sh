#!/usr/bin/env bash
# Installs what the scoreboard needs to build, run and be tested on Debian,
# leaving alone whatever is already there.
set -euo pipefail

# The fonts: Tahoma and System (fonts-wine), Arial's stand-in (Liberation),
# and the faces that stand in for them in names of any script (names/StandIns.h):
# DejaVu Sans (Greek, Cyrillic, Arabic, Hebrew), WenQuanYi Micro Hei (Chinese,
# Japanese, Korean) and Garuda (Thai).
packages=(
    build-essential cmake ninja-build
    qt6-base-dev qt6-base-dev-tools libgl-dev libsqlite3-dev libfontconfig-dev
    zlib1g-dev # the tests read the pages of the PDFs the program writes
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    qt6-websockets-dev libmosquitto-dev libssl-dev mosquitto mosquitto-clients openssl libqrencode-dev
    fonts-wine fonts-liberation fonts-dejavu-core fonts-wqy-microhei fonts-tlwg-garuda-ttf
    strace # bench/startcost.sh counts the system calls and files of a start-up
    valgrind # bench/startcount.sh counts the instructions of a start-up
    xvfb xauth xdotool x11-apps x11-utils x11-xserver-utils imagemagick libxcb1-dev wrk
    openbox wmctrl
    dbus-x11 at-spi2-core python3-pyatspi gir1.2-atspi-2.0
    clang libclang-rt-dev clang-format
    chromium python3-websocket
    poppler-utils
)
# npm fetches the MQTT client the live pages carry; a Node.js of any other
# origin on the PATH serves as well.
command -v npm > /dev/null || packages+=(nodejs npm)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -gt 0 ]; then
    as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The pages' packages, as pinned in their lock file, fetched again whenever
# it changes.
pages=$(dirname "$0")/../feed/pages
if [ ! "$pages/node_modules/.package-lock.json" -nt "$pages/package-lock.json" ]; then
    echo "Fetching the pages' packages (npm ci in feed/pages)"
    (cd "$pages" && npm ci --ignore-scripts --no-audit --no-fund)
fi
