#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Тавремин

# What `cmake --install` puts where, as a distribution's packaging runs it:
#   1. the test's own build, installed into a DESTDIR with prefix /opt/x:
#      exactly the expected files, the program runs from there, its help
#      viewer and help file lie where it looks for them relative to its own
#      folder, and with the metadata variables unset no file names a
#      maintainer, a homepage or a screenshot;
#   2. a second configuration with every metadata variable set and
#      LAB_INSTALL_DOCS=OFF, whose data files install without building the
#      programs: no documentation folder, the manual page uncompressed, the
#      homepage and screenshots in the metainfo (a URL's & escaped);
#   3. a malformed value of each variable stops the configuration.
# Every metainfo passes appstreamcli validate --pedantic (without network)
# and the desktop entry desktop-file-validate without hints.
#   install_tree.sh SOURCE_FOLDER BUILD_FOLDER
set -euo pipefail
source_dir=$1
build_dir=$2
id=ru.lab.vagonetka

skip() { echo "SKIP: $*"; exit 77; }
fail() { echo "FAIL: $*"; exit 1; }
for tool in cmake appstreamcli desktop-file-validate; do
  command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/install-deps.sh installs it)"
done
work=$(mktemp -d /tmp/install-tree.XXXXXX)
trap 'rm -rf "$work"' EXIT

validate_metadata() {
  local share=$1 output
  output=$(appstreamcli validate --pedantic --no-net "$share/metainfo/$id.metainfo.xml" 2>&1) ||
    fail "appstreamcli validate --pedantic complains: $output"
  output=$(desktop-file-validate "$share/applications/$id.desktop" 2>&1) ||
    fail "desktop-file-validate complains: $output"
  [[ -z $output ]] || fail "desktop-file-validate hints: $output"
  grep -q "<project_license>GPL-3.0-or-later</project_license>" "$share/metainfo/$id.metainfo.xml" ||
    fail "the metainfo names another licence"
  [[ $(tr -d ' \n' <"$share/metainfo/$id.metainfo.xml") == *"<provides><binary>vagonetka</binary></provides>"* ]] ||
    fail "the metainfo does not provide the binary vagonetka"
}

# 1. Prefix /opt/x below a DESTDIR, metadata variables unset (the default).
stage=$work/stage
DESTDIR=$stage cmake --install "$build_dir" --prefix /opt/x >"$work/install.log" ||
  { cat "$work/install.log"; fail "cmake --install failed"; }
root=$stage/opt/x
expected=(bin/vagonetka lib/vagonetka/vagonetka-windows.so libexec/vagonetka/vagonetka-help "share/applications/$id.desktop"
  share/doc/vagonetka/changelog.gz share/doc/vagonetka/copyright "share/icons/hicolor/scalable/apps/$id.svg"
  share/man/man1/vagonetka.1.gz "share/metainfo/$id.metainfo.xml" share/vagonetka/help.hlp)
for side in 16 32 48 64 128 256; do expected+=("share/icons/hicolor/${side}x$side/apps/$id.png"); done
expected_list=$(printf 'opt/x/%s\n' "${expected[@]}" | sort)
installed=$(cd "$stage" && find . ! -type d | sed 's|^\./||' | sort)
[[ $installed == "$expected_list" ]] ||
  fail "the installed files differ from the expected ones:"$'\n'"$(diff <(echo "$expected_list") <(echo "$installed"))"
version=$("$root/bin/vagonetka" --version) || fail "the installed program does not run"
[[ $version == "vagonetka "* ]] || fail "the installed program answers --version with: $version"
# The program looks for its viewer at ../libexec/vagonetka beside its own
# folder, and the viewer for the help file at ../../share/vagonetka.
[[ -x $root/bin/../libexec/vagonetka/vagonetka-help ]] || fail "no viewer where the program looks for it"
[[ -f $root/libexec/vagonetka/../../share/vagonetka/help.hlp ]] || fail "no help file where the viewer looks for it"
validate_metadata "$root/share"
metainfo=$root/share/metainfo/$id.metainfo.xml
copyright=$root/share/doc/vagonetka/copyright
! grep -q "<url\|<screenshot" "$metainfo" || fail "the metainfo names a homepage or screenshots that nobody set"
! grep -q "^Upstream-Contact:\|^Source:" "$copyright" || fail "the copyright file names a contact that nobody set"
grep -q "^License: GPL-3.0-or-later$" "$copyright" || fail "the copyright file names another licence"
! grep -rlI "example\.\(com\|org\|net\)\|\.example\b" "$root/share" || fail "an installed file names a reserved example domain"
[[ -f $source_dir/LICENSE ]] || fail "the source has no LICENSE"
if [[ -f /usr/share/common-licenses/GPL-3 ]]; then
  cmp -s "$source_dir/LICENSE" /usr/share/common-licenses/GPL-3 || fail "LICENSE is not the GPL version 3 text"
fi
# Nothing the build needs comes from the network.
! grep -rlE "FetchContent|ExternalProject|file\(DOWNLOAD" --include=CMakeLists.txt --include='*.cmake' "$source_dir" ||
  fail "the build downloads something"

# 2. Every metadata variable set, the documentation left to the packaging.
second=$work/configured
cmake -S "$source_dir" -B "$second" -G Ninja -DBUILD_TESTING=OFF -DLAB_BUILD_BENCH=OFF -DLAB_INSTALL_DOCS=OFF \
  "-DLAB_MAINTAINER=Lab Maintainer <maintainer@lab.invalid>" "-DLAB_HOMEPAGE=https://lab.invalid/vagonetka/?lang=ru&v=1" \
  -DLAB_SCREENSHOT_BASE_URL=https://lab.invalid/shots/ >"$work/configure.log" ||
  { cat "$work/configure.log"; fail "configuring with the metadata variables set failed"; }
DESTDIR=$work/stage2 cmake --install "$second" --prefix /usr --component Unspecified >"$work/install2.log" ||
  { cat "$work/install2.log"; fail "the data files did not install without the programs"; }
share=$work/stage2/usr/share
[[ ! -e $share/doc ]] || fail "LAB_INSTALL_DOCS=OFF installed $(cd "$share" && find doc -type f)"
[[ -f $share/man/man1/vagonetka.1 && ! -e $share/man/man1/vagonetka.1.gz ]] ||
  fail "LAB_INSTALL_DOCS=OFF did not install the manual page uncompressed"
validate_metadata "$share"
metainfo=$share/metainfo/$id.metainfo.xml
grep -q '<url type="homepage">https://lab.invalid/vagonetka/?lang=ru&amp;v=1</url>' "$metainfo" || fail "the metainfo has no homepage"
for shot in results-window input-window; do
  grep -q "<image>https://lab.invalid/shots/$shot.png</image>" "$metainfo" || fail "the metainfo has no $shot screenshot"
done
grep -q "^Upstream-Contact: Lab Maintainer <maintainer@lab.invalid>$" "$second/data/copyright" ||
  fail "the copyright file does not name the maintainer"
grep -q "^Source: https://lab.invalid/vagonetka/?lang=ru&v=1$" "$second/data/copyright" ||
  fail "the copyright file does not name the homepage"
# A value that no file could use stops the configuration, naming it.
for value in "-DLAB_HOMEPAGE=vagonetka.lab.invalid" "-DLAB_SCREENSHOT_BASE_URL=ftp://lab.invalid/shots" \
  "-DLAB_MAINTAINER=maintainer@lab.invalid"; do
  if cmake -S "$source_dir" -B "$work/rejected" -G Ninja -DBUILD_TESTING=OFF -DLAB_BUILD_BENCH=OFF "$value" \
    >"$work/rejected.log" 2>&1; then
    fail "configuring with $value did not fail"
  fi
  name=${value#-D}
  grep -qF -e "${name%%=*} is \"${name#*=}\"" "$work/rejected.log" ||
    fail "the configuration did not name ${name%%=*}: $(cat "$work/rejected.log")"
  rm -rf "$work/rejected"
done
echo "install tree: both configurations as expected, bad values refused"
