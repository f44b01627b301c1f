#!/bin/sh
# Installs the build into a fresh prefix and checks that exactly the desktop build's files land
# there, the icons at their sizes, and that the installed binary runs.
set -u
cmake=$1 build=$2 id=$3 bindir=$4 datadir=$5 mandir=$6 sizes=$7 version_prefix=$8
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail=0
bad() { echo "FAIL: $*"; fail=1; }

"$cmake" --install "$build" --prefix "$prefix" > "$prefix.log" 2>&1 || { cat "$prefix.log"; rm -f "$prefix.log"; exit 1; }
rm -f "$prefix.log"

expected="$bindir/zorvi
$datadir/applications/$id.desktop
$datadir/metainfo/$id.metainfo.xml
$datadir/icons/hicolor/scalable/apps/$id.svg
$mandir/man6/zorvi.6"
for s in $sizes; do expected="$expected
$datadir/icons/hicolor/${s}x${s}/apps/$id.png"; done
expected=$(echo "$expected" | sort)
landed=$(cd "$prefix" && find . -type f | sed 's|^\./||' | sort)
if [ "$landed" != "$expected" ]; then
    bad "the installed files differ from the expected ones"
    echo "$expected" > "$prefix/.want"; echo "$landed" > "$prefix/.got"
    diff "$prefix/.want" "$prefix/.got" | sed 's/^/    /'
fi
for f in $expected; do [ -s "$prefix/$f" ] || bad "$f is empty"; done

# A PNG's header holds its width and height as big-endian numbers at bytes 16 to 23.
for s in $sizes; do
    png="$prefix/$datadir/icons/hicolor/${s}x${s}/apps/$id.png"
    [ -f "$png" ] || continue
    dims=$(od -An -tu1 -j16 -N8 "$png" | awk '{ print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8 }')
    [ "$dims" = "${s}x${s}" ] || bad "the ${s}x${s} icon is $dims"
done

out=$("$prefix/$bindir/zorvi" --version) || bad "the installed zorvi --version failed"
case "$out" in "$version_prefix"*) ;; *) bad "the installed zorvi --version printed '$out'" ;; esac
grep -q "^Icon=$id\$" "$prefix/$datadir/applications/$id.desktop" || bad "the launcher entry does not name the icon $id"

[ $fail -eq 0 ] && echo "installed and checked in $prefix"
exit $fail
