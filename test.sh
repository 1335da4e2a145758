#!/usr/bin/env bash
# Installs what is missing, builds the tests with AddressSanitizer and
# UndefinedBehaviorSanitizer, the program as it ships (release) and the benchmarks, runs a
# short fuzz pass over the readers of outside input, every benchmark once with the fewest
# iterations (a smoke test: no timing is judged), then every test on Qt's offscreen platform.
# Every build checks the includes of each folder against the layering.
set -euo pipefail
raiz="$(cd "$(dirname "$0")" && pwd)"
"$raiz/tools/instalar.sh"
cd "$raiz"
cmake --preset test >/dev/null
cmake --build build-test
# The release program and the benchmarks compile src/ alike: with ccache the second build takes
# the first one's objects.
lancador=()
if command -v ccache >/dev/null; then
  export CCACHE_BASEDIR="$raiz" CCACHE_NOHASHDIR=1
  lancador=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake --preset release "${lancador[@]}" >/dev/null
cmake --build build
cmake --preset bench "${lancador[@]}" >/dev/null
cmake --build build-bench
"$raiz/tools/fuzz.sh" 20
"$raiz/tools/bench_fumo.sh"
# The tests last, so that their summary closes the output.
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0
ctest --test-dir build-test --output-on-failure --no-label-summary -j "$(nproc)"
