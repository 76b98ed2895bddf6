#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over every source of the
# repository the build compiles, in parallel, and fails on any finding.
# Needs a built tree (for the compile commands and the generated headers):
# build/ or $PLOVA_BUILD_DIR. PLOVA_LINT_JOBS sets the parallel runs.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${PLOVA_BUILD_DIR:-$here/build}
export PLOVA_TIDY=${CLANG_TIDY:-clang-tidy}
if [ ! -f "$build/compile_commands.json" ]; then
  echo "No $build/compile_commands.json: build first (scripts/build.sh)." >&2
  exit 2
fi
# The repository's own folders, so that the sources and headers generated in
# the build tree are left out.
folders=$(git -C "$here" ls-files -- '*.cpp' '*.h' | cut -d/ -f1 | sort -u | paste -sd'|')
export PLOVA_TIDY_HEADERS="^$(sed 's/[][\.*^$()+?{}|]/\\&/g' <<<"$here")/($folders)/"
mapfile -t sources < <(python3 - "$build/compile_commands.json" "$PLOVA_TIDY_HEADERS" <<'PY'
import json, os, re, sys
ours = re.compile(sys.argv[2])
files = {os.path.join(e["directory"], e["file"]) for e in json.load(open(sys.argv[1]))}
print("\n".join(sorted(f for f in files if ours.match(f))))
PY
)
# One file a run; its findings are printed together, and only when there are some.
if ! printf '%s\n' "${sources[@]}" | xargs -r -n 1 -P "${PLOVA_LINT_JOBS:-$(nproc)}" sh -c '
    out=$("$PLOVA_TIDY" --quiet -p "$0" --header-filter="$PLOVA_TIDY_HEADERS" "$1" 2>&1) && exit 0
    printf "%s\n" "$out" | grep -Ev "^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$"
    exit 1' "$build"; then
  echo "clang-tidy found the above in ${#sources[@]} sources (checks: .clang-tidy)." >&2
  exit 1
fi
echo "clang-tidy: ${#sources[@]} sources clean."
