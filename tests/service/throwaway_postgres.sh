#!/usr/bin/env bash
# A throwaway PostgreSQL cluster for the service's tests, run as an unprivileged user in a
# temporary folder and reached only through a Unix socket in it.
#   bash tests/service/throwaway_postgres.sh start DIR   prints the connection address
#   bash tests/service/throwaway_postgres.sh stop DIR
# As root the cluster runs as `nobody` (PostgreSQL refuses to run as root).
set -euo pipefail
command=${1:?start or stop}
dir=${2:?a folder for the cluster}
bin=${PG_BIN:-$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)}
[ -x "$bin/initdb" ] || { echo "no PostgreSQL server binaries (install postgresql)" >&2; exit 1; }

as_owner() {
  if [ "$(id -u)" = 0 ]; then runuser -u nobody -- "$@"; else "$@"; fi
}

case "$command" in
  start)
    mkdir -p "$dir"
    [ "$(id -u)" = 0 ] && chown nobody "$dir"
    chmod 700 "$dir"
    as_owner "$bin/initdb" --pgdata="$dir/data" --username=ritmora --auth=trust \
      --encoding=UTF8 --locale=C.UTF-8 >"$dir/initdb.log" 2>&1 ||
      { cat "$dir/initdb.log" >&2; exit 1; }
    # No TCP at all; commits wait for the disk as in production.
    as_owner "$bin/pg_ctl" --pgdata="$dir/data" --log="$dir/server.log" --wait \
      -o "-c listen_addresses='' -c unix_socket_directories='$dir' -c max_connections=200" \
      start >/dev/null || { cat "$dir/server.log" >&2; exit 1; }
    # Root reaches the socket anyway; other users need the folder open to them.
    chmod 711 "$dir"
    echo "postgresql://ritmora@/postgres?host=$dir"
    ;;
  stop)
    [ -d "$dir/data" ] && as_owner "$bin/pg_ctl" --pgdata="$dir/data" --mode=fast --wait stop \
      >/dev/null
    rm -rf "$dir"
    ;;
  *) echo "usage: $0 start|stop DIR" >&2; exit 2 ;;
esac
