#!/usr/bin/env bash
# Builds the Debian package from the build and checks it: its files, the
# dependencies dpkg-shlibdeps found, and no error or warning from lintian.
# Usage: deb-test.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" ||
  { cat "$work/cpack.log" >&2; fail "cpack failed"; }
packages=("$work"/sonvira_*.deb)
[ ${#packages[@]} -eq 1 ] && [ -f "${packages[0]}" ] || fail "cpack made no sonvira_*.deb"
deb=${packages[0]}

echo "== $(basename "$deb")"
dpkg-deb --info "$deb"
echo "== contents"
dpkg-deb --contents "$deb"

files=$(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ {print $NF}' | sed 's|^\./||' | LC_ALL=C sort)
for file in usr/bin/sonvira usr/bin/sonvira-cli usr/share/sonvira/Sonvira.html \
  usr/share/sonvira/Sonvira.de.html usr/share/sonvira/Sonvira.es.html usr/share/sonvira/Sonvira.fr.html \
  usr/share/sonvira/Sonvira.ja.html usr/share/sonvira/Sonvira.pl.html usr/share/sonvira/Sonvira.ru.html \
  usr/share/applications/sonvira.desktop usr/share/icons/hicolor/scalable/apps/sonvira.svg \
  usr/share/metainfo/com.quorvel.sonvira.metainfo.xml usr/share/man/man1/sonvira.1.gz \
  usr/share/man/man1/sonvira-cli.1.gz usr/share/bash-completion/completions/sonvira-cli \
  usr/share/doc/sonvira/copyright usr/share/doc/sonvira/changelog.gz; do
  grep -qx "$file" <<<"$files" || fail "the package lacks /$file"
done
grep -v '^usr/' <<<"$files" && fail "the package has files outside /usr"

depends=$(dpkg-deb --field "$deb" Depends)
for library in libc6 libstdc++6 libqt6widgets6; do
  grep -q "\<$library\>" <<<"$depends" || fail "Depends lacks $library (dpkg-shlibdeps): $depends"
done

echo "== lintian"
status=0
lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 || status=$?
grep -v 'running with root privileges' "$work/lintian.log" || true
[ "$status" -eq 0 ] || fail "lintian reports errors or warnings"
