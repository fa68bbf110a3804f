#!/usr/bin/env bash
# Installs what is missing, builds the game and its content, and starts it in a window.
# With --editor it starts the stage editor instead.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh

vq_install_deps
vq_configure_and_build build

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "play.sh: no display to open the window on (DISPLAY and WAYLAND_DISPLAY are unset)." >&2
  exit 1
fi
cd build/game
if [ "${1:-}" = "--editor" ]; then
  shift
  exec ./valnesta-editor "$@"
fi
exec ./valnesta "$@"
