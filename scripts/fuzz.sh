#!/usr/bin/env bash
# Runs every libFuzzer binary for a while. Usage: fuzz.sh BIN_DIR CORPUS_DIR [SECONDS_PER_TARGET]
# Each target starts from its saved inputs (CORPUS_DIR/<target>/) and grows a working corpus
# under BIN_DIR/../work/; an input that breaks a target is written into CORPUS_DIR/<target>/,
# where `make test` replays it from then on. Exit 1 when any target broke.
set -uo pipefail
bin=$1
corpus=$2
seconds=${3:-60}
work=$bin/../work
failed=()
for target in "$bin"/*_fuzz; do
  name=$(basename "$target")
  mkdir -p "$work/$name" "$corpus/$name"
  echo "== $name: $seconds s"
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    "$target" "$work/$name" "$corpus/$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=8192 -artifact_prefix="$corpus/$name/" -print_final_stats=1 2> "$work/$name.log"
  rc=$?
  grep -E "^stat::number_of_executed_units|^stat::new_units_added" "$work/$name.log" | sed 's/^/   /'
  if [ $rc -ne 0 ]; then
    failed+=("$name")
    grep -E "ERROR|SUMMARY|fuzz property|Test unit written" "$work/$name.log" | head -5 | sed 's/^/   /'
  fi
done
if [ ${#failed[@]} -ne 0 ]; then
  echo "broken: ${failed[*]} (inputs kept in $corpus/<target>/; logs in $work/)"
  exit 1
fi
echo "no target broke"
