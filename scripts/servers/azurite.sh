#!/usr/bin/env bash
# The local storage server of the cloud tests: Azurite from npm, pinned to the last release that runs on Node 20.
#
#   azurite.sh install            into the cache folder, once
#   azurite.sh start DIR [PORT]   a fresh server whose data and log are in DIR, blob on PORT and table on PORT+2;
#                                 prints "blob=URL table=URL" once both answer
#   azurite.sh resume DIR [PORT]  the same server again, with what it had stored
#   azurite.sh stop DIR           stops the server started with DIR
set -euo pipefail

readonly version=3.35.0
readonly cache="${ZELNOR_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zelnor}/azurite-$version"
readonly server="$cache/node_modules/.bin/azurite"

install() {
  [[ -x $server ]] && return 0
  command -v npm >/dev/null || { echo "azurite.sh: npm is missing (Debian package npm)" >&2; return 1; }
  mkdir -p "$cache"
  # Tests that start at once install it once: the others wait for the first.
  (
    flock 9
    [[ -x $server ]] || npm install --prefix "$cache" --no-audit --no-fund --loglevel=error "azurite@$version" >&2
  ) 9>"$cache.lock"
}

answers() { # port
  (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null
}

start() { # dir port [keep]
  local dir=$1 port=${2:-10000}
  install
  [[ ${3:-} == keep ]] || rm -rf "$dir"
  mkdir -p "$dir/data"
  # With ZELNOR_AZURITE_OWNER naming a process, the server stops when that process ends, however it ends.
  local owner=${ZELNOR_AZURITE_OWNER:-}
  setsid bash -c 'owner=$1; shift; "$@" & server=$!
    while kill -0 "$server" 2>/dev/null && { [[ -z $owner ]] || kill -0 "$owner" 2>/dev/null; }; do sleep 1; done
    kill "$server" 2>/dev/null; wait "$server"' azurite "$owner" "$server" --silent --skipApiVersionCheck --loose --disableProductStyleUrl \
    --location "$dir/data" \
    --blobHost 127.0.0.1 --blobPort "$port" --queueHost 127.0.0.1 --queuePort "$((port + 1))" \
    --tableHost 127.0.0.1 --tablePort "$((port + 2))" </dev/null >"$dir/azurite.log" 2>&1 &
  echo $! >"$dir/pid"
  for _ in $(seq 100); do
    if answers "$port" && answers "$((port + 2))"; then
      echo "blob=http://127.0.0.1:$port/devstoreaccount1 table=http://127.0.0.1:$((port + 2))/devstoreaccount1"
      return 0
    fi
    kill -0 "$(cat "$dir/pid")" 2>/dev/null || break
    sleep 0.2
  done
  echo "azurite.sh: the server did not start; see $dir/azurite.log" >&2
  cat "$dir/azurite.log" >&2
  stop "$dir"
  return 1
}

stop() { # dir
  local pid
  pid=$(cat "$1/pid" 2>/dev/null) || return 0
  # setsid made the watchdog the leader of its own group, with the server in it: one signal reaches both, and the
  # server saves what it holds before it ends.
  kill -- "-$pid" 2>/dev/null || true
  for _ in $(seq 100); do kill -0 -- "-$pid" 2>/dev/null || break; sleep 0.1; done
  kill -9 -- "-$pid" 2>/dev/null || true
  rm -f "$1/pid"
}

case "${1:-}" in
  install) install ;;
  start) start "${2:?folder}" "${3:-10000}" ;;
  resume) start "${2:?folder}" "${3:-10000}" keep ;;
  stop) stop "${2:?folder}" ;;
  *) echo "usage: $0 install | start DIR [PORT] | resume DIR [PORT] | stop DIR" >&2; exit 2 ;;
esac
