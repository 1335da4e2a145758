#!/usr/bin/env bash
# Installs what is missing, builds the tests with AddressSanitizer and
# UndefinedBehaviorSanitizer, runs a short fuzz pass over the readers of outside input
# and then every test on Qt's offscreen platform.
set -euo pipefail
raiz="$(cd "$(dirname "$0")" && pwd)"
"$raiz/tools/instalar.sh"
cd "$raiz"
cmake --preset test >/dev/null
cmake --build build-test
"$raiz/tools/fuzz.sh" 20
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0
ctest --test-dir build-test --output-on-failure -j "$(nproc)"
