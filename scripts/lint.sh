#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Тавремин

# Checks the style the project keeps and prints every finding as
# FILE:LINE:COLUMN: ...; the exit status is 1 if there is any.
#   formatting    every C++ file of src, tests, bench and fuzz is as
#                 clang-format and .clang-format make it (lint changes nothing:
#                 clang-format -i FILE does)
#   shell scripts every *.sh and every file with a bash shebang passes
#                 ShellCheck, with the settings of .shellcheckrc
#   licence lines every source file names its licence and copyright holder
#                 in its first lines (scripts/spdx-headers.sh adds them)
#   C++ checks    the clang-tidy checks of .clang-tidy over every C++ source,
#                 in parallel, with the compile commands of a build (configured
#                 here if missing; the fuzz targets' come from build-fuzz/)
#   bash scripts/lint.sh [BUILD_DIR, default build]
# LAB_JOBS sets the parallel clang-tidy runs (default: all cores).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${1:-build}
jobs=${LAB_JOBS:-$(nproc)}
for tool in clang-format shellcheck clang-tidy run-clang-tidy python3; do
  command -v "$tool" >/dev/null || {
    echo "lint: $tool is not installed (scripts/install-deps.sh installs it)" >&2
    exit 1
  }
done
failed=()
work=$(mktemp -d /tmp/lint.XXXXXX)
trap 'rm -rf "$work"' EXIT

# Runs one check, prints its findings and how long it took.
step() {
  local name=$1 start=$SECONDS
  shift
  echo "lint: $name"
  "$@" || failed+=("$name")
  echo "lint: $name took $((SECONDS - start)) s"
}

mapfile -t cpp_files < <(git ls-files -- '*.cpp' '*.h' | grep -E '^(src|tests|bench|fuzz)/')

check_format() {
  printf '%s\0' "${cpp_files[@]}" | xargs -0 -n 16 -P "$jobs" clang-format --dry-run --Werror 2>&1 |
    grep -E '^[^ ]+:[0-9]+:[0-9]+: ' | sort -u >"$work/format"
  cat "$work/format"
  [[ ! -s $work/format ]]
}

# The project's shell scripts: *.sh and the files whose first line runs bash.
shell_scripts() {
  local file line
  while IFS= read -r -d '' file; do
    if [[ $file == *.sh ]]; then
      echo "$file"
    elif [[ -f $file ]]; then
      line=$(head -c 128 "$file" | tr -d '\0' | head -n 1)
      [[ $line =~ ^#!.*[/\ ]bash($|[[:space:]]) ]] && echo "$file"
    fi
  done < <(git ls-files -z)
}

check_shell() {
  local -a scripts
  mapfile -t scripts < <(shell_scripts)
  shellcheck -f gcc "${scripts[@]}"
}

# A path as a regular expression that matches it literally.
# shellcheck disable=SC2001 # a class of characters to escape, which ${1//…} cannot say plainly
literal() { sed 's/[]*.^$+?(){}|\\[]/\\&/g' <<<"$1"; }

check_tidy() {
  [[ -f $build/compile_commands.json ]] ||
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >"$work/configure.log" ||
    { cat "$work/configure.log"; return 1; }
  # The tests include the code that moc generates.
  cmake --build "$build" --target autogen >"$work/autogen.log" || { cat "$work/autogen.log"; return 1; }
  # The fuzz targets build only with clang, in a folder of their own (as
  # scripts/fuzz.sh configures it); configuring is enough for their commands.
  CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DLAB_BUILD_GUI=OFF -DLAB_BUILD_BENCH=OFF -DLAB_BUILD_FUZZ=ON >"$work/configure-fuzz.log" ||
    { cat "$work/configure-fuzz.log"; return 1; }
  python3 - "$build/compile_commands.json" build-fuzz/compile_commands.json "$work/compile_commands.json" <<'EOF'
import json, sys
main, fuzz, out = sys.argv[1:]
commands = json.load(open(main))
commands += [c for c in json.load(open(fuzz)) if "/fuzz/" in c["file"]]
json.dump(commands, open(out, "w"))
EOF
  local build_path sources headers status=0
  build_path=$(cd "$build" && pwd)
  # Project sources only: not what moc and rcc generate in the build folders.
  sources="^$(literal "$root")/(src|tests|bench|fuzz)/.*\.cpp$"
  # Project headers, also where they are reached through the include roots
  # that each build links to src/ (cmake/Layers.cmake), not Qt's or moc's.
  headers="^($(literal "$root")/(src|tests|bench|fuzz)/|($(literal "$build_path")|$(literal "$root")/build-fuzz)/include/)"
  run-clang-tidy -quiet -j "$jobs" -p "$work" -header-filter "$headers" "$sources" >"$work/tidy.log" 2>&1 ||
    status=$?
  # A header's finding comes once from every file that includes it; a
  # header reached through an include root is named by its place in src/.
  # (run-clang-tidy asks for colours; they go first.)
  sed 's/\x1b\[[0-9;]*m//g' "$work/tidy.log" | grep -E '^/[^ ]+:[0-9]+:[0-9]+: (warning|error): ' | sort -u |
    while IFS= read -r finding; do
      echo "$(realpath --relative-to="$root" "${finding%%:*}"):${finding#*:}"
    done | sort -u >"$work/tidy"
  cat "$work/tidy"
  # run-clang-tidy prints each command it runs: a pattern that matched no
  # file would otherwise pass.
  local checked
  checked=$(grep -c "^[^ ]*clang-tidy[^ ]* .*$(literal "$root")/" "$work/tidy.log" || true)
  echo "lint: clang-tidy checked $checked files"
  ((checked > 0)) || status=1
  if [[ ! -s $work/tidy && $status -ne 0 ]]; then
    grep -v '^clang-tidy-14 \|^/usr/bin/clang-tidy ' "$work/tidy.log" | tail -n 40
    echo "lint: run-clang-tidy failed (status $status) without a finding; its output is above" >&2
  fi
  [[ ! -s $work/tidy && $status -eq 0 ]]
}

step "clang-format" check_format
step "shellcheck" check_shell
step "licence lines" bash scripts/spdx-headers.sh --check
step "clang-tidy" check_tidy
if ((${#failed[@]})); then
  echo "lint: findings from ${failed[*]}" >&2
  exit 1
fi
echo "lint: no findings"
