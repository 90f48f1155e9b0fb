#!/usr/bin/env bash
# What a league's board of 500 tables costs a television's browser, beside
# a board of 16: see bench/boards.py. Needs Chromium, mosquitto and Debian's
# python3-websocket (scripts/setup.sh installs them) and the pages built.
#
#     bench/boards.sh [BUILD_DIR] [RUNS]      (BUILD_DIR: build; RUNS: 5)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
runs=${2:-5}
[ -f "$build/feed/pages/venue.html" ] || { echo "bench: $build/feed/pages/venue.html is missing; build first" >&2; exit 1; }
command -v chromium > /dev/null || { echo "bench: chromium is missing (scripts/setup.sh installs it)" >&2; exit 1; }
source tests/process/devtools_python.sh
exec "$python" bench/boards.py "$(realpath "$build/feed/pages")" tests/feed/documents "$runs"
