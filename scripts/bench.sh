#!/usr/bin/env bash
# Builds optimised and prints one `name value` line for each measure, as medians: what a user waits for, with the
# reference unit of the sample offers. A benchmark, not a test: docs/performance.md gives the limits and the figures.
source "$(dirname "$0")/common.sh"

install_missing_packages
build zelnor_bench bench_empty_window
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
bench=build/bench-bin

# Milliseconds of the median of nine runs of a command; one run before them warms the caches. A run that fails, or
# that meets a message, would time something else: it stops the benchmark.
median_ms() {
  local times=() start end
  for run in 0 1 2 3 4 5 6 7 8 9; do
    start=$(date +%s%N)
    if ! "$@" >/dev/null 2>"$home/run.err" || grep -q '^message:' "$home/run.err"; then
      echo "bench: $* failed" >&2
      cat "$home/run.err" >&2
      exit 1
    fi
    end=$(date +%s%N)
    ((run == 0)) || times+=($(((end - start) / 1000)))
  done
  printf '%s\n' "${times[@]}" | sort -n | sed -n 5p | awk '{printf "%.1f", $1 / 1000}'
}

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
ZELNOR_HOME=$home "$bench/zelnor_bench" prepare-start
program=$(ZELNOR_HOME=$home median_ms "$bench/zelnor_bench" start)
empty=$(median_ms "$bench/bench_empty_window")
awk -v program="$program" -v empty="$empty" 'BEGIN { printf "start_ratio %.2f\n", program / empty }'

"$bench/zelnor_bench" engine 2>/dev/null
"$bench/zelnor_bench" peak-memory 2>/dev/null
