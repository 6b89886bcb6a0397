#!/bin/sh
# Writes the manual page of PROGRAM, compressed as Debian installs them, from
# the program's own --help and --version output and the further sections in
# SECTIONS, so that the page always lists the options the program takes.
# Usage: make-manpage.sh PROGRAM SUMMARY SECTIONS OUTPUT.1.gz
set -eu
program=$1 summary=$2 sections=$3 output=$4
name=$(basename "$program")
version=$("$program" --version)
# A fixed date when SOURCE_DATE_EPOCH asks for a reproducible build.
date=$(date -u ${SOURCE_DATE_EPOCH:+-d "@$SOURCE_DATE_EPOCH"} +%Y-%m-%d)
help=$("$program" --help)
printf '%s\n' "$help" |
  awk -v name="$name" -v summary="$summary" -v version="$version" -v date="$date" -v sections="$sections" \
    -f "$(dirname "$0")/synopsis.awk" -f "$(dirname "$0")/help2roff.awk" > "$output.roff"
gzip -9n < "$output.roff" > "$output.tmp"
rm "$output.roff"
mv "$output.tmp" "$output"
