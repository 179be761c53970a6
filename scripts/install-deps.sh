#!/usr/bin/env bash
# Installs the Debian packages that Drevano builds and tests with, only those missing.
# Safe to run twice; runs as root (CI) or through sudo when a user runs it.
set -euo pipefail

packages=(
  # build
  cmake ninja-build g++ ccache lld
  # sanitizer and fuzzing builds (make sanitize, make fuzz)
  clang
  # the program
  qt6-base-dev qt6-image-formats-plugins libgif-dev libtiff-dev libzip-dev libcups2-dev
  fonts-liberation2 fonts-dejavu-core
  # tests and benchmarks
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth
  # independent peers and file checkers used by the tests
  libmodbus-dev python3-pymodbus python3-serial python3-serial-asyncio socat poppler-utils qpdf
  unzip imagemagick xdotool
  # a print service of the tests' own (cupsd, lpadmin, cupsreject) for real print queues
  cups-daemon cups-client
)

# The LAS export tests read their files back with las-js, pinned by the lock file beside it.
lasjs_dir="$(dirname "$0")/../tests/las/lasjs"
if [ ! -d "$lasjs_dir/node_modules/las-js" ] && command -v npm >/dev/null; then
  (cd "$lasjs_dir" && npm ci --no-audit --no-fund --loglevel=error)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
# Another apt (an unattended upgrade, a second build) may hold the dpkg lock: wait for it.
wait_lock=(-o DPkg::Lock::Timeout=600)
$sudo apt-get "${wait_lock[@]}" update -q
$sudo apt-get "${wait_lock[@]}" install -y -q --no-install-recommends "${missing[@]}"
