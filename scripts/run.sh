#!/usr/bin/env bash
# Installs what is missing, builds and starts the planner. Without a display
# (no $DISPLAY or $WAYLAND_DISPLAY) it runs inside a virtual X server.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x800x24" ./build/viva-vizizav
fi
exec ./build/viva-vizizav
