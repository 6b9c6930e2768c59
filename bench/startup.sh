#!/usr/bin/env bash
# Time from start to the shown window, for the program and for the smallest Qt
# window program, under Xvfb. Usage: bench/startup.sh [build-dir] [runs]
set -euo pipefail
build=${1:-build}
runs=${2:-10}
program=$build/window/quorvane
minimal=$build/bench/minimal_window
for exe in "$program" "$minimal"; do [[ -x $exe ]] || { echo "missing $exe" >&2; exit 1; }; done

if [[ -z ${DISPLAY:-} || ${STARTUP_BENCH_INNER:-} != 1 ]]; then
  # Without -noreset the server resets whenever a poll below was its last
  # client, dropping a program that is just connecting.
  exec env STARTUP_BENCH_INNER=1 xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" bash "$0" "$@"
fi

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -m 700 "$tmp/run"
mkdir -p "$tmp/config/Quorvane"
export HOME=$tmp XDG_CONFIG_HOME=$tmp/config XDG_RUNTIME_DIR=$tmp/run
# A recent reminder date, so that no question holds up the window.
printf '[General]\nLastUpdate=%s\n' "$(date +%F)" > "$tmp/config/Quorvane/Quorvane.conf"
mkdir "$tmp/bin"
printf '#!/bin/sh\nexit 0\n' > "$tmp/bin/xdg-open"
chmod +x "$tmp/bin/xdg-open"
export PATH=$tmp/bin:$PATH

# Milliseconds from start until a window with the title is mapped; gives up
# when the program ends first or after 30 seconds.
measure() {
  local exe=$1 title=$2 start end pid status=0
  start=$(date +%s%N)
  "$exe" & pid=$!
  # Poll finely: xdotool's own --sync waits in half-second steps.
  until xdotool search --onlyvisible --name "$title" > /dev/null 2>&1; do
    end=$(date +%s%N)
    if ! kill -0 "$pid" 2>/dev/null; then
      wait "$pid" || status=$?
      echo "$exe ended with status $status before its window showed" >&2
      return 1
    fi
    if (( end - start > 30000000000 )); then
      echo "no window titled \"$title\" after 30 s; visible windows:" >&2
      xdotool search --onlyvisible --name '' getwindowname %@ >&2 || true
      kill -KILL "$pid"; wait "$pid" 2>/dev/null || true
      return 1
    fi
    sleep 0.005
  done
  end=$(date +%s%N)
  kill "$pid"; wait "$pid" 2>/dev/null || true
  echo $(( (end - start) / 1000000 ))
}

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

timings() { local _; for _ in $(seq "$runs"); do measure "$@" || exit 1; done; }
ours=$(timings "$program" "Quorvane v1.0" | median)
base=$(timings "$minimal" "Minimal Window" | median)
echo "start to shown window (median of $runs): quorvane ${ours} ms, minimal Qt window ${base} ms"
awk -v a="$ours" -v b="$base" 'BEGIN { printf "ratio %.2f\n", (b > 0 ? a / b : 0) }'
