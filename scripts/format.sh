#!/usr/bin/env bash
# Lays out every C++ source and header of the project (scripts/cpp-sources.sh)
# in place as .clang-format says; scripts/check-format.sh checks it.
set -euo pipefail
cd "$(dirname "$0")/.."
clang_format=${CLANG_FORMAT:-clang-format}
scripts/cpp-sources.sh | xargs -d '\n' "$clang_format" -i
