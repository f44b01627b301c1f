#!/usr/bin/env bash
# The long torture run of `make soak`, on a sanitizer build: the monkey over every registered game
# and the dashboard (one process per device class, side by side), then 10,000 kills during saves.
# Usage: soak.sh BUILD_DIR EVENTS SEED [KILLS]
set -uo pipefail
build=$1
events=${2:-5000}
seed=${3:-1}
kills=${4:-10000}
export ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export ALSOFT_DRIVERS=null SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
logs=$build/soak-logs
mkdir -p "$logs"
pids=()
for device in PhonePortrait PhoneLandscape TV; do
  "$build/zorvi_soak" --device "$device" --events "$events" --seed "$seed" > "$logs/$device.log" 2>&1 &
  pids+=($!)
done
failed=0
for i in "${!pids[@]}"; do
  wait "${pids[$i]}" || failed=1
done
cat "$logs"/*.log | grep -E "^(ok|FAIL|     )|ERROR: |runtime error|SUMMARY" || true
"$build/engine/prefs_kill_test" --kills "$kills" || failed=1
if [ $failed -ne 0 ]; then
  echo "soak failed: see $logs/ (each failure prints its replay command)"
  exit 1
fi
echo "soak passed"
