# Shared by run.sh and test.sh. Leaves the shell in the project's root.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

install_missing_packages() {
  local package missing=() sudo=()
  for package in $(grep -v '^#' scripts/packages.txt); do
    [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Installing ${missing[*]}"
  ((EUID == 0)) || sudo=(sudo)
  "${sudo[@]}" apt-get update -q
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qy --no-install-recommends "${missing[@]}"
}

# Builds the named targets, or everything.
build() {
  [[ -f build/build.ninja ]] || cmake --preset default
  cmake --build --preset default --parallel "$(nproc)" ${1:+--target "$@"}
}
