#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
# Usage: ./run.sh [FOLDER]   (the program's files go to FOLDER, or to jogo/ here)
set -euo pipefail
raiz="$(cd "$(dirname "$0")" && pwd)"
"$raiz/tools/instalar.sh"
cmake --preset release -S "$raiz" >/dev/null
cmake --build "$raiz/build" --target lumevanta

pasta="${1:-$raiz/jogo}"
mkdir -p "$pasta"
cd "$pasta"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting the program under xvfb-run."
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$raiz/build/lumevanta"
fi
exec "$raiz/build/lumevanta"
