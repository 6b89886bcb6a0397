#!/usr/bin/env bash
# Runs every fuzzer for a set time, one after the other with one worker each.
# Each starts from a scratch corpus under the build directory, seeded from
# fuzz/corpus/<target> and kept between runs, so the repository's seeds stay
# small. A failure stops the run; the input is kept in the build directory
# and belongs under tests/data/fuzz-regressions/<target>/ once fixed.
#
# usage: fuzz/run-fuzzers.sh BUILD_DIR SECONDS_PER_FUZZER
set -euo pipefail

build=$1
seconds=$2
here=$(cd "$(dirname "$0")" && pwd)

# target and the longest input it is given: a tag body, a whole tag, a file past the
# first-frame search limit (10240 bytes after the tag) with room for a
# trailer, a search block, a trailer with bytes before it, a tag's texts and
# a pattern, a name and a pattern, a plan file of a few lines, a small FLAC,
# Ogg or MP4 file, a code page's text.
targets=(
  "id3v2_frames 4096"
  "id3v2_tag 4096"
  "audio_info 16384"
  "mpeg_frame 1024"
  "id3v1_roundtrip 512"
  "name_parts 512"
  "name_pattern 1024"
  "wildcard 4096"
  "plan_reader 4096"
  "format_reader 16384"
  "code_pages 1024"
)

for entry in "${targets[@]}"; do
  read -r name max_len <<<"$entry"
  corpus=$build/fuzz/corpus/$name
  artifacts=$build/fuzz/artifacts/$name
  mkdir -p "$corpus" "$artifacts"
  for seed in "$here/corpus/$name"/*; do
    [ -e "$corpus/${seed##*/}" ] || cp "$seed" "$corpus/"
  done
  echo "== fuzz_$name: ${seconds}s, inputs up to $max_len bytes"
  # No input may take seconds (-timeout) or one allocation beyond what a
  # file of max_len bytes could justify (-malloc_limit_mb).
  if ! "$build/fuzz/fuzz_$name" "$corpus" -max_total_time="$seconds" -max_len="$max_len" \
      -timeout=5 -malloc_limit_mb=64 -rss_limit_mb=1024 -print_final_stats=1 \
      -artifact_prefix="$artifacts/" 2>"$build/fuzz/$name.log"; then
    tail -n 60 "$build/fuzz/$name.log" >&2
    echo "fuzz_$name failed; the input is in $artifacts/" >&2
    exit 1
  fi
  grep -E '^#[0-9]+[[:space:]]+DONE|^stat::(number_of_executed_units|peak_rss_mb)' "$build/fuzz/$name.log" || true
done
