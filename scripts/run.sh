#!/usr/bin/env bash
# Starts Drevano on the demo well. Without a display it runs under a virtual X server.
set -euo pipefail
build=${1:-build}
well=""
# The demo well is opened from a copy in the user's data folder, so the program's saves beside
# the well never change the sample kept with the sources; a copy made earlier keeps its edits.
if [ -f samples/demo/DEMO.dvw ]; then
  demo="${XDG_DATA_HOME:-$HOME/.local/share}/drevano/demo"
  if [ ! -f "$demo/DEMO.dvw" ]; then
    mkdir -p "$demo"
    cp samples/demo/* "$demo/"
  fi
  well="$demo/DEMO.dvw"
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: running under xvfb-run (nothing will be visible)."
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$build/src/drevano" $well
fi
exec "$build/src/drevano" $well
