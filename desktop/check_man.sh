#!/bin/sh
# The man page and `zorvi --help` name the same options.
set -u
zorvi=$1 page=$2
help=$("$zorvi" --help | grep -o -- '--[a-z][a-z-]*' | sort -u)
man=$(grep -o -- '\\-\\-[a-z][a-z\\-]*' "$page" | sed 's/\\//g' | sort -u)
if [ "$help" != "$man" ]; then
    echo "--help and the man page disagree (< --help only, > man page only):"
    echo "$help" > "$page.help"; echo "$man" > "$page.man"
    diff "$page.help" "$page.man" | grep '^[<>]'
    rm -f "$page.help" "$page.man"
    exit 1
fi
echo "$(echo "$help" | wc -l) options in both"
