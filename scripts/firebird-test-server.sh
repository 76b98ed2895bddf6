#!/usr/bin/env bash
# A private Firebird server for the team-store tests, never the system service.
#
#   firebird-test-server.sh start DIR   server on a free loopback port, its own
#                                       configuration, security database and lock
#                                       folder in DIR; writes DIR/server.env
#   firebird-test-server.sh stop DIR    stops exactly that server and removes DIR
#
# server.env holds PLOVA_TEST_SERVER=127.0.0.1/<port>, PLOVA_TEST_SERVER_DIR=DIR,
# ISC_USER=SYSDBA and ISC_PASSWORD=<random>.
set -euo pipefail

engine=/usr/lib/x86_64-linux-gnu/firebird/3.0
server=/usr/sbin/firebird

usage() {
  echo "usage: $0 start|stop DIR" >&2
  exit 2
}

port_answers() {
  (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null
}

# The PID file's process, when it still is our firebird server.
running_pid() {
  local pid
  pid=$(cat "$1/server.pid" 2>/dev/null) || return 1
  [ -n "$pid" ] && [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = firebird ] && echo "$pid"
}

stop() {
  local dir=$1 pid
  if pid=$(running_pid "$dir"); then
    kill "$pid"
    for _ in $(seq 100); do
      [ -d "/proc/$pid" ] || break
      sleep 0.1
    done
    [ -d "/proc/$pid" ] && kill -9 "$pid"
  fi
  rm -rf "$dir"
}

start() {
  local dir password port pid
  mkdir -p "$1"
  dir=$(cd "$1" && pwd)
  # A server left by an interrupted run of the same folder goes first.
  stop "$dir"
  mkdir -p "$dir/lock"
  for f in plugins intl lib UDF firebird.msg plugins.conf fbtrace.conf; do
    ln -s "$engine/$f" "$dir/$f"
  done
  password=$(od -An -N12 -tx1 /dev/urandom | tr -d ' \n')
  export FIREBIRD=$dir FIREBIRD_LOCK=$dir/lock
  unset ISC_USER ISC_PASSWORD
  # The security database and SYSDBA exist before the server starts.
  printf 'SecurityDatabase = %s/security3.fdb\n' "$dir" >"$dir/firebird.conf"
  echo "create database '$dir/security3.fdb';" | isql-fb -q -user SYSDBA >/dev/null
  printf "create user SYSDBA password '%s';\ncommit;\n" "$password" \
    | isql-fb -q -user SYSDBA "$dir/security3.fdb" >/dev/null

  for _ in $(seq 20); do
    port=$((20000 + RANDOM % 40000))
    port_answers "$port" && continue
    printf 'RemoteServicePort = %s\nRemoteBindAddress = 127.0.0.1\nSecurityDatabase = %s/security3.fdb\n' \
      "$port" "$dir" >"$dir/firebird.conf"
    setsid "$server" </dev/null >"$dir/server.log" 2>&1 &
    pid=$!
    echo "$pid" >"$dir/server.pid"
    for _ in $(seq 100); do
      [ -d "/proc/$pid" ] || break
      if port_answers "$port"; then
        {
          echo "PLOVA_TEST_SERVER=127.0.0.1/$port"
          echo "PLOVA_TEST_SERVER_DIR=$dir"
          echo "ISC_USER=SYSDBA"
          echo "ISC_PASSWORD=$password"
        } >"$dir/server.env"
        chmod 600 "$dir/server.env"
        return 0
      fi
      sleep 0.1
    done
    # Another server took the port first, or this one did not come up.
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  echo "$0: the Firebird test server did not start; its log:" >&2
  cat "$dir/server.log" >&2 || true
  exit 1
}

[ $# -eq 2 ] || usage
case $1 in
  start) start "$2" ;;
  stop) stop "$2" ;;
  *) usage ;;
esac
