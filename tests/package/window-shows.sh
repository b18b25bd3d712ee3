#!/usr/bin/env bash
# Starts a window through its menu entry, as a desktop's menu does, on the
# X display this runs on, and succeeds once the window is on the screen.
#   tests/package/window-shows.sh DESKTOP_FILE [TITLE]
set -euo pipefail

title="${2:-Orvik Driver base dumper detector}"
# gio reads the entry as desktops do: TryExec must be found on the PATH,
# and Exec is what runs.
gio launch "$1"

window_pid=""
trap '[[ -z "$window_pid" ]] || kill "$window_pid" 2>/dev/null || true' EXIT
for _ in $(seq 100); do
    if window_pid="$(xprop -name "$title" _NET_WM_PID 2>/dev/null | sed -n 's/.* = //p')" && [[ -n "$window_pid" ]]; then
        echo "the window \"$title\" is shown (process $window_pid)"
        exit 0
    fi
    sleep 0.2
done
echo "no window \"$title\" after 20 seconds" >&2
exit 1
