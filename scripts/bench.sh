#!/usr/bin/env bash
# Builds optimised and prints one `name value` line for each measure, as medians: what a user waits for, with the
# reference unit of the sample offers. A benchmark, not a test: docs/performance.md gives the limits and the figures.
source "$(dirname "$0")/common.sh"

install_missing_packages
build zelnor_bench zelnor_start_bench bench_empty_window bench_step_alone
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
    one=$(ZELNOR_HOME=$home run_ms "$bench/zelnor_start_bench" start)
    other=$(run_ms "$bench/bench_empty_window")
    ((run == 0)) || { program+=("$one"); empty+=("$other"); }
  done
  awk -v program="$(printf '%s\n' "${program[@]}" | median)" -v empty="$(printf '%s\n' "${empty[@]}" | median)" \
    'BEGIN { printf "start_ratio %.2f\n", program / empty }'
}

# The same two starts counted in instructions, which the load of the machine does not move: one warm run of each under
# callgrind, each a whole process from the loader to its exit. Valgrind is one of scripts/packages-extra.txt.
start_instructions() {
  if ! command -v valgrind >/dev/null; then
    echo "bench: valgrind is not installed, the start's instructions are not counted" >&2
    return
  fi
  local program empty
  program=$(ZELNOR_HOME=$home instructions -- "$bench/zelnor_start_bench" start)
  empty=$(instructions -- "$bench/bench_empty_window")
  awk -v program="$program" -v empty="$empty" 'BEGIN {
    printf "start_instructions_m %.1f\nempty_window_instructions_m %.1f\nstart_instructions_ratio %.2f\n",
      program / 1e6, empty / 1e6, program / empty }'
}
# Instructions that callgrind counts in one run: `instructions [CALLGRIND_OPTION...] -- COMMAND...`. Without options,
# the whole process; options such as --collect-atstart=no --toggle-collect=FUNCTION count only what they name. Each
# run has a file of its own, so that runs may go side by side. A run that fails or meets a message would count
# something else: it stops the benchmark.
instructions() {
  local options=()
  while [[ $1 != -- ]]; do options+=("$1"); shift; done
  shift
  local out
  out=$(mktemp "$home/callgrind.XXXXXX")
  if ! valgrind --tool=callgrind "${options[@]}" --callgrind-out-file="$out" "$@" >/dev/null 2>"$out.err" ||
    grep -q '^message:' "$out.err"; then
    echo "bench: $* failed under callgrind" >&2
    cat "$out.err" >&2
    exit 1
  fi
  sed -n 's/^summary: //p' "$out"
  rm -f "$out" "$out.err"
}

home=$(mktemp -d)
servers=$(mktemp -d)
chmod 755 "$servers" # the database server runs as its own user under root
# The servers of the job order and of sharing, each started below on loopback in a folder of its own.
stop_servers() {
  scripts/servers/postgres.sh stop "$servers/postgres" 2>/dev/null || true
  scripts/servers/azurite.sh stop "$servers/azurite" 2>/dev/null || true
  rm -rf "$servers"
}
trap 'stop_servers; rm -rf "$home"' EXIT
ZELNOR_HOME=$home "$bench/zelnor_start_bench" prepare
# A start checks again each file written in the last two seconds, as the clock of a file system is too coarse to tell
# two quick writes apart: the warm starts come once the installation has settled.
sleep 3
start_ratio
start_instructions

"$bench/zelnor_bench" engine 2>/dev/null
"$bench/zelnor_bench" peak-memory 2>/dev/null
"$bench/zelnor_bench" drawing data/offers/unita_di_riferimento.txp "$home/drawings" 2>/dev/null

# The 3-D model of the reference unit, written with no window: the whole run, and the model alone (the median of five
# writes, the kernel loaded by the first) over Open CASCADE writing the same solids alone (the median of five writes).
# A shared machine's load moves by more from one run of a program to the next than this ratio may: the two programs
# run side by side, each waiting for its turn, and take turns a round of the model, then a write of the writer alone.
solid_ms=$(ZELNOR_HOME=$home run_ms "$bench/zelnor_bench" solid unita_di_riferimento.txp "$home/solid")
awk -v ms="$solid_ms" 'BEGIN { printf "solid_export_ms %.0f\n", ms / 1000 }'
solid_ratio() {
  local turns=$home/turns ours=() alone=() ms step_file round
  mkdir "$turns"
  mkfifo "$turns/ours.in" "$turns/ours.out" "$turns/alone.in" "$turns/alone.out"
  ZELNOR_HOME=$home "$bench/zelnor_bench" solid unita_di_riferimento.txp "$home/solid" 5 turns \
    <"$turns/ours.in" >"$turns/ours.out" 2>/dev/null &
  exec 5>"$turns/ours.in" 6<"$turns/ours.out"
  # The model's first round loads the kernel and writes the file that the writer alone reads before its writes.
  echo >&5
  read -r -u 6 _ ms
  read -r -u 6 _ step_file
  ours+=("$ms")
  "$bench/bench_step_alone" "$step_file" "$home/alone.step" turns <"$turns/alone.in" >"$turns/alone.out" &
  exec 7>"$turns/alone.in" 8<"$turns/alone.out"
  read -r -u 8 _
  for round in 1 2 3 4 5; do
    echo >&7
    read -r -u 8 ms
    alone+=("$ms")
    if ((round < 5)); then
      echo >&5
      read -r -u 6 _ ms
      read -r -u 6 _
      ours+=("$ms")
    fi
  done
  exec 5>&- 7>&-
  cat <&6 >/dev/null
  cat <&8 >/dev/null
  exec 6<&- 8<&-
  wait
  awk -v ours="$(printf '%s\n' "${ours[@]}" | sort -g | sed -n 3p)" \
    -v alone="$(printf '%s\n' "${alone[@]}" | sort -g | sed -n 3p)" 'BEGIN { printf "solid_ratio %.2f\n", ours / alone }'
}
solid_ratio
"$bench/zelnor_bench" panel data/offers/unita_di_riferimento.txp "$home/panel" 2>/dev/null
# Its bills and the office's other spreadsheets, over libxlsxwriter writing the same cells alone.
"$bench/zelnor_bench" sheets unita_di_riferimento.txp "$home/sheets" 2>/dev/null

# The reference unit's job order, to a PostgreSQL server of its own with the sample order database.
scripts/servers/postgres.sh start "$servers/postgres"
psql_orders() { psql -X -q -v ON_ERROR_STOP=1 -h "$servers/postgres" -U postgres "$@" >/dev/null; }
psql_orders -d postgres -c "CREATE DATABASE commesse"
for file in schema.sql procedures.sql sample_rows.sql; do psql_orders -d commesse -f "data/orders/$file"; done
"$bench/zelnor_bench" order unita_di_riferimento.txp "host=$servers/postgres dbname=commesse user=postgres" 2>/dev/null

# Sharing it through a local Azurite with the sample's company, on three free ports.
port=$(/usr/bin/python3 -c 'import socket
for port in range(24000, 30000, 3):
    try:
        for p in (port, port + 1, port + 2):
            socket.create_server(("127.0.0.1", p)).close()
        print(port); break
    except OSError: pass')
endpoints=$(scripts/servers/azurite.sh start "$servers/azurite" "$port")
blob=$(sed 's/.*blob=\([^ ]*\).*/\1/' <<<"$endpoints")
table=$(sed 's/.*table=\([^ ]*\).*/\1/' <<<"$endpoints")
# Azurite's well-known account key, which is public and guards nothing.
export ZELNOR_CLOUD_KEY="Eby8vdM02xNOcqFlqUwJPLlmEtlCDXJ1OUzFT50uSRZ6IFsuFq2UVErCz4I6tq/K1SZFPTOtr/KBHBeksoGMGw=="
/usr/bin/python3 scripts/seed_cloud.py --table "$table" --blob "$blob" --account devstoreaccount1 >/dev/null
"$bench/zelnor_bench" share unita_di_riferimento.txp "$blob" "$table" 2>/dev/null

# What the clock measures above time, counted in instructions, which the load of the machine does not move: each side
# of each measure in a run of its own under callgrind, all of them side by side once every clock measure is done.
# `count FILE CALLGRIND_OPTION... -- COMMAND...` counts one in the background into FILE; `counted_all` waits for every
# one begun and stops the benchmark if one failed, once none is left running. Valgrind runs one thread of a process at
# a time; with --fair-sched=yes they take turns as they would on cores of their own, so that the count of a thread that
# meets another's work, such as the 3-D model's round meeting the freeing of the last file's leftovers, does not move
# with the order in which they happened to run.
counting=()
count() {
  local file=$1
  shift
  instructions --fair-sched=yes --collect-atstart=no "$@" >"$file" &
  counting+=($!)
}
counted_all() {
  local pid failed=0
  for pid in "${counting[@]}"; do wait "$pid" || failed=1; done
  counting=()
  ((failed == 0)) || exit 1
}

counted_measures() {
  if ! command -v valgrind >/dev/null; then
    echo "bench: valgrind is not installed, the measures are not counted in instructions" >&2
    return
  fi
  local counts=$home/counts offer=data/offers/unita_di_riferimento.txp step_file
  mkdir "$counts"
  # The repricing and the printed page of `zelnor_bench engine`: the nine repricings that `reprice_ms` times, and one
  # print of the reference offer after one that warms the caches, a page of it over a page of the bare writer's twenty
  # pages, written after twenty that warm it (`zelnor_bench page`). Nine and twenty are the bench program's own counts.
  count "$counts/reprice" --toggle-collect='*RepriceOnce*' -- "$bench/zelnor_bench" reprice
  count "$counts/offer" --toggle-collect='*CountedOfferPrint*' -- "$bench/zelnor_bench" page offer "$counts/offer.pdf"
  count "$counts/bare" --toggle-collect='*CountedBarePages*' -- "$bench/zelnor_bench" page bare
  # The production files, what each clock ratio above times, no more. The drawings: the program drawing and writing
  # each unit over dxflib writing it alone, in the five timed rounds. The workbooks: our five rounds after the first
  # over libxlsxwriter's. The 3-D model: the second of two rounds over the second of two writes of Open CASCADE alone,
  # each from its clock's start to its stop, on the thread that its clock waits for; the STEP file that Open CASCADE
  # alone writes again comes from one round of the model.
  step_file=$(ZELNOR_HOME=$home "$bench/zelnor_bench" solid "$offer" "$counts/model" 2>/dev/null |
    sed -n 's/^step_file //p')
  count "$counts/drawing" --zero-before='*TimedRounds*' --toggle-collect='*DrawAndWrite*' -- \
    "$bench/zelnor_bench" drawing "$offer" "$counts/drawing.files"
  count "$counts/drawing-alone" --zero-before='*TimedRounds*' --toggle-collect='*WriteAlone*' -- \
    "$bench/zelnor_bench" drawing "$offer" "$counts/drawing-alone.files"
  count "$counts/sheets" --toggle-collect='*OurTimedRound*' -- \
    "$bench/zelnor_bench" sheets "$offer" "$counts/sheets.files"
  count "$counts/sheets-alone" --toggle-collect='*AloneTimedRound*' -- \
    "$bench/zelnor_bench" sheets "$offer" "$counts/sheets-alone.files"
  # The writer's work moves with the names of the files it writes: the model and its copy go where solid_ratio's went.
  ZELNOR_HOME=$home count "$counts/solid" --zero-before='*WriteEveryUnit*' --toggle-collect='*ExportModel*' -- \
    "$bench/zelnor_bench" solid "$offer" "$home/solid" 2
  count "$counts/solid-alone" --zero-before='*TimedWrite*' --toggle-collect='*WriteCopy*' -- \
    "$bench/bench_step_alone" "$step_file" "$home/alone.step" 2
  counted_all

  awk -v reprice="$(<"$counts/reprice")" -v offer="$(<"$counts/offer")" -v bare="$(<"$counts/bare")" \
    -v pages="$(pdfinfo "$counts/offer.pdf" | sed -n 's/^Pages: *//p')" 'BEGIN {
    printf "reprice_instructions_m %.1f\npdf_page_instructions_ratio %.2f\n", reprice / 9 / 1e6,
      offer / pages / (bare / 20) }'
  local side
  for side in drawing sheets solid; do
    awk -v side="$side" -v ours="$(<"$counts/$side")" -v alone="$(<"$counts/$side-alone")" \
      'BEGIN { printf "%s_instructions_ratio %.2f\n", side, ours / alone }'
  done
}
counted_measures
