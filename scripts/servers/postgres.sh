#!/bin/sh
# A PostgreSQL server of its own for the tests of the order system, in a fresh folder, listening only on a socket in
# that folder:
#
#   postgres.sh start FOLDER    makes the cluster and starts it; the socket is FOLDER/.s.PGSQL.5432
#   postgres.sh stop FOLDER     stops it and removes the folder
#
# The server refuses to run as root, so under root (as in CI) it runs as the user postgres.
set -eu

bin=$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -n 1)
folder=$2

as_server() {
    if [ "$(id -u)" = 0 ]; then
        runuser -u postgres -- "$@"
    else
        "$@"
    fi
}

case $1 in
start)
    rm -rf "$folder"
    mkdir -p "$folder"
    [ "$(id -u)" = 0 ] && chown postgres "$folder"
    as_server "$bin/initdb" -D "$folder/data" -U postgres --auth=trust -E UTF8 --locale=C.UTF-8 >"$folder/initdb.log"
    as_server "$bin/pg_ctl" -D "$folder/data" -l "$folder/server.log" -w -t 60 \
        -o "-c listen_addresses='' -k $folder -c fsync=off" start >/dev/null
    ;;
stop)
    if [ -d "$folder/data" ]; then
        as_server "$bin/pg_ctl" -D "$folder/data" -m immediate -w stop >/dev/null || true
    fi
    rm -rf "$folder"
    ;;
*)
    echo "usage: $0 start|stop FOLDER" >&2
    exit 2
    ;;
esac
