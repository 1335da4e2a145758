#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) in build-fuzz/ and runs each one for a bounded time, all at
# once, over its seed corpus. Fails when any target finds an input that breaks it; the input
# is left in build-fuzz/achados/ (keep it in tests/fuzz/corpus/<target>/ once fixed).
# Usage: tools/fuzz.sh [seconds per target, default 20] [target names, default all]
# FUZZ_PROCESSOS=n runs n processes per target (long runs); FUZZ_MAX_LEN caps input sizes.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
segundos="${1:-20}"
shift || true
processos="${FUZZ_PROCESSOS:-1}"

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

opcoes=(-max_total_time="$segundos" -timeout=10 -print_final_stats=1)
if [ -n "${FUZZ_MAX_LEN:-}" ]; then opcoes+=(-max_len="$FUZZ_MAX_LEN"); fi
mkdir -p "$build/achados" "$build/registos"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# A smaller quarantine and no fill of new blocks make runs two to three times faster.
export ASAN_OPTIONS="detect_leaks=1:malloc_context_size=4:quarantine_size_mb=32:max_malloc_fill_size=0"
declare -A pid_de
for a in "${alvos[@]}"; do
  mkdir -p "$build/corpus/$a" "$raiz/tests/fuzz/corpus/$a"
  rm -f "$build/registos/$a".*.log
  for p in $(seq 1 "$processos"); do
    # New inputs go to build-fuzz/corpus/<target>; the seeds in the tree are only read.
    "$build/fuzz_$a" "${opcoes[@]}" -artifact_prefix="$build/achados/$a-" \
      "$build/corpus/$a" "$raiz/tests/fuzz/corpus/$a" >"$build/registos/$a.$p.log" 2>&1 &
    pid_de["$a.$p"]=$!
  done
done

falhas=0
for a in "${alvos[@]}"; do
  execucoes=0
  achou=0
  for p in $(seq 1 "$processos"); do
    registo="$build/registos/$a.$p.log"
    if wait "${pid_de[$a.$p]}"; then
      n="$(sed -n 's/^stat::number_of_executed_units: *//p' "$registo")"
      execucoes=$((execucoes + ${n:-0}))
    else
      achou=1
      echo "fuzz_$a: FINDING, see $registo"
      grep -E -A3 '^FALHOU|^SUMMARY|^==[0-9]+==ERROR' "$registo" | head -20 || true
    fi
  done
  if [ "$achou" -eq 0 ]; then
    echo "fuzz_$a: ok, $execucoes executions in ${segundos} s ($processos process(es))"
  else
    falhas=1
    ls "$build/achados/$a-"* 2>/dev/null || true
  fi
done
exit "$falhas"
