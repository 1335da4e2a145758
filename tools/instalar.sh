#!/usr/bin/env bash
# Installs the Debian packages the program and its tests need, when they are missing.
# Usage: tools/instalar.sh [extra packages...]
set -euo pipefail

pacotes=(build-essential cmake ninja-build ccache qt6-base-dev qt6-base-private-dev libgl-dev pkg-config libxcb1-dev libgtest-dev libgmock-dev libbenchmark-dev
         clang libclang-rt-14-dev xvfb xauth dbus-daemon at-spi2-core python3-pyatspi xdotool fonts-wine fonts-liberation2 "$@")

em_falta=()
for p in "${pacotes[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || em_falta+=("$p")
done
[ ${#em_falta[@]} -eq 0 ] && exit 0

echo "A instalar: ${em_falta[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${em_falta[@]}"
