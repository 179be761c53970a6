#!/usr/bin/env bash
# Starts Drevano on the demo well. Without a display it runs under a virtual X server.
set -euo pipefail
build=${1:-build}
well=""
# The well is passed with its full path: the program saves beside it from its own folder.
[ -f samples/demo/DEMO.dvw ] && well="$PWD/samples/demo/DEMO.dvw"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: running under xvfb-run (nothing will be visible)."
  exec xvfb-run -a "$build/src/drevano" $well
fi
exec "$build/src/drevano" $well
