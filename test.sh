#!/usr/bin/env bash
# Installs what is missing, builds the tests with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs them all on Qt's offscreen platform.
set -euo pipefail
raiz="$(cd "$(dirname "$0")" && pwd)"
"$raiz/tools/instalar.sh"
cd "$raiz"
cmake --preset test >/dev/null
cmake --build build-test
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0
ctest --test-dir build-test --output-on-failure -j "$(nproc)"
