#!/usr/bin/env bash
# Lists the C++ sources and headers of the project, one a line: those git
# keeps and those it would add, so never the build folders (.gitignore) or
# what they generate. The tree holds no third-party code.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h' | sort -u | while IFS= read -r file; do
    # A file deleted but not yet staged is listed by git and is gone.
    if [ -f "$file" ]; then echo "$file"; fi
done
