#!/usr/bin/env bash
# Sets up and builds PLOVA with its tests, then runs every test through ctest.
# PLOVA_SANITIZE=1 builds and runs them under AddressSanitizer and UBSan in build-asan/.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
export QT_QPA_PLATFORM=offscreen
if [ "${PLOVA_SANITIZE:-0}" = 1 ]; then
  export PLOVA_BUILD_DIR=${PLOVA_BUILD_DIR:-$here/build-asan}
  # Qt and the Firebird client keep some allocations until exit by design.
  export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
  export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$here/tests/lsan.supp:print_suppressions=0}
  "$here/scripts/build.sh" -DPLOVA_SANITIZE=ON
else
  "$here/scripts/build.sh"
fi
build=${PLOVA_BUILD_DIR:-$here/build}
repeat=()
if [ "${PLOVA_SANITIZE:-0}" = 1 ]; then
  # LeakSanitizer's tracer now and then crashes at exit while it stops the
  # database engine's threads ("Tracer caught signal 11"), after the test
  # passed. A real leak or error fails every attempt.
  repeat=(--repeat until-pass:3)
fi
ctest --test-dir "$build" --output-on-failure -j"$(nproc)" "${repeat[@]}"
