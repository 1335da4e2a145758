#!/usr/bin/env bash
# arvore_atspi.sh: runs the program as it is built on a private virtual display, with a private
# session bus and accessibility bus, and reads its windows through AT-SPI as a screen reader does
# (arvore_atspi.py, with the system's python and pyatspi).
# Usage: arvore_atspi.sh PROGRAM CHECK       (the checks: arvore_atspi.py)
# Exit: 0 when the check holds, 1 when it does not, 77 when this machine cannot run a display
# or the buses (the reason goes to stderr).
# Needs the Debian packages xvfb dbus-daemon at-spi2-core python3-pyatspi xdotool.
set -u
SALTAR=77
case "${ARVORE_ATSPI_FASE:-}" in
  "")
    [ $# -ge 1 ] || { sed -n '2,8p' "$0" | sed 's/^# \{0,1\}//'; exit 2; }
    [ -x "$1" ] || { echo "arvore_atspi.sh: $1 is not a program" >&2; exit 1; }
    for p in Xvfb xdotool dbus-run-session /usr/libexec/at-spi-bus-launcher /usr/bin/python3; do
      command -v "$p" >/dev/null || { echo "SKIPPED: $p is missing (see the Needs line of $0)" >&2; exit $SALTAR; }
    done
    /usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
      { echo "SKIPPED: the system's python has no pyatspi (python3-pyatspi)" >&2; exit $SALTAR; }
    programa=$(realpath "$1"); shift
    script=$(realpath "$0")
    pasta=$(mktemp -d -t arvore_atspi.XXXXXX)
    # Every process this run starts carries the folder in its environment (this shell does not):
    # what outlives the run (the accessibility bus and its registry are started by the buses, not
    # by us) is found by it.
    nossos() {
      grep -lsxzF "ARVORE_ATSPI_PASTA=$pasta" /proc/[0-9]*/environ | cut -d/ -f3
    }
    # The run ends: what it started is told to end, and what is left a moment later is killed.
    acabar() {
      for p in $(nossos); do kill "$p" 2>/dev/null; done
      for _ in $(seq 1 30); do
        [ -z "$(nossos)" ] && break
        sleep 0.1
      done
      for p in $(nossos); do kill -9 "$p" 2>/dev/null; done
      rm -rf "$pasta"
    }
    # Stopped (ctest's timeout), it ends the run first: the display, the buses, the program.
    trap 'acabar; exit 1' TERM INT HUP
    # The display: the server takes a free number itself and says which (runs side by side would
    # otherwise pick the same one, and one would read the other's program). It never resets: an X
    # server resets when its last client leaves, and the clients that come before the program
    # (xdotool, the accessibility bus's launcher, pyatspi, the registry) each connect and leave;
    # one that connects before a busy server has seen the last one go is dropped in the reset, and
    # the program would end at once ("could not connect to display").
    ARVORE_ATSPI_PASTA=$pasta Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$pasta/ecra" >"$pasta/xvfb.log" 2>&1 &
    xvfb=$!
    for _ in $(seq 1 200); do
      grep -qx '[0-9][0-9]*' "$pasta/ecra" 2>/dev/null && break
      kill -0 $xvfb 2>/dev/null || break
      sleep 0.1
    done
    if ! grep -qx '[0-9][0-9]*' "$pasta/ecra" 2>/dev/null; then
      echo "SKIPPED: no virtual display here" >&2
      cat "$pasta/xvfb.log" >&2
      acabar
      exit $SALTAR
    fi
    DISPLAY=:$(cat "$pasta/ecra") ARVORE_ATSPI_PASTA=$pasta ARVORE_ATSPI_FASE=bus bash "$script" "$programa" "$@" 2>"$pasta/erros" &
    wait $!
    rc=$?
    if [ ! -e "$pasta/iniciado" ] && [ $rc -ne 0 ]; then
      # The session bus did not come up: this machine cannot run the test.
      echo "SKIPPED: no session bus here (exit $rc)" >&2
      rc=$SALTAR
    fi
    cat "$pasta/erros" >&2
    acabar
    exit $rc ;;
  bus) exec env ARVORE_ATSPI_FASE=dentro dbus-run-session -- bash "$0" "$@" ;;
esac

# Inside: a display and a private session bus. A private home and runtime folder keep the
# user's settings and sockets out; the program runs in a folder of its own.
export HOME=$ARVORE_ATSPI_PASTA/casa XDG_RUNTIME_DIR=$ARVORE_ATSPI_PASTA/run XDG_CONFIG_HOME=$ARVORE_ATSPI_PASTA/casa/.config
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$ARVORE_ATSPI_PASTA/programa" && chmod 700 "$XDG_RUNTIME_DIR"
: > "$ARVORE_ATSPI_PASTA/iniciado"
xdotool getdisplaygeometry >/dev/null 2>&1 || { echo "SKIPPED: the virtual display does not answer" >&2; exit $SALTAR; }
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
export QT_QPA_PLATFORM=xcb QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
cd "$ARVORE_ATSPI_PASTA/programa" && exec /usr/bin/python3 "$(dirname "$0")/arvore_atspi.py" "$@"
