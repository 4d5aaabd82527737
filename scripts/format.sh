#!/usr/bin/env bash
# Formats every C++ file of the project with its .clang-format (the format
# test checks the same files).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
find "$top/src" "$top/tests" "$top/tools" "$top/bench" "$top/fuzz" \( -name '*.cpp' -o -name '*.h' \) \
  -print0 | xargs -0 clang-format -i --style="file:$top/.clang-format"
