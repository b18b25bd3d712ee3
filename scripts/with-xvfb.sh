#!/usr/bin/env bash
# Runs COMMAND on an X server of its own (Xvfb) and ends the server after it.
# The server does not reset when its last client goes (-noreset): one that
# did turned away a program started at that moment, as the next program of a
# script is ("could not connect to display", a few runs in a hundred under
# load). It picks a free display itself (-displayfd), where xvfb-run -a
# guesses one from the lock files before the server starts.
#   scripts/with-xvfb.sh SCREEN COMMAND...   (SCREEN as 1024x768x24)
set -euo pipefail

screen="$1"
shift
work="$(mktemp -d /tmp/orvik-xvfb-XXXXXX)"
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -rf "$work"' EXIT
# The server writes its display's number once it takes connections; where it
# ends first, the pipe closes and nothing is read.
display=""
read -r display <"$work/display" || true
if [[ -z "$display" ]]; then
    cat "$work/xvfb.log" >&2
    echo "with-xvfb: Xvfb did not start" >&2
    exit 1
fi
status=0
DISPLAY=":$display" "$@" || status=$?
exit "$status"
