#!/usr/bin/env bash
# Fuzzes the reader of transfer files for the given number of seconds (60 by default), from the sample offers, with
# clang's libFuzzer and the address and undefined-behaviour sanitizers. The reader's own sources are instrumented; the
# rest comes from the core library of the default build. Files that crash it are left in build/fuzz/.
source "$(dirname "$0")/common.sh"

command -v clang++ >/dev/null || { echo "The fuzzer is built with clang: apt-get install clang" >&2; exit 1; }
seconds=${1:-60}
out=build/fuzz
build zelnor_core
mkdir -p "$out/corpus"
cp -n data/offers/*.txp "$out/corpus/"
# shellcheck disable=SC2046 # the flags of pkg-config are meant to split
clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -DQT_NO_DEBUG -Isrc \
  $(pkg-config --cflags Qt6Core) tests/fuzz/transfer_reader_fuzz.cpp src/model/offer/transfer/transfer_reader.cpp \
  src/model/offer/transfer/transfer_tables.cpp build/src/libzelnor_core.a \
  $(pkg-config --libs Qt6Core Qt6Sql Qt6Gui libsodium muparser minizip) -o "$out/fuzz_transfer_reader"
cd "$out"
exec ./fuzz_transfer_reader -max_total_time="$seconds" -max_len=1000000 corpus
