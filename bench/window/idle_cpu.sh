#!/bin/sh
# idle_cpu.sh GAME [SECONDS]: opens the game's window under a virtual X server (xvfb-run) on a
# fresh per-user folder, lets start-up settle for 3 s, then prints the share of one core that the
# window used while it sat on the agreement form for SECONDS (default 10).
set -eu
game=$(realpath "$1")
seconds=${2:-10}
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
HOME="$home" XDG_DATA_HOME="$home/data" xvfb-run -a -s "-screen 0 1280x1024x24" "$game" >"$home/out.log" 2>&1 &
runner=$!
pid=
for _ in $(seq 50); do
  pid=$(pgrep -n -P "$runner" -f "$game" || true)
  [ -z "$pid" ] && for child in $(pgrep -P "$runner" || true); do pid=$(pgrep -n -P "$child" -f "$game" || true); [ -n "$pid" ] && break; done
  [ -n "$pid" ] && break
  sleep 0.1
done
[ -n "$pid" ] || { echo "idle_cpu: the game did not start" >&2; cat "$home/out.log" >&2; exit 1; }
sleep 3
hz=$(getconf CLK_TCK)
before=$(ticks "$pid")
sleep "$seconds"
after=$(ticks "$pid")
kill "$pid"
wait "$runner" || true
awk -v a="$after" -v b="$before" -v hz="$hz" -v s="$seconds" \
  'BEGIN { printf "idle window on the agreement: %.2f of one core over %d s (goal under 0.50)\n", (a - b) / hz / s, s }'
