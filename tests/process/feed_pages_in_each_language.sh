#!/usr/bin/env bash
# The live feed's pages in each language the program speaks, in a headless
# Chromium: see feed_pages_in_each_language.py.
#
# Usage: feed_pages_in_each_language.sh PAGES_FOLDER DOCUMENTS_FOLDER
# Exits 77 (skipped) when a tool the test uses is missing.
set -euo pipefail

here=$(dirname "$0")
source "$here/devtools_python.sh"
exec "$python" "$here/feed_pages_in_each_language.py" "$@"
