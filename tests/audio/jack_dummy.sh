#!/usr/bin/env bash
# Starts or stops a JACK server on the dummy driver: a clocked virtual sound card for the
# PortAudio test on machines without sound. Usage: jack_dummy.sh start|stop NAME PIDFILE [PERIOD]
set -euo pipefail
action=$1 name=$2 pidfile=$3 period=${4:-128}

case "$action" in
start)
  if [ -f "$pidfile" ] && kill -0 "$(cat "$pidfile")" 2>/dev/null; then
    kill "$(cat "$pidfile")" && sleep 0.5
  fi
  JACK_NO_AUDIO_RESERVATION=1 nohup jackd -n "$name" --no-realtime -d dummy -r 48000 -p "$period" \
    >"$pidfile.log" 2>&1 </dev/null &
  echo $! >"$pidfile"
  for _ in $(seq 100); do
    if JACK_DEFAULT_SERVER=$name jack_lsp >/dev/null 2>&1; then
      exit 0
    fi
    kill -0 "$(cat "$pidfile")" 2>/dev/null || break
    sleep 0.1
  done
  echo "jackd did not start:" >&2
  cat "$pidfile.log" >&2
  exit 1
  ;;
stop)
  if [ -f "$pidfile" ]; then
    pid=$(cat "$pidfile")
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 50); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    rm -f "$pidfile"
  fi
  ;;
esac
