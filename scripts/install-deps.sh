#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Тавремин

# Installs the Debian packages that building, running and testing the program need.
# Run as root (CI does); safe to run again, it only installs what is missing.
#   install-deps.sh --check   lists what is missing, exit status 1 if anything is
#   install-deps.sh --windows [--check]
#                             also what cross-building for Windows, packing the
#                             Windows edition and running its tests under Wine need
set -euo pipefail

windows=false
check=false
for arg in "$@"; do
  case $arg in
    --windows) windows=true ;;
    --check) check=true ;;
    *)
      echo "install-deps: unknown option $arg (known: --check, --windows)" >&2
      exit 2
      ;;
  esac
done

packages=(
  # toolchain and test frameworks
  g++ cmake ninja-build pkg-config clang libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev libboost-math-dev
  # the style checks of scripts/lint.sh (clang-tidy brings run-clang-tidy)
  clang-format clang-tidy shellcheck
  # Qt 6 Widgets, PrintSupport and Test
  qt6-base-dev
  # fonts standing in for the designed faces (named in src/ui/fonts/Fonts.cpp),
  # Qt's translations of its own dialogs
  fonts-liberation2 fonts-dejavu-core qt6-translations-l10n
  # building and checking the Debian source and binary packages; another
  # program's clipboard (the paste check, the installed help's text)
  dpkg-dev debhelper lintian desktop-file-utils appstream xclip
  # what a screen reader is told, read over AT-SPI in a D-Bus session of its own
  python3-pyatspi at-spi2-core dbus-daemon
  # real-window checks, printing through a spooler, PDF pages to images
  xvfb xauth xdotool x11-utils openbox imagemagick cups cups-client poppler-utils
  # the start-up benchmark's probe watches X for the program's window
  libx11-dev
  # the random-input run of the real program drives X from Python
  python3 python3-xlib
  # locales for the locale-independence checks; the C library's Russian
  # messages, which give file errors their reason in Russian
  locales libc-l10n
)
if $windows; then
  packages+=(
    # MinGW-w64's g++ with POSIX threads (std::thread and std::mutex need them)
    g++-mingw-w64-x86-64-posix
    # the 64-bit Wine that runs the cross-built tests
    wine wine64
    # Wine's own symbol font: the window buttons of its frames and dialogs
    fonts-wine
    # the Windows edition's zip and the icon file of its programs (imagemagick)
    zip
    # the Windows edition's installer: makensis, its 64-bit stubs and the
    # Russian pages of its Modern UI
    nsis
  )
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep 'install ok installed' >/dev/null || missing+=("$p")
done

if $check; then
  ((${#missing[@]} == 0)) || { echo "missing: ${missing[*]}"; exit 1; }
  exit 0
fi

if ((${#missing[@]})); then
  if [[ $(id -u) -ne 0 ]]; then
    echo "install-deps: these packages are missing; run this script as root: ${missing[*]}" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  # Wait for another install that holds the package lock instead of failing.
  apt-get -o DPkg::Lock::Timeout=600 update -qq
  apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}"
fi

# The laboratory's locale (decimal comma) and a second hostile one for the
# locale-independence tests; generating them is quick and only done once.
# They are also listed in /etc/locale.gen: the locales package runs
# locale-gen whenever it is configured, which deletes the locale archive and
# builds only the listed locales again, so unlisted ones would vanish.
if [[ $(id -u) -eq 0 ]]; then
  for loc in ru_RU de_DE; do
    if [[ -f /etc/locale.gen ]] && ! grep -x "$loc.UTF-8 UTF-8" /etc/locale.gen >/dev/null; then
      sed -i "s/^# *\($loc\.UTF-8 UTF-8\)\$/\1/" /etc/locale.gen
      grep -x "$loc.UTF-8 UTF-8" /etc/locale.gen >/dev/null || echo "$loc.UTF-8 UTF-8" >>/etc/locale.gen
    fi
    locale -a 2>/dev/null | grep -i "^${loc}\.utf-\?8$" >/dev/null || localedef -i "$loc" -f UTF-8 "$loc.UTF-8"
  done
fi
