#!/usr/bin/env bash
# A picture of the manager in one of its languages, with the simulated reader
# and its cartridge found, for the user's guide. Run on an X server of its own:
#   scripts/with-xvfb.sh 1280x800x24 scripts/manager-in-language.sh BUILD LANGUAGE PICTURE
set -euo pipefail

build="$1" language="$2" picture="$3"
work="$(mktemp -d /tmp/orvik-language-picture-XXXXXX)"
mkdir "$work/reader"
"$build/sim/fuse/orvik-reader-sim" "$work/reader" --log "$work/reader.log" &
reader=$!
trap 'kill "$manager" 2>/dev/null || true; fusermount3 -u "$work/reader" 2>/dev/null || true; wait; rm -rf "$work"' EXIT
until grep -q " $work/reader " /proc/self/mountinfo; do
    kill -0 "$reader" || { echo "the simulated reader did not mount" >&2; exit 1; }
    sleep 0.05
done
ORVIK_DRIVES="E=$work/reader" ORVIK_LANGUAGE="$language" QT_QPA_PLATFORM=xcb QT_XCB_GL_INTEGRATION=none \
    HOME="$work" XDG_CONFIG_HOME="$work/config" "$build/manager/orvik-cart-manager" >"$work/manager.log" 2>&1 &
manager=$!
window=""
until [[ -n "$window" ]]; do
    kill -0 "$manager" || { cat "$work/manager.log" >&2; exit 1; }
    window="$(xdotool search --onlyvisible --pid "$manager" 2>/dev/null | head -1)" || sleep 0.2
done
# Xvfb has no window manager: the window gets the size of the guide's other pictures.
xdotool windowsize "$window" 940 560
# Once the manager has read the cartridge's header, and drawn what it found.
until grep -q "^read DUMP.ROM" "$work/reader.log" 2>/dev/null; do
    sleep 0.2
done
sleep 2
xwd -silent -id "$window" | xwdtopnm 2>/dev/null | pnmtopng >"$picture"
echo "picture: $picture"
