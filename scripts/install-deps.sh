#!/usr/bin/env bash
# Installs the Debian packages that building and testing need, only those
# that are missing. Runs apt-get as root; otherwise says what to install.
set -euo pipefail

packages=(
  cmake ninja-build g++ clang libclang-rt-14-dev   # compilers; clang's runtime for sanitizers and libFuzzer
  lld                                               # links the mutation sweep's scratch build
  libgtest-dev libgmock-dev libbenchmark-dev        # tests and benchmarks
  nlohmann-json3-dev                                # JSON outside Qt
  libutf8proc-dev                                   # Unicode: categories, NFC, grapheme boundaries
  libtag1-dev pkg-config                            # TagLib: FLAC, Ogg Vorbis, Opus and MP4 tags
  libuchardet-dev                                   # judges the code page of single-byte tag texts
  qt6-base-dev libgl-dev                            # the window
  qt6-tools-dev qt6-l10n-tools                      # the window's translations: lupdate, lrelease, CMake's LinguistTools
  qt6-translations-l10n                             # Qt's own texts (qtbase) in the window's languages
  fonts-noto-cjk                                    # a Japanese font for the layout tests
  lame                                              # real encoder output for the analyser tests
  flac vorbis-tools opus-tools ffmpeg               # real encoder output for the other formats' tests
  python3-mutagen                                   # real tagger output (ID3v2.3, ID3v2.4, every encoding)
  dosfstools fusefat                                # case-insensitive (vfat) file systems for the rename tests
  e2fsprogs                                         # an ext4 whose listings give no file kinds
  dpkg-dev lintian                                  # the Debian package: dpkg-shlibdeps, its checker
  desktop-file-utils appstream man-db               # validators of the desktop entry, metadata, manual pages
  xvfb xauth xdotool                                # the installed window pressed under a virtual X server
  zsh                                               # parses the zsh completion
  python3 jq                                        # the CLI tests read its JSON back as scripts do
  strace util-linux                                 # fault injection at one system call; setpriv drops root
)
missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "Missing Debian packages: ${missing[*]}" >&2
  echo "Install them as root:  apt-get install --no-install-recommends ${missing[*]}" >&2
  exit 1
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
