#!/usr/bin/env bash
# Sets up and builds PLOVA with its tests, then runs every test through ctest.
# PLOVA_SANITIZE=1 builds and runs them under AddressSanitizer and UBSan in build-asan/.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
export QT_QPA_PLATFORM=offscreen
if [ "${PLOVA_SANITIZE:-0}" = 1 ]; then
  export PLOVA_BUILD_DIR=${PLOVA_BUILD_DIR:-$here/build-asan}
  # Qt and the Firebird client keep some allocations until exit by design.
  # The leak checker's record of the thread-local storage of libraries loaded
  # at run time (the database engine's plugins) goes wrong with this C
  # library and crashes the check at exit, depending on the memory layout
  # (the same test passed or failed by the folder it ran in). Without that
  # record such storage is not scanned, which can only report more, never
  # hide a leak.
  export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:intercept_tls_get_addr=0}
  export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$here/tests/lsan.supp:print_suppressions=0}
  # The bench is built (and kept from rotting) by the normal run.
  # -O1 with line tables only, as sanitizer builds usually are: a third less
  # compile time than the default -O2 -g.
  # The many-client team tests run in the normal build only: eight clients
  # under the sanitizers outlast the time CI has.
  "$here/scripts/build.sh" -DPLOVA_SANITIZE=ON -DPLOVA_BUILD_BENCH=OFF -DPLOVA_TEAM_CONCURRENCY_TESTS=OFF \
    "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG"
else
  "$here/scripts/build.sh"
fi
build=${PLOVA_BUILD_DIR:-$here/build}
# A test that fails is tried again: a fault in the code fails every attempt,
# while a loaded machine now and then upsets one of the many database engines
# starting at once. Under the sanitizers LeakSanitizer's tracer also crashes
# at exit now and then while it stops the engine's threads ("Tracer caught
# signal 11"), after the test passed.
attempts=2
[ "${PLOVA_SANITIZE:-0}" = 1 ] && attempts=3
status=0
ctest --test-dir "$build" --output-on-failure -j"$(nproc)" --repeat until-pass:$attempts || status=$?
# Read before a rerun replaces the log.
retried=$("$here/scripts/retried-tests.sh" "$build/Testing/Temporary/LastTest.log")
if [ $status -ne 0 ]; then
  # The failures' own output again, at the end where a short log shows it.
  ctest --test-dir "$build" --rerun-failed --output-on-failure || true
fi
# A retry must not hide a flaky test: the last lines name every one.
if [ -n "$retried" ]; then
  echo "Tests that passed only on a retry:"
  sed 's/^/  /' <<<"$retried"
else
  echo "No test needed a retry."
fi
[ $status -eq 0 ]
