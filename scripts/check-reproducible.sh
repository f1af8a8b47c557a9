#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Тавремин

# Checks that the Debian packages are reproducible: builds them with
# scripts/build-deb.sh (DEB_BUILD_OPTIONS=nocheck) a second time, in a folder
# of another path, later, under another time zone, umask and locale, and
# compares the two builds' .deb files, source tarballs and .dsc byte for byte.
# On a difference it names the files inside the packages that differ.
#   scripts/check-reproducible.sh [FIRST_BUILD_FOLDER]
# FIRST_BUILD_FOLDER is a folder scripts/build-deb.sh has built into with
# nocheck from the same files (the package test passes its own); without it
# the script makes both builds. LAB_JOBS sets the parallel jobs (all cores).
set -euo pipefail
source_dir=$(realpath "$(dirname "$0")/..")
jobs=${LAB_JOBS:-$(nproc)}
work=$(mktemp -d /tmp/reproducible.XXXXXX)
trap 'rm -rf "$work"' EXIT

build() {
  DEB_BUILD_OPTIONS="nocheck parallel=$jobs" bash "$source_dir/scripts/build-deb.sh" "$1" >/dev/null
}
if [[ -n ${1:-} ]]; then
  first=$(realpath "$1")
else
  first=$work/first
  build "$first"
fi
# Another depth and name of the build path, and another environment: the
# laboratory's locale (decimal comma) where it is installed.
second=$work/second/a/longer/path
locale=C.UTF-8
locale -a 2>/dev/null | grep -qix 'ru_RU.utf-\?8' && locale=ru_RU.UTF-8
(umask 0002 && TZ=Asia/Vladivostok LC_ALL=$locale build "$second")

# The files the fresh second build made: a first build folder that is used
# again may still hold older files beside its own.
mapfile -t products < <(cd "$second" && ls ./*.deb ./*.dsc ./*.tar.xz)
((${#products[@]} >= 4)) || { echo "FAIL: the second build in $second made no packages"; exit 1; }
differing=()
for product in "${products[@]}"; do
  product=${product#./}
  cmp -s "$first/$product" "$second/$product" || differing+=("$product")
  echo "$(sha256sum <"$second/$product" | cut -c1-16)  $product"
done
if ((${#differing[@]} == 0)); then
  echo "PASS: ${#products[@]} files identical in $first and a later build at $second"
  exit 0
fi
for product in "${differing[@]}"; do
  echo "FAIL: $product differs between the two builds"
  [[ $product == *.deb ]] || continue
  # The members whose contents differ, then the listings (times, owners, modes).
  mkdir -p "$work/one" "$work/two"
  dpkg-deb -R "$first/$product" "$work/one/$product"
  dpkg-deb -R "$second/$product" "$work/two/$product"
  diff -rq "$work/one/$product" "$work/two/$product" | sed 's/^/  /' || true
  diff <(dpkg-deb -c "$first/$product") <(dpkg-deb -c "$second/$product") | sed 's/^/  /' || true
done
exit 1
