#!/usr/bin/env bash
# The boards that read a broker, on a real mosquitto, in a headless Chromium:
# see boards_on_mosquitto.py.
#
# Usage: boards_on_mosquitto.sh oversized|many PAGES_FOLDER DOCUMENTS_FOLDER
# Exits 77 (skipped) when a tool the test uses is missing.
set -euo pipefail

here=$(dirname "$0")
source "$here/devtools_python.sh"
exec "$python" "$here/boards_on_mosquitto.py" "$@"
