#!/bin/sh
# Compiler launcher: ccache, set up to hit with precompiled headers and across checkouts.
CCACHE_BASEDIR=${0%/cmake/ccache.sh}
export CCACHE_BASEDIR CCACHE_NOHASHDIR=1 CCACHE_PCH_EXTSUM=1
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime

# GCC never writes the same precompiled header twice. Leave a checksum of what it was made from
# beside it, which ccache then hashes in its place.
case "$*" in
*"-x c++-header"*)
  "$@" || exit
  for arg; do
    case $previous in
    -o) output=$arg ;;
    -MF) dependencies=$arg ;;
    esac
    previous=$arg
  done
  tr -s ' \\' '\n' <"$dependencies" | grep -v -e ':$' -e '\.cxx$' | xargs cat | sha256sum >"$output.sum"
  ;;
*) exec ccache "$@" ;;
esac
