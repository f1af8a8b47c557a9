# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Тавремин

# Sourced by the system scripts' server set-ups (the X session, the print
# spooler, the accessibility bus): a server that fails to start is ended
# cleanly before its one retry, and the failure names its step.
#   stop_started PID                 TERM, then KILL if still there after 10 s; waits for it
#   start_step_failed WHO STEP LOG…  prints "WHO: STEP" and each log's last lines on standard error
# shellcheck shell=bash

# A server's start-up on a machine whose cores are all busy (a sanitized
# build beside parallel tests) takes many times its idle half second.
# shellcheck disable=SC2034 # read by the scripts that source this file
server_start_seconds=60

stop_started() {
  [[ -n $1 ]] || return 0
  kill "$1" 2>/dev/null || true
  local deadline=$((SECONDS + 10))
  while kill -0 "$1" 2>/dev/null && ((SECONDS < deadline)); do sleep 0.05; done
  kill -KILL "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}

start_step_failed() {
  echo "$1: $2" >&2
  local log
  for log in "${@:3}"; do
    [[ -s $log ]] && { echo "--- ${log##*/}:" >&2; tail -n 20 "$log" >&2; }
  done
  return 0
}
