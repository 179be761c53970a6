#!/usr/bin/env bash
# Starts Drevano on the demo well. Without a display it runs under a virtual X server.
set -euo pipefail
build=${1:-build}
well=()
# The demo well lives in the program's data folder, where drilling mode works on it in place:
# the first start puts it there and opens it. Every later start names no well, as a logger's
# start does: the program opens the well it was left with from its start-up file, in drilling
# mode when it was left drilling (a well named on the command line never opens drilling).
# The sample kept with the sources never changes.
data=$("$build/src/drevano" --data-folder)
data=${data%/}
if [ -f samples/demo/DEMO.dvw ] && [ ! -f "$data/startup.ini" ]; then
  if [ ! -f "$data/DEMO.dvw" ]; then
    mkdir -p "$data"
    # Earlier starts kept their copy in ".../drevano/demo": it moves in with its edits.
    earlier="${XDG_DATA_HOME:-$HOME/.local/share}/drevano/demo"
    if [ -f "$earlier/DEMO.dvw" ]; then
      mv "$earlier"/DEMO* "$data/"
    else
      cp samples/demo/* "$data/"
    fi
  fi
  well=("$data/DEMO.dvw")
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: running under xvfb-run (nothing will be visible)."
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$build/src/drevano" "${well[@]}"
fi
exec "$build/src/drevano" "${well[@]}"
