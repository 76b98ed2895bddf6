#!/usr/bin/env bash
# Sets up and builds PLOVA, then starts it from its program folder in the build tree.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/build.sh"
build=${PLOVA_BUILD_DIR:-$here/build}
exec "$build/PLOVA/plova"
