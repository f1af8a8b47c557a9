#!/usr/bin/env bash
# --help and --version print their text and exit 0 with no display at all
# (no X, no Wayland, no Qt platform chosen); any other argument is ignored
# as before, so the program then needs its display like any start.
#   command_line.sh PATH_TO_vagonetka VERSION
set -euo pipefail
program=$1
version=$2
fail() { echo "FAIL: $*"; exit 1; }
bare() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$@"; }

out=$(bare --version) || fail "--version exited with $?"
[[ $out == "vagonetka $version" ]] || fail "--version printed: $out"
out=$(bare --help) || fail "--help exited with $?"
[[ $out == "Usage: vagonetka [--help | --version]"* ]] || fail "--help printed: $out"
[[ $out == *"--version"* && $out == *"Исследование сопротивления движения вагонетки"* ]] ||
  fail "--help does not describe the program: $out"
# A stray argument beside the option changes nothing.
[[ $(bare stray.csv --version) == "vagonetka $version" ]] || fail "an argument before --version changed its answer"
# Any other argument is no option of ours: real_window.sh starts the program
# with such arguments and runs its whole session through.
echo "PASS"
