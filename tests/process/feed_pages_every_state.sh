#!/usr/bin/env bash
# The live feed's pages fed a document of every state of a game, in a
# headless Chromium: see feed_pages_every_state.py.
#
# Usage: feed_pages_every_state.sh PAGES_FOLDER DOCUMENTS_FOLDER
# Exits 77 (skipped) when a tool the test uses is missing.
set -euo pipefail

here=$(dirname "$0")
source "$here/devtools_python.sh"
exec "$python" "$here/feed_pages_every_state.py" "$@"
