#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds everything and runs every test.
# Arguments go to ctest: `scripts/test.sh -L pricing`.
source "$(dirname "$0")/common.sh"

install_missing_packages
find src tests \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 -n 40 -P "$(nproc)" clang-format --dry-run --Werror
build
ctest --preset default --parallel "$(nproc)" "$@"
