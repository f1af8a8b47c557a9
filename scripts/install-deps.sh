#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing the program need.
# Run as root (CI does); safe to run again, it only installs what is missing.
set -euo pipefail

packages=(
  # toolchain and test frameworks
  g++ cmake ninja-build pkg-config clang libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev libboost-math-dev
  # Qt 6 Widgets, PrintSupport and Test
  qt6-base-dev
  # fonts standing in for the designed faces (named in src/ui/Fonts.cpp)
  fonts-liberation2 fonts-dejavu-core
  # real-window checks, printing through a spooler, PDF pages to images
  xvfb xauth xdotool x11-utils openbox imagemagick cups cups-client poppler-utils
  # the random-input run of the real program drives X from Python
  python3 python3-xlib
  # locales for the locale-independence checks
  locales
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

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
if [[ $(id -u) -eq 0 ]]; then
  for loc in ru_RU de_DE; do
    locale -a 2>/dev/null | grep -qi "^${loc}\.utf-\?8$" || localedef -i "$loc" -f UTF-8 "$loc.UTF-8"
  done
fi
