#!/usr/bin/env bash
# plova-batch exporting N projects in one call against N calls of one
# project each, on a copy of the built program folder. Usage:
#   bench/batch_export_bench.sh [BUILD_DIR] [PROJECTS] [RUNS]
# Prints one line per run and the medians:
#   figure=batch_export_<n> one_call_ms=<x> separate_calls_ms=<y> ratio=<x/y> paired_ratio=<r>
# (ratio: of the medians; paired_ratio: the median of each run's own ratio).
set -euo pipefail
build=${1:-build}
count=${2:-100}
runs=${3:-3}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -a "$build/PLOVA" "$work/pf"
rm -f "$work/pf/data/PLOVA.FDB"
mkdir -p "$work/home" "$work/runtime" "$work/lock"
chmod 700 "$work/runtime"
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_RUNTIME_DIR=$work/runtime FIREBIRD_LOCK=$work/lock
batch() {
  "$work/pf/plova-batch" --program-folder "$work/pf" --projects-dir "$work/projects" "$@"
}
projects=()
for i in $(seq 1 "$count"); do
  batch copy Example_PomeFruit "Bench_$i" 2>/dev/null
  projects+=("Bench_$i")
done
now_ms() { date +%s%3N; }
one_call() {
  local start; start=$(now_ms)
  batch export "${projects[@]}" --overwrite yes >/dev/null 2>&1
  echo $(($(now_ms) - start))
}
separate_calls() {
  local start; start=$(now_ms)
  for project in "${projects[@]}"; do
    batch export "$project" --overwrite yes >/dev/null 2>&1
  done
  echo $(($(now_ms) - start))
}
ones=()
separates=()
ratios=()
for run in $(seq 1 "$runs"); do
  # Alternately first, so that neither always meets a warmer disk cache.
  if ((run % 2)); then
    s=$(separate_calls); o=$(one_call)
  else
    o=$(one_call); s=$(separate_calls)
  fi
  ones+=("$o"); separates+=("$s")
  ratio=$(awk -v o="$o" -v s="$s" 'BEGIN {printf "%.3f", o / s}')
  ratios+=("$ratio")
  echo "run=$run one_call_ms=$o separate_calls_ms=$s ratio=$ratio"
done
median() { printf '%s\n' "$@" | sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
o=$(median "${ones[@]}"); s=$(median "${separates[@]}")
echo "figure=batch_export_$count one_call_ms=$o separate_calls_ms=$s" \
  "ratio=$(awk -v o="$o" -v s="$s" 'BEGIN {printf "%.3f", o / s}') paired_ratio=$(median "${ratios[@]}")"
