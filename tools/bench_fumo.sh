#!/usr/bin/env bash
# Runs every benchmark of build-bench/ once with the fewest iterations it allows, all at once:
# that each still starts, runs and ends cleanly (no timing is judged, so running them side by
# side does no harm). Fails when any does not, with its output.
# Usage: tools/bench_fumo.sh [build folder, default build-bench]
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$raiz/build-bench}"
export QT_QPA_PLATFORM=offscreen
# Each benchmark runs in a folder of its own (for any file it leaves), removed at the end.
pasta="$(mktemp -d)"
trap 'rm -rf "$pasta"' EXIT
declare -A pid_de
for b in "$build"/bench/bench_*; do
  [ -f "$b" ] && [ -x "$b" ] || continue
  n="$(basename "$b")"
  mkdir "$pasta/$n"
  (cd "$pasta/$n" && exec "$b" --benchmark_min_time=0 >"$pasta/$n.log" 2>&1) &
  pid_de[$n]=$!
done
if [ ${#pid_de[@]} -eq 0 ]; then
  echo "no benchmark in $build/bench"
  exit 1
fi
falhas=0
for n in $(printf '%s\n' "${!pid_de[@]}" | sort); do
  # A benchmark that stops with an error still ends its program with 0: its log tells.
  if wait "${pid_de[$n]}" && ! grep -q "ERROR OCCURRED" "$pasta/$n.log"; then
    echo "$n: ok"
  else
    cat "$pasta/$n.log"
    echo "$n: FAILED"
    falhas=1
  fi
done
exit "$falhas"
