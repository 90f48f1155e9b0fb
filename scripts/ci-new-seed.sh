#!/usr/bin/env bash
# The random play and the crash test, which the test command runs on fixed
# seeds, run once more on a new seed each, printed first, so that what a new
# seed finds can be replayed (CUETALLY_STRESS_SEED, CUETALLY_CRASH_SEED).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
export QT_QPA_PLATFORM=offscreen LC_ALL=C TZ=UTC XDG_CONFIG_HOME
XDG_CONFIG_HOME=$(mktemp -d)
trap 'rm -rf "$XDG_CONFIG_HOME"' EXIT
unset CUETALLY_STRESS_SEED CUETALLY_CRASH_SEED
"$build/tests/stress/tst_stress" -silent
"$build/tests/journal/tst_crash"
