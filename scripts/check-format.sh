#!/usr/bin/env bash
# Checks that every C++ source and header of the project (scripts/cpp-sources.sh)
# is laid out as .clang-format says, and lists those that are not; it changes
# nothing. scripts/format.sh lays them out so.
set -euo pipefail
cd "$(dirname "$0")/.."
clang_format=${CLANG_FORMAT:-clang-format}

# Settings it cannot read (a key unknown to this version) would make every
# file look off.
"$clang_format" --dump-config > /dev/null

off=()
while IFS= read -r file; do
    "$clang_format" --dry-run -Werror "$file" 2> /dev/null || off+=("$file")
done < <(scripts/cpp-sources.sh)

if [ ${#off[@]} -gt 0 ]; then
    echo "Not laid out as .clang-format says ($("$clang_format" --version)):"
    printf '  %s\n' "${off[@]}"
    echo "scripts/format.sh lays them out; clang-format --dry-run FILE shows where."
    exit 1
fi
echo "every C++ file is laid out as .clang-format says"
