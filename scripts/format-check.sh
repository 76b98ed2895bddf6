#!/usr/bin/env bash
# Fails when a C++ source of the repository is not laid out as .clang-format says.
# Checks the tracked files only, so build trees and generated sources never count.
# With file arguments it checks just those (relative to the repository).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"
clang_format=${CLANG_FORMAT:-clang-format}
if [ $# -gt 0 ]; then
  files=("$@")
else
  mapfile -d '' files < <(git ls-files -z -- '*.cpp' '*.h')
fi
if ! printf '%s\0' "${files[@]}" | xargs -0 -r -n 50 -P "$(nproc)" "$clang_format" --dry-run -Werror; then
  echo "Not formatted as .clang-format says; fix with: $clang_format -i FILE..." >&2
  exit 1
fi
echo "Formatting: ${#files[@]} files as .clang-format says."
