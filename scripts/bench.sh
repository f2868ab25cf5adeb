#!/usr/bin/env bash
# Builds optimised and prints one `name value` line for each measure, as medians: what a user waits for, with the
# reference unit of the sample offers. A benchmark, not a test: docs/performance.md gives the limits and the figures.
source "$(dirname "$0")/common.sh"

install_missing_packages
build zelnor_bench bench_empty_window
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
bench=build/bench-bin

# Milliseconds of one run of a command. A run that fails, or that meets a message, would time something else: it stops
# the benchmark.
run_ms() {
  local start end
  start=$(date +%s%N)
  if ! "$@" >/dev/null 2>"$home/run.err" || grep -q '^message:' "$home/run.err"; then
    echo "bench: $* failed" >&2
    cat "$home/run.err" >&2
    exit 1
  fi
  end=$(date +%s%N)
  echo $(((end - start) / 1000))
}

median() { sort -n | sed -n 5p | awk '{printf "%.1f", $1 / 1000}'; }

# The median of nine runs of the program's start over that of nine of the empty window, after one of each that warms
# the caches. The two take turns, so that both meet about the same load of a shared machine.
start_ratio() {
  local program=() empty=()
  for run in 0 1 2 3 4 5 6 7 8 9; do
    local one other
    one=$(ZELNOR_HOME=$home run_ms "$bench/zelnor_bench" start)
    other=$(run_ms "$bench/bench_empty_window")
    ((run == 0)) || { program+=("$one"); empty+=("$other"); }
  done
  awk -v program="$(printf '%s\n' "${program[@]}" | median)" -v empty="$(printf '%s\n' "${empty[@]}" | median)" \
    'BEGIN { printf "start_ratio %.2f\n", program / empty }'
}

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
ZELNOR_HOME=$home "$bench/zelnor_bench" prepare-start
# A start checks again each file written in the last two seconds, as the clock of a file system is too coarse to tell
# two quick writes apart: the warm starts come once the installation has settled.
sleep 3
start_ratio

"$bench/zelnor_bench" engine 2>/dev/null
"$bench/zelnor_bench" peak-memory 2>/dev/null
"$bench/zelnor_bench" drawing data/offers/unita_di_riferimento.txp "$home/drawings" 2>/dev/null

# The 3-D model of the reference unit, written with no window.
solid_ms=$(ZELNOR_HOME=$home run_ms "$bench/zelnor_bench" solid unita_di_riferimento.txp "$home/solid")
awk -v ms="$solid_ms" 'BEGIN { printf "solid_export_ms %.0f\n", ms / 1000 }'
"$bench/zelnor_bench" panel data/offers/unita_di_riferimento.txp "$home/panel" 2>/dev/null
