#!/usr/bin/env bash
# Lists the tests that passed only on a retry, from a ctest log
# (Testing/Temporary/LastTest.log of a run with --repeat until-pass), one a
# line with the attempts that failed before. Prints nothing when none did.
set -euo pipefail
log=${1:?usage: retried-tests.sh LastTest.log}
# No log when ctest ran no test: then no test was retried either.
[ -f "$log" ] || exit 0
# Every attempt ends with its result line and then '"NAME" end time: ...';
# the result line is taken from there, so a test's own output that happens
# to read "Test Failed." is not mistaken for a result.
awk '
  match($0, /^".*" end time: /) {
    name = substr($0, 2, RLENGTH - length("\" end time: ") - 1)
    if (!(name in failed)) {
      failed[name] = 0
      order[++count] = name
    }
    passed[name] = (previous == "Test Passed.")
    if (!passed[name])
      failed[name]++
  }
  { previous = $0 }
  END {
    for (i = 1; i <= count; i++) {
      name = order[i]
      if (passed[name] && failed[name] > 0)
        printf "%s (failed %d attempt%s first)\n", name, failed[name], (failed[name] > 1 ? "s" : "")
    }
  }
' "$log"
