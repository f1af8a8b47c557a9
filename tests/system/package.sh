#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Тавремин

# The Debian package from end to end, as root on a Debian machine: builds the
# source and binary packages with scripts/build-deb.sh (dpkg-buildpackage,
# without the tests, which the other tests run), checks them with lintian
# --pedantic (no error, no warning; info tags are shown), installs it
# with apt-get (so its dependencies resolve), checks that the desktop entry,
# the metainfo and the icons are where the menu looks for them, starts the
# installed program under Xvfb with openbox, checks that F1 opens the
# installed help viewer on the installed help file at topic 1, then purges the
# package and checks that nothing of it is left; last, builds it once more
# elsewhere and checks that the packages are the same bytes
# (scripts/check-reproducible.sh).
#   package.sh SOURCE_FOLDER BUILD_FOLDER
set -euo pipefail
source_dir=$1
build_dir=$2
id=ru.lab.vagonetka

skip() { echo "SKIP: $*"; exit 77; }
fail() { echo "FAIL: $*"; exit 1; }
[[ $(id -u) -eq 0 ]] || skip "installing a package needs root"
for tool in apt-get dpkg-buildpackage dh lintian desktop-file-validate appstreamcli Xvfb openbox xdotool xwininfo xdpyinfo xprop xclip; do
  command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/install-deps.sh installs it)"
done
# The package is the machine's, not the run's: a package test of another
# build on this machine (another clone, a parallel CI run) waits for this one.
exec 9>/run/lock/vagonetka-package-test
flock -w 400 9 || fail "another package test held /run/lock/vagonetka-package-test for 400 s"
# Known to dpkg in any state but purged: installed, or its configuration left.
package_present() { [[ -n $(dpkg-query -W -f='${Status}' vagonetka 2>/dev/null | grep -v not-installed || true) ]]; }
package_present && fail "vagonetka is already installed here and this test would remove it: purge it first (apt-get purge vagonetka)"

work=$(mktemp -d /tmp/package-test.XXXXXX)
chmod 755 "$work"  # apt's download user reads the package from here
xvfb_pid="" wm_pid="" program_pid="" viewer_pid=""
cleanup() {
  for pid in $viewer_pid $program_pid $wm_pid $xvfb_pid; do kill "$pid" 2>/dev/null || true; done
  if package_present; then
    apt-get -o DPkg::Lock::Timeout=600 purge -y -qq vagonetka >/dev/null 2>&1 || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
started=$SECONDS
lap() { echo "$1: $((SECONDS - started)) s"; }

jobs=${LAB_JOBS:-$(nproc)}
changes=$(DEB_BUILD_OPTIONS="nocheck parallel=$jobs" bash "$source_dir/scripts/build-deb.sh" "$build_dir") ||
  fail "the package did not build"
deb=$(dirname "$changes")/$(basename "$changes" .changes).deb
[[ -f $deb ]] || fail "no binary package $deb beside $changes"
cp "$deb" "$work/"
deb=$work/$(basename "$deb")
chmod 644 "$deb"
lap "built"
lintian --pedantic --info --fail-on error,warning "$changes" >"$work/lintian.txt" 2>&1 ||
  { cat "$work/lintian.txt"; fail "lintian found errors or warnings"; }
grep -v "root privileges" "$work/lintian.txt" | sed "s/^/lintian: /" || true

export DEBIAN_FRONTEND=noninteractive
apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "$deb" >"$work/apt.log" 2>&1 ||
  { cat "$work/apt.log"; fail "apt-get could not install the package"; }
lap "installed"
mapfile -t owned < <(dpkg -L vagonetka)

# Where the menu looks: applications/ and icons/hicolor/ below a data folder.
entry=/usr/share/applications/$id.desktop
[[ -f $entry ]] || fail "no desktop entry at $entry"
desktop-file-validate --no-hints "$entry" || fail "desktop-file-validate complains about $entry"
appstreamcli validate --no-net "/usr/share/metainfo/$id.metainfo.xml" >/dev/null ||
  fail "appstreamcli validate complains about the metainfo"
[[ $(sed -n 's/^Exec=//p' "$entry") == "vagonetka %f" ]] || fail "the entry does not start vagonetka with the file"
[[ $(sed -n 's/^MimeType=//p' "$entry") == "text/csv;" ]] || fail "the entry does not open CSV tables"
[[ $(command -v vagonetka) == /usr/bin/vagonetka ]] || fail "vagonetka is not on the path"
icon=$(sed -n 's/^Icon=//p' "$entry")
[[ $icon == "$id" ]] || fail "the entry names the icon $icon"
# A PNG's width and height are the big-endian words at bytes 16 and 20.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8}'; }
for side in 16 32 48 64 128 256; do
  png=/usr/share/icons/hicolor/${side}x$side/apps/$icon.png
  [[ -f $png ]] || fail "no $side px icon at $png"
  [[ $(png_size "$png") == "${side}x$side" ]] || fail "$png is $(png_size "$png")"
done
[[ -f /usr/share/icons/hicolor/scalable/apps/$icon.svg ]] || fail "no scalable icon"
[[ -x /usr/libexec/vagonetka/vagonetka-help && -f /usr/share/vagonetka/help.hlp ]] ||
  fail "the help viewer or the help file is not installed"
grep -q 'name="context-1"' /usr/share/vagonetka/help.hlp || fail "the installed help file has no topic 1"
# The window library in the private library folder, where the program finds it
# from its own folder: neither has a library search path.
private=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/vagonetka
[[ -f $private/vagonetka-windows.so ]] || fail "the window library is not in $private"
for file in /usr/bin/vagonetka "$private/vagonetka-windows.so"; do
  ! readelf -d "$file" | grep -E 'R(UN)?PATH' || fail "$file has a library search path"
done
[[ $(vagonetka --version) == "vagonetka "* ]] || fail "the installed program does not answer --version"

source "$(dirname "$0")/x_session.sh"
start_x_session 1280x1024 || fail "the X session did not start (see the step above)"
mkdir -m 700 "$work/runtime"
(cd / && LC_ALL=ru_RU.UTF-8 XDG_RUNTIME_DIR=$work/runtime XDG_STATE_HOME=$work/state QT_QPA_PLATFORM=xcb exec vagonetka) >"$work/program.log" 2>&1 &
program_pid=$!
input=$(wait_window "Исследование сопротивления движения вагонетки") || fail "the installed program showed no window"
activate "$input" || fail "window input did not take the keyboard focus"
xdotool key F1
help=$(wait_window "Справка") || fail "F1 opened no help window"
viewer_pid=$(xprop -id "$help" _NET_WM_PID | sed -n 's/.*= //p')
[[ $(readlink "/proc/$viewer_pid/exe") == /usr/libexec/vagonetka/vagonetka-help ]] ||
  fail "the help window is not the installed viewer's: $(readlink "/proc/$viewer_pid/exe")"
[[ $(tr '\0' ' ' <"/proc/$viewer_pid/cmdline") == *"--context 1 -- help.hlp "* ]] ||
  fail "the viewer was asked for $(tr '\0' ' ' <"/proc/$viewer_pid/cmdline")"
# The text the viewer shows, through the clipboard: topic 1's heading from
# the installed file (a missing file would leave the viewer empty).
activate "$help" || fail "window help did not take the keyboard focus"
shown=""
copied() {
  xdotool key ctrl+a ctrl+c
  shown=$(xclip -o -selection clipboard 2>/dev/null || true)
  [[ -n $shown ]]
}
wait_until copied || true
[[ $shown == *"Как работать с программой"* ]] || fail "the help viewer does not show topic 1: ${shown:0:200}"
kill "$viewer_pid" "$program_pid"
wait "$program_pid" 2>/dev/null || true
viewer_pid="" program_pid=""
lap "ran"

apt-get -o DPkg::Lock::Timeout=600 purge -y -qq vagonetka >"$work/purge.log" 2>&1 ||
  { cat "$work/purge.log"; fail "apt-get could not purge the package"; }
package_present &&
  fail "dpkg still knows the package: $(dpkg-query -W -f='${Status}' vagonetka)"
for path in "${owned[@]}"; do
  [[ -d $path && ! -L $path ]] && continue  # shared folders such as /usr/share stay
  [[ ! -e $path ]] || fail "$path is left after the purge"
done
for folder in /usr/libexec/vagonetka "$private" /usr/share/vagonetka /usr/share/doc/vagonetka; do
  [[ ! -e $folder ]] || fail "$folder is left after the purge"
done
lap "purged"

LAB_JOBS=$jobs bash "$source_dir/scripts/check-reproducible.sh" "$build_dir" ||
  fail "a second build of the same source made different packages"
lap "built again, the same"
echo "PASS"
