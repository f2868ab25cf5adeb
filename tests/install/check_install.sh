#!/usr/bin/env bash
# check_install.sh <build folder> <program> <pass phrase file>
set -euo pipefail
build=$1 program=$2 phrase=$(cat "$3")
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "$*" >&2; exit 1; }

strings -n 4 "$program" | grep -qF "$phrase" && fail "the pass phrase can be read in $program"
cmake --install "$build" --prefix "$prefix" >/dev/null
data=$prefix/share/zelnor
[[ -s $data/zelnortolvena.cfg ]] || fail "no enciphered brand configuration in $data"
[[ ! -e $data/brand ]] || fail "the clear brand files are installed in $data/brand"
# Names that only the brand's settings hold, the makers' accounts among them.
if grep -rlE "ZIEHL_PASSWORD|MAXLENLAMIERA" "$data"; then fail "clear brand settings are installed"; fi
if strings -n 4 "$data/zelnortolvena.cfg" | grep -qE "SETTINGS|PASSWORD"; then fail "the configuration is not enciphered"; fi
# The sample dealers' passwords serve only the cloud's seeding: none of them is installed.
dealers=$(dirname "$0")/../../data/cloud/dealers.tsv
column=$(head -1 "$dealers" | tr '\t' '\n' | grep -nx pwd | cut -d: -f1)
tail -n +2 "$dealers" | cut -f"$column" | while read -r password; do
  if [[ -n $password ]] && grep -rlF -- "$password" "$data"; then fail "a dealer's password is installed"; fi
done
echo "installed: only the enciphered configuration, no pass phrase and no dealer's password"
