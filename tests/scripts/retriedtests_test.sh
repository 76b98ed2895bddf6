#!/usr/bin/env bash
# Runs a small ctest project with a test that fails once, one that always
# fails, one that always passes and one whose output reads like a failed
# result, retried as the test script retries; only the one that failed once
# may be listed.
set -euo pipefail
lister=${1:?usage: retriedtests_test.sh retried-tests.sh}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/CMakeLists.txt" <<'PROJECT'
cmake_minimum_required(VERSION 3.25)
project(Retries NONE)
enable_testing()
add_test(NAME steady COMMAND true)
add_test(NAME once_then_fine COMMAND sh -c "[ -e once ] || { touch once; exit 1; }")
add_test(NAME always_broken COMMAND false)
add_test(NAME talks_of_failure COMMAND sh -c "echo 'Test Failed.'")
PROJECT
cmake -S "$work" -B "$work/build" >/dev/null
ctest --test-dir "$work/build" -j2 --repeat until-pass:3 >/dev/null 2>&1 || true
listed=$("$lister" "$work/build/Testing/Temporary/LastTest.log")
expected="once_then_fine (failed 1 attempt first)"
if [ "$listed" != "$expected" ]; then
  printf 'expected:\n%s\nlisted:\n%s\n' "$expected" "$listed" >&2
  exit 1
fi
