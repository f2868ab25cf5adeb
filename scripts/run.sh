#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
source "$(dirname "$0")/common.sh"

install_missing_packages
build zelnor
exec build/bin/zelnor "$@"
