#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) in build-fuzz/ and runs each one for a bounded time, all at
# once, over its seed corpus. Fails when any target finds an input that breaks it; the input
# is left in build-fuzz/achados/ (keep it in tests/fuzz/corpus/<target>/ once fixed).
# Usage: tools/fuzz.sh [seconds per target, default 20] [target names, default all]
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
segundos="${1:-20}"
shift || true

"$raiz/tools/instalar.sh"

build="$raiz/build-fuzz"
CC=clang CXX=clang++ cmake -S "$raiz/tests/fuzz" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build"

if [ $# -gt 0 ]; then
  alvos=("$@")
else
  alvos=()
  for f in "$raiz"/tests/fuzz/fuzz_*.cpp; do
    n="$(basename "$f" .cpp)"
    alvos+=("${n#fuzz_}")
  done
fi

mkdir -p "$build/achados" "$build/registos"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export ASAN_OPTIONS="detect_leaks=1"
pids=()
for a in "${alvos[@]}"; do
  mkdir -p "$build/corpus/$a" "$raiz/tests/fuzz/corpus/$a"
  # New inputs go to build-fuzz/corpus/<target>; the seeds in the tree are only read.
  "$build/fuzz_$a" -max_total_time="$segundos" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$build/achados/$a-" "$build/corpus/$a" "$raiz/tests/fuzz/corpus/$a" \
    >"$build/registos/$a.log" 2>&1 &
  pids+=($!)
done

falhas=0
for i in "${!alvos[@]}"; do
  a="${alvos[$i]}"
  if wait "${pids[$i]}"; then
    execucoes="$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/registos/$a.log")"
    por_seg="$(sed -n 's/^stat::average_exec_per_sec: *//p' "$build/registos/$a.log")"
    echo "fuzz_$a: ok, ${execucoes:-?} executions (${por_seg:-?}/s)"
  else
    falhas=1
    echo "fuzz_$a: FINDING, see $build/registos/$a.log"
    grep -E -A3 '^FALHOU|^SUMMARY|^==[0-9]+==ERROR' "$build/registos/$a.log" | head -20 || true
    ls "$build/achados/$a-"* 2>/dev/null || true
  fi
done
exit "$falhas"
