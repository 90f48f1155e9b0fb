#!/usr/bin/env bash
# Installs what is missing, builds the scoreboard and runs every test. Any
# arguments go to CMake as it configures the build (CI turns warnings into
# errors so: -DCUETALLY_WARNINGS_AS_ERRORS=ON).
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
scripts/build.sh build "$@"
ctest --test-dir build --output-on-failure -j2
