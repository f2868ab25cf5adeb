#!/usr/bin/env bash
# Fuzzes the transfer files in two ways, and the DXF reader of the drawing templates and block libraries, each for the
# given number of seconds (60 by default):
#
#   scripts/fuzz.sh [seconds of the form] [seconds of the values]
#
# The form: the reader, with clang's libFuzzer and the address and undefined-behaviour sanitizers, from the sample
# offers. The reader's own sources are instrumented; the rest comes from the core library of the default build. Files
# that crash it are left in build/fuzz/.
#
# The values: the sample offers with numbers and texts pushed to the limits of their columns and past them, each
# imported, opened, priced and printed, first by the program as it is shipped, where a file that takes over 5 s fails
# the run, then by the program built with the sanitizers (`cmake --preset sanitize`), some ten times slower, where a
# crash or a sanitizer's report fails it. The file is left in build/fuzz/values/.
source "$(dirname "$0")/common.sh"

command -v clang++ >/dev/null || { echo "The fuzzer is built with clang: apt-get install clang" >&2; exit 1; }
seconds=${1:-60}
value_seconds=${2:-60}
out=build/fuzz
build zelnor_core
mkdir -p "$out/corpus"
cp -n data/offers/*.txp "$out/corpus/"
# shellcheck disable=SC2046 # the flags of pkg-config are meant to split
clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -DQT_NO_DEBUG -Isrc \
  $(pkg-config --cflags Qt6Core) tests/fuzz/transfer_reader_fuzz.cpp src/model/offer/transfer/transfer_reader.cpp \
  src/model/offer/transfer/transfer_tables.cpp build/src/libzelnor_core.a \
  $(pkg-config --libs Qt6Core Qt6Sql Qt6Gui Qt6DBus libsodium muparser minizip) -lqt6keychain -o "$out/fuzz_transfer_reader"
(cd "$out" && ./fuzz_transfer_reader -max_total_time="$seconds" -max_len=1000000 corpus)

# The DXF reader the same way, from the sample drawings and block libraries; dxflib itself is the system's library.
mkdir -p "$out/dxf_corpus"
cp -n data/cad/*.dxf "$out/dxf_corpus/"
# shellcheck disable=SC2046 # the flags of pkg-config are meant to split
clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -DQT_NO_DEBUG -Isrc \
  $(pkg-config --cflags Qt6Core Qt6Gui dxflib) tests/fuzz/dxf_reader_fuzz.cpp src/formats/cad/dxf_reader.cpp \
  src/formats/cad/drawing.cpp src/formats/cad/graphic.cpp src/formats/cad/dimension_geometry.cpp \
  $(pkg-config --libs Qt6Core Qt6Gui dxflib) -o "$out/fuzz_dxf_reader"
(cd "$out" && ./fuzz_dxf_reader -max_total_time="$seconds" -max_len=200000 dxf_corpus)

build fuzz_transfer_values
build/test-bin/fuzz_transfer_values "$value_seconds" build/sample data/offers "$out/values"
[[ -f build/sanitize/build.ninja ]] || cmake --preset sanitize
cmake --build --preset sanitize --parallel "$(nproc)" --target fuzz_transfer_values
# Qt keeps some memory to the end on purpose: only errors count, not what is left at exit.
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  build/sanitize/test-bin/fuzz_transfer_values "$value_seconds" build/sanitize/sample data/offers "$out/values" 60000
