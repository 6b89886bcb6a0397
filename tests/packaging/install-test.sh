#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks it as a Linux
# installation: the file layout, the desktop entry, icon and AppStream
# metadata (each passed by its own validator), manual pages that name every
# option of --help (and, for sonvira-cli, every rename method), and that the installed window opens its help page from
# share/sonvira, in the desktop's language.
# Usage: install-test.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

# Executables in bin/, architecture-independent data under share/, nothing else.
expected="bin/sonvira
bin/sonvira-cli
share/applications/sonvira.desktop
share/bash-completion/completions/sonvira-cli
share/doc/sonvira/changelog.gz
share/doc/sonvira/copyright
share/icons/hicolor/scalable/apps/sonvira.svg
share/man/man1/sonvira-cli.1.gz
share/man/man1/sonvira.1.gz
share/metainfo/com.quorvel.sonvira.metainfo.xml
share/sonvira/Sonvira.de.html
share/sonvira/Sonvira.es.html
share/sonvira/Sonvira.fr.html
share/sonvira/Sonvira.html
share/sonvira/Sonvira.ja.html
share/sonvira/Sonvira.pl.html
share/sonvira/Sonvira.ru.html
share/sonvira/translations/sonvira_de.qm
share/sonvira/translations/sonvira_es.qm
share/sonvira/translations/sonvira_fr.qm
share/sonvira/translations/sonvira_ja.qm
share/sonvira/translations/sonvira_pl.qm
share/sonvira/translations/sonvira_ru.qm
share/zsh/vendor-completions/_sonvira-cli"
actual=$(cd "$prefix" && find . -type f -printf '%P\n' | LC_ALL=C sort)
if [ "$actual" != "$expected" ]; then
  diff <(echo "$expected") <(echo "$actual") >&2 || true
  fail "the installed files differ from the layout (- expected, + installed)"
fi

# The desktop entry: valid, its program and icon installed, one main category
# (Audio and Video belong to AudioVideo).
entry=$prefix/share/applications/sonvira.desktop
desktop-file-validate "$entry" || fail "desktop-file-validate rejects $entry"
icon=$(sed -n 's/^Icon=//p' "$entry")
[ -f "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no icon '$icon' installed"
program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
[ -x "$prefix/bin/$program" ] || fail "the entry starts '$program', which is not installed"
main=$(sed -n 's/^Categories=//p' "$entry" | tr ';' '\n' | sed 's/^Audio$/AudioVideo/; s/^Video$/AudioVideo/' |
  grep -xE 'AudioVideo|Development|Education|Game|Graphics|Network|Office|Science|Settings|System|Utility' |
  sort -u | wc -l)
[ "$main" -eq 1 ] || fail "the entry has $main main categories, not one"

# The entry and the metadata speak each language the window speaks.
languages="de es fr ja pl ru"
for lang in $languages; do
  for key in Name GenericName Comment Keywords; do
    grep -q "^$key\[$lang\]=." "$entry" || fail "the entry has no $key[$lang]"
  done
done

# AppStream: valid without the network, naming the installed entry and icon.
metainfo=$prefix/share/metainfo/com.quorvel.sonvira.metainfo.xml
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects $metainfo"
launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo")
[ -f "$prefix/share/applications/$launchable" ] || fail "the metadata launches '$launchable', which is not installed"
grep -q "<icon type=\"stock\">$icon</icon>" "$metainfo" || fail "the metadata does not name the icon '$icon'"
for lang in $languages; do
  for element in name summary p; do
    grep -q "<$element xml:lang=\"$lang\">" "$metainfo" || fail "the metadata has no $element in '$lang'"
  done
done

# Manual pages: formatted without a warning, naming every option of --help.
for program in sonvira sonvira-cli; do
  page=$prefix/share/man/man1/$program.1.gz
  text=$(LC_ALL=C MANWIDTH=200 man --warnings -l "$page" 2>"$work/warnings")
  [ ! -s "$work/warnings" ] || { cat "$work/warnings" >&2; fail "$page has formatting warnings"; }
  options=$("$prefix/bin/$program" --help | grep -oE '(^|[][ |])--?[a-z][a-z-]*' | sed 's/^[][ |]//' | sort -u)
  [ -n "$options" ] || fail "no options found in $program --help"
  for option in $options; do
    grep -qe "$option" <<<"$text" || fail "$page does not mention $option"
  done
done
# The command line's page lists every rename method by its caption, and the
# user's own pattern that methods lists last.
text=$(LC_ALL=C MANWIDTH=200 man -l "$prefix/share/man/man1/sonvira-cli.1.gz" 2>/dev/null)
grep -qE "^ +Custom Pattern\$" <<<"$text" || fail "the sonvira-cli page does not list 'Custom Pattern'"
grep -qF "{albumartist|artist}/[{year} - ]{album}/[{disc}-]{track:2} {title}" <<<"$text" ||
  fail "the sonvira-cli page does not show the pattern examples"
while IFS=$'\t' read -r index caption _; do
  [[ $index == [0-9]* ]] || continue
  grep -qE "^ +$index +$(sed 's/[][]/\\&/g' <<<"$caption")\$" <<<"$text" ||
    fail "the sonvira-cli page does not list method $index as '$caption'"
done < <("$prefix/bin/sonvira-cli" methods)

# The installed window's "View Help" (Alt+H) asks the desktop to open the page
# in share/sonvira: a recording xdg-open stands in for the desktop's, and
# xdg-mime names a browser for HTML (without one the page opens in the window).
# Under an English locale the English page; with the desktop's languages
# Brazilian Portuguese (no page) then German, the German page; with English
# then German, the English page. The last two ask with F1, which no
# translation changes.
mkdir "$work/bin" "$work/config"
cat > "$work/bin/xdg-open" <<END
#!/bin/sh
printf '%s\n' "\$*" >> "$work/opened"
END
printf '#!/bin/sh\necho browser.desktop\n' > "$work/bin/xdg-mime"
chmod +x "$work/bin/xdg-open" "$work/bin/xdg-mime"
# help_opened KEY ENV...: the page the installed window asks the desktop to
# open when KEY is pressed, the window started with the environment ENV.
help_opened() {
  local key=$1
  shift
  rm -f "$work/opened"
  cat > "$work/press-help.sh" <<END
"$prefix/bin/sonvira" &
window=\$(timeout 60 xdotool search --sync --onlyvisible --name Sonvira | head -1)
# A key pressed before the window takes input is lost: pressed again, up to 5 times.
for _ in 1 2 3 4 5; do
  xdotool windowfocus --sync "\$window" key $key
  for _ in \$(seq 20); do [ -s "$work/opened" ] && break 2; sleep 0.2; done
done
kill \$!
END
  env "$@" PATH="$work/bin:$PATH" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work" QT_QPA_PLATFORM=xcb \
    xvfb-run -a sh "$work/press-help.sh" 2>"$work/window.log" ||
    { cat "$work/window.log" >&2; fail "the installed window did not run"; }
  head -n 1 "$work/opened" 2>/dev/null || true
}
opened=$(help_opened alt+h LANGUAGE= LC_ALL=C.UTF-8)
[ "$opened" = "file://$prefix/share/sonvira/Sonvira.html" ] ||
  { cat "$work/window.log" >&2; fail "View Help opened '$opened', not the installed help page"; }
opened=$(help_opened F1 LANGUAGE=pt_BR:de LC_ALL=de_DE.UTF-8)
[ "$opened" = "file://$prefix/share/sonvira/Sonvira.de.html" ] ||
  { cat "$work/window.log" >&2; fail "F1 in German opened '$opened', not the installed German help page"; }
opened=$(help_opened F1 LANGUAGE=en:de LC_ALL=de_DE.UTF-8)
[ "$opened" = "file://$prefix/share/sonvira/Sonvira.html" ] ||
  { cat "$work/window.log" >&2; fail "F1 with English before German opened '$opened', not the English help page"; }
echo "installed layout, desktop entry, metadata, manual pages and help pages: all as expected"
