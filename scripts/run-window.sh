#!/usr/bin/env bash
# Starts the window from a build directory; DIR, when given, is handed to it
# as its command-line argument.
set -euo pipefail
build_dir=$1
dir=${2:-}
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display is available to open the window; use $build_dir/cli/sonvira-cli (see --help) instead." >&2
  exit 1
fi
if [ -n "$dir" ]; then
  exec "$build_dir/ui/sonvira" "$dir"
fi
exec "$build_dir/ui/sonvira"
