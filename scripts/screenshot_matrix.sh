#!/bin/sh
# Writes the screenshot matrix (every window size, device class and language of the idiom game and
# the shared screens) into a folder for review: scripts/screenshot_matrix.sh [DIR] [--only TEXT].
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/build/screens}
[ $# -gt 0 ] && shift
[ -f "$root/build/CMakeCache.txt" ] || make -C "$root" build
cmake --build "$root/build" --target zorvi_screens -j "${JOBS:-4}"
mkdir -p "$out"
# Each run overwrites its own pictures; a run with --only leaves the others in place.
ALSOFT_DRIVERS=null SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$root/build/zorvi_screens" --out "$out" "$@"
