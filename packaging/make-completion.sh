#!/bin/sh
# Writes the bash or zsh completion of sonvira-cli from the program's own
# --help (its commands, options and their values) and its list of rename
# methods, so that completion always offers what the program takes.
# Usage: make-completion.sh PROGRAM bash|zsh OUTPUT
set -eu
program=$1 shell=$2 output=$3
name=$(basename "$program")
help=$("$program" --help)
methods=$("$program" methods | cut -f1 | grep "^[0-9]" | tr '\n' ' ')
body=$(printf '%s\n' "$help" | awk -v name="$name" -v methods="${methods% }" -f "$(dirname "$0")/synopsis.awk" -f "$(dirname "$0")/completion.awk")

case $shell in
bash)
  cat > "$output.tmp" <<END
# bash completion for $name, generated from '$name --help'.
_sonvira_cli_words() { mapfile -t COMPREPLY < <(compgen -W "\$1" -- "\$cur"); }
_sonvira_cli_directories() { compopt -o filenames; mapfile -t COMPREPLY < <(compgen -d -- "\$cur"); }
_sonvira_cli_files() { compopt -o filenames; mapfile -t COMPREPLY < <(compgen -f -- "\$cur"); }

_sonvira_cli()
{
    local cur=\${COMP_WORDS[COMP_CWORD]} prev=\${COMP_WORDS[COMP_CWORD-1]}
    local position=\$COMP_CWORD command=\${COMP_WORDS[1]}
    COMPREPLY=()
$body
}
complete -F _sonvira_cli $name
END
  ;;
zsh)
  cat > "$output.tmp" <<END
#compdef $name
# zsh completion for $name, generated from '$name --help'.
_sonvira_cli_words() { compadd -- \${=1} }
_sonvira_cli_directories() { _files -/ }
_sonvira_cli_files() { _files }

_$name()
{
    local cur=\${words[CURRENT]} prev=\${words[CURRENT-1]}
    local position=\$((CURRENT - 1)) command=\${words[2]}
$body
}

_$name "\$@"
END
  ;;
*)
  echo "make-completion.sh: shell is bash or zsh, not '$shell'" >&2
  exit 2
  ;;
esac
mv "$output.tmp" "$output"
