#!/bin/sh
# A second zorvi on a data directory that a running one holds quits with a clear message and
# leaves the store alone. Usage: second_instance_test.sh ZORVI WORKDIR
set -u
zorvi=$1
dir=$2/second-instance-data
rm -rf "$dir" && mkdir -p "$dir"
printf '{"Zorvi_Gold": 7}\n' > "$dir/prefs.json"
# flock(1) holds the lock the way a first running instance does.
flock "$dir/prefs.json.lock" "$zorvi" --headless --frames 5 --data-dir "$dir" 2> "$dir/err.txt"
rc=$?
cat "$dir/err.txt"
[ $rc -eq 1 ] || { echo "expected exit code 1, got $rc"; exit 1; }
grep -q "another Zorvi is already running" "$dir/err.txt" || { echo "no clear message"; exit 1; }
[ "$(cat "$dir/prefs.json")" = '{"Zorvi_Gold": 7}' ] || { echo "the store was changed"; exit 1; }
# Once the first one is gone, the directory opens normally.
"$zorvi" --headless --frames 5 --data-dir "$dir" 2> /dev/null || { echo "a lone run failed"; exit 1; }
echo "second instance refused, lone run fine"
