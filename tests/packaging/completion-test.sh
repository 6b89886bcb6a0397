#!/usr/bin/env bash
# Checks the bash completion of sonvira-cli against the program itself: every
# command and option its --help shows is offered, option values are the method
# numbers, the formats or directories, operands directories or files. The zsh
# completion must offer the same words, and zsh's own file completion where
# bash offers directories or files.
# Usage: completion-test.sh SONVIRA_CLI BASH_COMPLETION ZSH_COMPLETION
set -euo pipefail
cli=$1 bash_completion=$2 zsh_completion=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Outside a real completion compopt refuses to work; its effect (quoting file
# names) is not what is checked here.
compopt() { :; }
# shellcheck source=/dev/null
source "$bash_completion"

# The words offered for the command line "$@" (the last word being completed).
offered() {
  COMP_WORDS=(sonvira-cli "$@")
  COMP_CWORD=$#
  COMPREPLY=()
  _sonvira_cli
  printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort
}
expect_includes() { # WHAT LIST WORD...
  local what=$1 list=$2 word
  shift 2
  for word in "$@"; do
    grep -qxe "$word" <<<"$list" || fail "$what does not offer '$word' (offers: $(echo $list))"
  done
}
expect_equal() { # WHAT LIST EXPECTED
  [ "$2" = "$3" ] || fail "$1 offers '$(echo $2)', not '$(echo $3)'"
}

# The synopsis lines of --help, one per command with its continuation lines.
synopsis=$("$cli" --help | sed -n '/^Usage:/,/^$/p' | sed '1d; $d' |
  awk '/^ *sonvira-cli / {if (line) print line; line = $0; next} {line = line " " $0} END {print line}')
commands=$(grep -oE '^ *sonvira-cli [a-z]+' <<<"$synopsis" | awk '{print $2}')
[ -n "$commands" ] || fail "no commands found in --help"
expect_includes "the first word" "$(offered '')" $commands --help --version

for command in $commands; do
  options=$(grep -E "^ *sonvira-cli $command( |$)" <<<"$synopsis" | grep -oE -- '--[a-z][a-z-]*' || true)
  expect_includes "'$command --'" "$(offered "$command" --)" $options --help
done

methods=$("$cli" methods | cut -f1 | grep '^[0-9]' | LC_ALL=C sort)
expect_equal "'run --method'" "$(offered run --method '')" "$methods"
expect_equal "'run --format'" "$(offered run --format '')" "$(printf '%s\n' json table)"
expect_equal "'info --format'" "$(offered info --format '')" "$(printf '%s\n' json text)"
expect_equal "'run --filter'" "$(offered run --filter '')" ""

mkdir -p "$work/tree/Album One" "$work/tree/Album Two"
touch "$work/tree/song.mp3"
directories=$(printf '%s\n' "$work/tree/Album One" "$work/tree/Album Two")
expect_equal "'run --move-to'" "$(offered run --move-to "$work/tree/")" "$directories"
expect_equal "'run DIRECTORY'" "$(offered run --method 3 "$work/tree/")" "$directories"
expect_includes "'info FILE'" "$(offered info "$work/tree/")" "$work/tree/song.mp3" "$work/tree/Album One"
expect_includes "'apply PLAN'" "$(offered apply "$work/tree/")" "$work/tree/song.mp3"
expect_includes "'run --plan'" "$(offered run --plan "$work/tree/")" "$work/tree/song.mp3"

# zsh: compadd and _files, which work only inside zsh's completion, stand in
# as functions that print what they are given.
zsh_offered() {
  zsh -f -c 'compadd() { [[ $1 == -- ]] && shift; print -l -- "$@" }; _files() { print -- "_files $*" }
             words=("$@"); CURRENT=$#; source "$0"' "$zsh_completion" sonvira-cli "$@" | LC_ALL=C sort
}
expect_equal "zsh's first word" "$(zsh_offered '')" "$(offered '')"
for command in $commands; do
  expect_equal "zsh's '$command --'" "$(zsh_offered "$command" --)" "$(offered "$command" --)"
done
expect_equal "zsh's 'run --method'" "$(zsh_offered run --method '')" "$methods"
expect_equal "zsh's 'info --format'" "$(zsh_offered info --format '')" "$(offered info --format '')"
expect_equal "zsh's 'run --move-to'" "$(zsh_offered run --move-to '')" "_files -/"
expect_equal "zsh's 'info FILE'" "$(zsh_offered info '')" "_files "
echo "completion offers every command and option of --help"
