#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Тавремин

# Builds the Debian source and binary packages with dpkg-buildpackage from
# the tracked files of this clone as they are now (committed or not; files
# git does not know are left out):
#   BUILD_FOLDER/vagonetka_VERSION.orig.tar.xz   the upstream tarball, all but debian/
#   BUILD_FOLDER/vagonetka-VERSION/              the same files with debian/, built here
#   BUILD_FOLDER/vagonetka_VERSION-REVISION*     the source package, the .deb, the .changes
# The tarball is the same bytes for the same files, so two builds of one
# commit make the same source package. DEB_BUILD_OPTIONS passes through
# (nocheck leaves the tests out; parallel=N, else LAB_JOBS or 4 jobs).
# Prints the .changes file's path.
#   scripts/build-deb.sh [BUILD_FOLDER]        (default build-deb)
#   scripts/build-deb.sh --orig-only [FOLDER]  only the tarball (default ..),
#       for dpkg-buildpackage -us -uc run in this clone itself
set -euo pipefail
cd "$(dirname "$0")/.."
orig_only=false
if [[ ${1:-} == --orig-only ]]; then
  orig_only=true
  shift
fi
if $orig_only; then
  out=$(realpath -m "${1:-..}")
else
  out=$(realpath -m "${1:-build-deb}")
fi

name=$(dpkg-parsechangelog -SSource)
full_version=$(dpkg-parsechangelog -SVersion)
upstream_version=${full_version%-*}
# The snapshot's date is the change log's, as dpkg-buildpackage takes it for
# SOURCE_DATE_EPOCH, so the tarball's file times do not depend on the day.
epoch=$(dpkg-parsechangelog -STimestamp)
snapshot=$(GIT_AUTHOR_DATE="@$epoch +0000" GIT_COMMITTER_DATE="@$epoch +0000" \
  git -c user.name=build-deb -c user.email=build-deb@localhost stash create)
snapshot=${snapshot:-HEAD}
mkdir -p "$out"
orig=$out/${name}_$upstream_version.orig.tar.xz
git archive --format=tar --prefix="$name-$upstream_version/" "$snapshot" -- . ':(exclude)debian' |
  xz -6 -T1 >"$orig.new"
mv "$orig.new" "$orig"
if $orig_only; then
  echo "$orig"
  exit 0
fi

tree=$out/$name-$upstream_version
rm -rf "$tree"
git archive --format=tar --prefix="$name-$upstream_version/" "$snapshot" | tar -x -C "$out"
options=${DEB_BUILD_OPTIONS:-}
[[ $options == *parallel=* ]] || options="$options parallel=${LAB_JOBS:-4}"
log=$out/build.log
(cd "$tree" && DEB_BUILD_OPTIONS=$options dpkg-buildpackage -us -uc) >"$log" 2>&1 ||
  { tail -n 60 "$log" >&2; echo "build-deb: dpkg-buildpackage failed; the whole log is $log" >&2; exit 1; }
echo "$out/${name}_${full_version}_$(dpkg-architecture -qDEB_HOST_ARCH).changes"
