#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Тавремин

# Installs what is missing, builds the program and starts it, as the user who
# runs this: only the package install asks for root (through sudo), and only
# when a package is missing. Started with sudo, it builds and runs as the
# user who called sudo.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! bash scripts/install-deps.sh --check >/dev/null; then
  if [[ $(id -u) -eq 0 ]]; then
    bash scripts/install-deps.sh
  elif command -v sudo >/dev/null; then
    sudo bash scripts/install-deps.sh
  else
    echo "run.sh: packages are missing; install them as root with: bash scripts/install-deps.sh" >&2
    exit 1
  fi
fi
if [[ $(id -u) -eq 0 && -n ${SUDO_USER:-} && $SUDO_USER != root ]]; then
  exec sudo -u "$SUDO_USER" -- bash scripts/run.sh "$@"
fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target vagonetka
exec ./build/src/app/vagonetka
